#pragma once
// The pacing of interstitials inside a level: a remote switch, a level threshold and a table of waits, the first
// entry for a level's first interstitial and the last repeating for every later one. When it lets one through,
// the ad-loading screen covers the level until the interstitial shows, and the level waits paused after it.
#include "engine/time/date.h"
#include "platform/ads/ad_mediation.h"

namespace Pellun::Casual::Ads {

class InGameInterstitialController {
  public:
    explicit InGameInterstitialController(Pellun::Platform::IAdMediation& mediation);
    ~InGameInterstitialController();
    InGameInterstitialController(const InGameInterstitialController&) = delete;
    InGameInterstitialController& operator=(const InGameInterstitialController&) = delete;

    // Whether an in-level interstitial may show now; when it may, the loading screen opens and the next wait of
    // the table applies from here on.
    bool CanShowInGameInterstitial();
    // A level ended or restarted: the table starts again and the wait counts from now.
    void ResetInGameIntersitials();
    // The loading screen goes without the level being held: the request that opened it was refused.
    void HideLoadingScreen();
    // The interstitial that the loading screen waited for will not come: the screen goes and the level resumes.
    void ReleaseLoadingScreen();
    // Which entry of the table the next in-level interstitial waits for.
    int IntersCount() const { return _intersCount; }

  private:
    void InterstitialDisplayed();
    void InterstitialDisplayFailed();
    void RewardedHidden();

    Pellun::Platform::IAdMediation* _mediation;
    eng::DateTime _lastInGameInterTime;
    int _intersCount = 0;
    bool _isAdShown = false;
    int _displayedListener = 0;
    int _failedListener = 0;
    int _rewardedHiddenListener = 0;
};

}  // namespace Pellun::Casual::Ads
