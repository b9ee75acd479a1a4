/*
 * Shows one interstitial at a time and reports its end to whoever asked for it. CallInterstitial
 * picks the in-level, forced or paced path; a show that starts closes the gate
 * _canShowInterstitial, stores the request's callback and sets a time-out. The mediation's hidden
 * and failed notifications stop the time-out, open the gate and run the callback. The time-out
 * runs the callback as well but leaves the gate closed.
 */
#include "services/ads/interstitial_ad_controller.h"

#include <utility>

#include "kit/events/event_manager.h"
#include "services/ads/ad_pacing_config.h"
#include "services/ads/in_game_interstitial_controller.h"

namespace Pellun::Casual::Ads {

using PellunKit::Events::AdEventData;
using PellunKit::Events::AdPlacementEventData;
using PellunKit::Events::AdShownEventData;

InterstitialAdController::InterstitialAdController(IAdNetwork& adNetwork, Pellun::Platform::IAdMediation& mediation,
                                                   eng::Component& runner)
    : _adNetwork(&adNetwork),
      _mediation(&mediation),
      _runner(&runner),
      _lastDisplayInterstitialTime(eng::Clock::Now()) {
    _hiddenListener = _mediation->OnInterstitialHidden.AddListener([this] { InterstitialHidden(); });
    _rewardedHiddenListener = _mediation->OnRewardedHidden.AddListener([this] { RewardedHidden(); });
    _failedListener = _mediation->OnInterstitialDisplayFailed.AddListener([this] { InterstitialDisplayFailed(); });
}

InterstitialAdController::~InterstitialAdController() {
    _mediation->OnInterstitialHidden.RemoveListener(_hiddenListener);
    _mediation->OnRewardedHidden.RemoveListener(_rewardedHiddenListener);
    _mediation->OnInterstitialDisplayFailed.RemoveListener(_failedListener);
    // Both routines use this object, so they must not run on after it. The runner may already be
    // gone, hence the handle tests.
    StopTimeOut();
    if (eng::Component* runner = _runner.Get(); runner && _inGameShow) runner->StopRoutine(_inGameShow);
}

bool InterstitialAdController::CallInterstitial(const AdEventData& data) {
    const int level = EventManager::DoFireGetCurrentLevelEvent();
    // The in-level test comes first, so a request marked both in-level and forced takes the
    // in-level path.
    if (data.IsInGameAd) return InGameInterstitial(data, level);
    if (data.ForceShow) return ForcedInterstitial(data, level);
    return PacedInterstitial(data, level);
}

// A refusal for level or delay returns false without running the callback; a refusal in
// ShowInterstitial also runs it with false. With an InterstitialAdDelay of 30, a request 29
// seconds after the last close is refused and one at 30 goes on.
bool InterstitialAdController::PacedInterstitial(const AdEventData& data, int level) {
    const RemoteAppConfig& config = AdPacingConfig();
    if (level < config.MinLevelToShowAd) return false;
    const double since = (eng::Clock::Now() - _lastDisplayInterstitialTime).TotalSeconds();
    if (since < config.InterstitialAdDelay) return false;
    return ShowInterstitial(data);
}

// Skips the delay but keeps the level threshold.
bool InterstitialAdController::ForcedInterstitial(const AdEventData& data, int level) {
    if (level < AdPacingConfig().MinLevelToShowAd) return false;
    return ShowInterstitial(data);
}

bool InterstitialAdController::InGameInterstitial(const AdEventData& data, int level) {
    if (level + 2 < AdPacingConfig().MinLevelToShowAd) return false;
    if (_adNetwork->IsInterstitialAdLoaded() && _canShowInterstitial && _runner) {
        // The gate closes before the loading wait, so that no other interstitial can start while
        // the bar fills.
        _canShowInterstitial = false;
        _canInvokeCallback = data.InvokeCallbackOnClose;
        _actionToCallOnInterstitialClose = data.CallBack;
        _inGameShow = _runner->StartRoutine(InGameShowCR(data));
        return true;
    }
    // Refused after the in-level pacing let it through: its loading screen must not stay up over the level.
    if (_inGame) _inGame->HideLoadingScreen();
    NotAvailable(data);
    return false;
}

bool InterstitialAdController::ShowInterstitial(const AdEventData& data) {
    if (_adNetwork->IsInterstitialAdLoaded() && _canShowInterstitial) {
        _canShowInterstitial = false;
        // Taken with the show: a refused request must not change what the close of the showing one announces.
        _canInvokeCallback = data.InvokeCallbackOnClose;
        _actionToCallOnInterstitialClose = data.CallBack;
        _adNetwork->ShowInterstitial(data.Placement);
        RestartTimeOut();
        Shown(data);
        return true;
    }
    NotAvailable(data);
    return false;
}

// Passing false tells the requester that no show started; ReleaseCallback passes true.
void InterstitialAdController::NotAvailable(const AdEventData& data) {
    EventManager::DoFireAdNotAvailableEvent();
    if (data.CallBack) data.CallBack(false);
}

void InterstitialAdController::Shown(const AdEventData& data) {
    EventManager::DoFireAdShownEvent(AdShownEventData(data.AdType, data.Placement));
    EventManager::DoFireInterstitialShownEvent(AdPlacementEventData(data.Placement));
}

eng::Routine InterstitialAdController::InGameShowCR(AdEventData data) {
    // Game time: the loading screen's bar fills over the same span.
    co_await eng::Seconds(AdPacingConfig().InGameInterstitialLoadingTime);
    _adNetwork->ShowInterstitial(data.Placement);
    // Started after the loading wait, so the time-out covers the show alone.
    RestartTimeOut();
    Shown(data);
}

void InterstitialAdController::RestartTimeOut() {
    StopTimeOut();
    if (eng::Component* runner = _runner.Get()) {
        eng::RoutineHandle started = runner->StartRoutine(TimeOutCR());
        // A routine that ended within StartRoutine has already cleared _timeOut; storing its
        // handle would bring back a finished one.
        if (started.IsRunning()) _timeOut = started;
    }
}

void InterstitialAdController::StopTimeOut() {
    if (eng::Component* runner = _runner.Get(); runner && _timeOut) runner->StopRoutine(_timeOut);
    _timeOut = {};
}

eng::Routine InterstitialAdController::TimeOutCR() {
    co_await eng::RealSeconds(kTimeOutSeconds);
    // Cleared before the callback runs, so that a StopTimeOut reached from there does not stop the
    // routine it is called in.
    _timeOut = {};
    ReleaseCallback();
    // The gate stays closed while a slow interstitial may still be up; a loading screen still waiting for one
    // that never showed goes, and the level resumes.
    if (_inGame) _inGame->ReleaseLoadingScreen();
}

// Empties the member before the call. The callback thus runs at most once per show, even when the
// hidden notification follows a time-out, and one that starts another show can store its own
// callback without losing it. True means that the wait is over, not that an ad was seen, since a
// failed display and a time-out pass it too.
void InterstitialAdController::ReleaseCallback() {
    if (auto callback = std::exchange(_actionToCallOnInterstitialClose, nullptr)) callback(true);
}

// The gate opens and the clock restarts before the callback runs. A forced request made from the
// callback can therefore go through, while a paced one is measured from this close.
void InterstitialAdController::InterstitialHidden() {
    StopTimeOut();
    _canShowInterstitial = true;
    _lastDisplayInterstitialTime = eng::Clock::Now();
    ReleaseCallback();
    if (_canInvokeCallback) EventManager::DoFireInterstitialClosedEvent();
}

// A rewarded video counts towards the pacing like an interstitial, so a paced one waits the full
// delay after it. _canInvokeCallback is cleared so that a later hidden notification does not
// announce an earlier request's close.
void InterstitialAdController::RewardedHidden() {
    _lastDisplayInterstitialTime = eng::Clock::Now();
    _canInvokeCallback = false;
    StopTimeOut();
    _canShowInterstitial = true;
    ReleaseCallback();
}

// _lastDisplayInterstitialTime stays as it was: no interstitial was seen, so the paced delay does
// not start again.
void InterstitialAdController::InterstitialDisplayFailed() {
    StopTimeOut();
    // Nothing is on screen, so the next interstitial may try.
    _canShowInterstitial = true;
    ReleaseCallback();
}

}  // namespace Pellun::Casual::Ads
