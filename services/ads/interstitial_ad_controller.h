#pragma once
// Interstitials: a level threshold, a cooldown since the last interstitial or rewarded video, and one show at a
// time behind a gate. A forced request skips the cooldown; an in-level request follows the in-level pacing and
// shows after the loading screen. The asker's callback is released when the interstitial is hidden, fails to
// display, or after 20 s of real time in case the network never tells.
#include <functional>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/time/date.h"
#include "kit/events/ad_events.h"
#include "platform/ads/ad_mediation.h"
#include "services/ads/ad_network.h"

namespace Pellun::Casual::Ads {

class InGameInterstitialController;

class InterstitialAdController {
  public:
    // How long an asker waits at most for the interstitial's end, in seconds of real time.
    static constexpr float kTimeOutSeconds = 20;

    // `runner` runs the timed steps (the in-level wait and the time-out).
    InterstitialAdController(IAdNetwork& adNetwork, Pellun::Platform::IAdMediation& mediation, eng::Component& runner);
    ~InterstitialAdController();
    InterstitialAdController(const InterstitialAdController&) = delete;
    InterstitialAdController& operator=(const InterstitialAdController&) = delete;

    // The in-level pacing whose loading screen this controller takes down when its interstitial will not come.
    void SetInGameController(InGameInterstitialController* inGame) { _inGame = inGame; }
    // Shows an interstitial for the request when the rules allow; true when a show has started.
    bool CallInterstitial(const PellunKit::Events::AdEventData& data);
    // Whether no interstitial is showing, so that the next may.
    bool CanShowInterstitial() const { return _canShowInterstitial; }

  private:
    bool PacedInterstitial(const PellunKit::Events::AdEventData& data, int level);
    bool ForcedInterstitial(const PellunKit::Events::AdEventData& data, int level);
    bool InGameInterstitial(const PellunKit::Events::AdEventData& data, int level);
    bool ShowInterstitial(const PellunKit::Events::AdEventData& data);
    void NotAvailable(const PellunKit::Events::AdEventData& data);
    void Shown(const PellunKit::Events::AdEventData& data);
    void RestartTimeOut();
    void StopTimeOut();
    void ReleaseCallback();
    eng::Routine TimeOutCR();
    eng::Routine InGameShowCR(PellunKit::Events::AdEventData data);

    void InterstitialHidden();
    void RewardedHidden();
    void InterstitialDisplayFailed();

    IAdNetwork* _adNetwork;
    Pellun::Platform::IAdMediation* _mediation;
    eng::Handle<eng::Component> _runner;
    InGameInterstitialController* _inGame = nullptr;
    eng::DateTime _lastDisplayInterstitialTime;
    std::function<void(bool)> _actionToCallOnInterstitialClose;
    bool _canShowInterstitial = true;
    bool _canInvokeCallback = false;
    eng::RoutineHandle _timeOut;
    eng::RoutineHandle _inGameShow;
    int _hiddenListener = 0;
    int _rewardedHiddenListener = 0;
    int _failedListener = 0;
};

}  // namespace Pellun::Casual::Ads
