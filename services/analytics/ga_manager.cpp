/*
 * Turns gameplay and ad moments into calls on the game-analytics service, as progression, design
 * or ad events. Level events ask the event hub for the current level while they are being sent, so
 * they must be logged before the game moves on to another level. The two ad moments go out twice,
 * as a design event and as an ad event.
 */
#include "services/analytics/ga_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/prefs/prefs.h"
#include "kit/events/event_manager.h"
#include "platform/platform_services.h"

namespace Pellun::Casual::Analytics {

using Pellun::Platform::GameAdAction;
using Pellun::Platform::GameAdType;
using Pellun::Platform::ProgressionStatus;

namespace {
// The hub's level index counts from zero, so index 4 is reported as level 5.
int LevelNumber() { return EventManager::DoFireGetCurrentLevelEvent() + 1; }

// A whole number, halves away from zero.
std::string Whole(float value) { return fmt::format("{}", static_cast<long long>(std::round(value))); }

void Design(const std::string& name) { Pellun::Platform::GameAnalytics().AddDesignEvent(name); }

// A design event named after the level, carrying its number.
void LevelDesign(const char* prefix) {
    // Read once so that the name and the value agree: prefix "retry" at index 4 sends
    // "retry:level_5" with the value 5.
    const int n = LevelNumber();
    Pellun::Platform::GameAnalytics().AddDesignEvent(fmt::format("{}:level_{}", prefix, n), static_cast<float>(n));
}
}  // namespace

void GAManager::Initialize() {
    // The service starts first because the first-session event is sent through it right after.
    Pellun::Platform::GameAnalytics().Initialize();
    LogFirstSessionEvent();
}

void GAManager::LogFirstSessionEvent() {
    if (eng::Prefs::Has(kFirstSessionKey)) return;
    // Marked before sending, so later starts return at the check above; it is the key's presence
    // that counts, not its value.
    eng::Prefs::Set(kFirstSessionKey, "true");
    Design("first_session");
}

void GAManager::LogLevelStartEvent() {
    Pellun::Platform::GameAnalytics().AddProgressionEvent(ProgressionStatus::Start, {fmt::format("{}", LevelNumber())});
}

void GAManager::LogLevelCompleteEvent(float totalTime, float remainingTime) {
    // Three strings in a fixed order: at index 4, 90.5 and 29.5 seconds go out as "5", "91" and
    // "30".
    Pellun::Platform::GameAnalytics().AddProgressionEvent(
        ProgressionStatus::Complete, {fmt::format("{}", LevelNumber()), Whole(totalTime), Whole(remainingTime)});
}

void GAManager::LogLevelFailEvent(const std::string& cause, float remainingObjects, float remainingTime) {
    const int n = LevelNumber();
    Pellun::Platform::GameAnalytics().AddProgressionEvent(
        ProgressionStatus::Fail, {fmt::format("{}", n), cause, Whole(std::fmin(0.0f, remainingObjects))});
    // Both floats go into the name unrounded, so 12.5 seconds left ends it with ":12.5".
    Design(fmt::format("level_fail:level_{}:{}:{}:{}", n, cause, remainingObjects, remainingTime));
}

void GAManager::LogGiveUpEvent() { LevelDesign("give_up"); }
void GAManager::LogRetryEvent() { LevelDesign("retry"); }
void GAManager::LogLevelChestClaimedEvent() { LevelDesign("level_chest_claimed"); }
void GAManager::LogStarChestClaimedEvent() { LevelDesign("star_chest_claimed"); }
void GAManager::LogPowerUpHintUsedEvent() { LevelDesign("power_up_hint_used"); }
void GAManager::LogPowerUpShuffleUsedEvent() { LevelDesign("power_up_shuffle_used"); }
void GAManager::LogPowerUpFreezeUsedEvent() { LevelDesign("power_up_freeze_used"); }

void GAManager::LogRewardedVideoEvent(const std::string& placement) {
    Design("rewarded_video_watched:" + placement);
    LogGARewardedVideoEvent(GameAdAction::RewardReceived, placement);
}

void GAManager::LogInterstitialShownEvent(const std::string& placement) {
    Design("interstitial_shown:" + placement);
    LogGAInterstitialVideoEvent(GameAdAction::Show, placement);
}

void GAManager::LogGARewardedVideoEvent(GameAdAction adAction, const std::string& placement) {
    Pellun::Platform::GameAnalytics().AddAdEvent(adAction, GameAdType::RewardedVideo, kAdNetwork, placement);
}

void GAManager::LogGAInterstitialVideoEvent(GameAdAction adAction, const std::string& placement) {
    Pellun::Platform::GameAnalytics().AddAdEvent(adAction, GameAdType::Interstitial, kAdNetwork, placement);
}

}  // namespace Pellun::Casual::Analytics
