#pragma once
// Reports to the game-analytics service: gameplay and meta-game code call these at the moments they care about,
// the ad hooks when an interstitial shows or a rewarded video pays out. The level number in every event is the
// player's current level, 1-based, read at the moment of the call.
#include <string>

#include "platform/analytics/analytics_services.h"

namespace Pellun::Casual::Analytics {

class GAManager {
  public:
    // Starts the service, then the first-start event.
    static void Initialize();
    // Once per install: "first_session".
    static void LogFirstSessionEvent();

    static void LogLevelStartEvent();
    // With the level's clock time and the time left, each rounded to whole seconds.
    static void LogLevelCompleteEvent(float totalTime, float remainingTime);
    // `cause` is "OutOfTime" or "SpaceFull".
    static void LogLevelFailEvent(const std::string& cause, float remainingObjects, float remainingTime);
    static void LogGiveUpEvent();
    static void LogRetryEvent();
    static void LogLevelChestClaimedEvent();
    static void LogStarChestClaimedEvent();
    static void LogPowerUpHintUsedEvent();
    static void LogPowerUpShuffleUsedEvent();
    static void LogPowerUpFreezeUsedEvent();
    static void LogRewardedVideoEvent(const std::string& placement);
    static void LogInterstitialShownEvent(const std::string& placement);
    static void LogGARewardedVideoEvent(Pellun::Platform::GameAdAction adAction, const std::string& placement);
    static void LogGAInterstitialVideoEvent(Pellun::Platform::GameAdAction adAction, const std::string& placement);

    // The preference that marks the first start as reported (plain, not scrambled).
    static constexpr const char* kFirstSessionKey = "GaFirstSessionKey";
    // The ad network named in ad events.
    static constexpr const char* kAdNetwork = "MAX";
};

}  // namespace Pellun::Casual::Analytics
