/*
 * Decides when an interstitial may interrupt a level and looks after the loading screen in front
 * of it. A passed check opens the screen and sets _isAdShown; the mediation's notifications, a
 * refusal or a time-out then close it and clear the flag. The wait is measured from
 * _lastInGameInterTime, which restarts after interstitials, rewarded videos and level resets.
 */
#include "services/ads/in_game_interstitial_controller.h"

#include <algorithm>

#include "kit/events/event_manager.h"
#include "services/ads/ad_pacing_config.h"

namespace Pellun::Casual::Ads {

using PellunKit::UIView::Views;

// The clock starts at construction, so the first wait of the table also applies to the first level
// of a run.
InGameInterstitialController::InGameInterstitialController(Pellun::Platform::IAdMediation& mediation)
    : _mediation(&mediation), _lastInGameInterTime(eng::Clock::Now()) {
    _displayedListener = _mediation->OnInterstitialDisplayed.AddListener([this] { InterstitialDisplayed(); });
    _failedListener = _mediation->OnInterstitialDisplayFailed.AddListener([this] { InterstitialDisplayFailed(); });
    _rewardedHiddenListener = _mediation->OnRewardedHidden.AddListener([this] { RewardedHidden(); });
}

InGameInterstitialController::~InGameInterstitialController() {
    _mediation->OnInterstitialDisplayed.RemoveListener(_displayedListener);
    _mediation->OnInterstitialDisplayFailed.RemoveListener(_failedListener);
    _mediation->OnRewardedHidden.RemoveListener(_rewardedHiddenListener);
}

bool InGameInterstitialController::CanShowInGameInterstitial() {
    const RemoteAppConfig& config = AdPacingConfig();
    const std::vector<int>& delays = config.InGameInterstitialDelay;
    // An empty table gives no wait to compare with: no in-level interstitial then.
    if (!config.CanShowInLevelInterstitial ||
        EventManager::DoFireGetCurrentLevelEvent() + 2 < config.MinLevelToShowAd || delays.empty()) {
        _isAdShown = false;
        return false;
    }
    const int last = static_cast<int>(delays.size()) - 1;
    const double waited = (eng::Clock::Now() - _lastInGameInterTime).TotalSeconds();
    // With waits of 60 and 90, the first interstitial needs 60 seconds and the later ones 90,
    // since the index stops at the last entry. A wait of exactly 60 passes.
    _isAdShown = waited >= delays[std::clamp(_intersCount, 0, last)];
    if (!_isAdShown) return false;
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::AdLoading));
    // The index moves on when the check passes, before an ad is on screen, and a later refusal
    // does not move it back.
    _intersCount = std::clamp(_intersCount + 1, 0, last);
    return true;
}

void InGameInterstitialController::ResetInGameIntersitials() {
    _intersCount = 0;
    _lastInGameInterTime = eng::Clock::Now();
}

// Leaves the clock alone. With waits of 60 and 90, a request refused at 70 seconds can pass again
// at 90, counted from the same start.
void InGameInterstitialController::HideLoadingScreen() {
    if (!_isAdShown) return;
    _isAdShown = false;
    EventManager::DoFireHideViewEvent(Views::AdLoading);
}

// Both a failed display and the time-out may lead here; the flag lets just the first of them
// restart the wait and resume the level.
void InGameInterstitialController::ReleaseLoadingScreen() {
    if (!_isAdShown) return;
    HideLoadingScreen();
    _lastInGameInterTime = eng::Clock::Now();
    EventManager::DoFireResumeGameplayEvent();
}

// An interstitial from outside a level restarts the in-level wait too, but finds the flag clear
// and so opens no pause view.
void InGameInterstitialController::InterstitialDisplayed() {
    if (_isAdShown) {
        _isAdShown = false;
        EventManager::DoFireHideViewEvent(Views::AdLoading);
        // The level stays held under the resume screen until the player comes back to it.
        EventManager::DoFireShowGamePauseViewEvent(true);
    }
    _lastInGameInterTime = eng::Clock::Now();
}

void InGameInterstitialController::InterstitialDisplayFailed() { ReleaseLoadingScreen(); }

void InGameInterstitialController::RewardedHidden() { _lastInGameInterTime = eng::Clock::Now(); }

}  // namespace Pellun::Casual::Ads
