#pragma once
// The ad-mediation service as the game sees it: it starts for the game's ad units, tells whether a unit has an
// ad ready, reports what happens to the ads it shows, and has a debugger screen for developers. Notifications
// arrive on the main thread, in a later frame than the call that caused them.
#include <string>

#include "engine/ui/signal.h"

namespace Pellun::Platform {

// The ad units the game uses, by the ids its configuration names.
struct AdUnits {
    std::string Interstitial;
    std::string Rewarded;
    std::string Banner;
};

class IAdMediation {
  public:
    virtual ~IAdMediation() = default;
    // Starts the service for `units`; OnInitialized follows once it can load ads.
    virtual void Initialize(const AdUnits& units) = 0;
    // Whether the service has started.
    virtual bool IsInitialized() const = 0;
    // Whether the interstitial unit `adUnitId` has an ad ready to show.
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    // Whether the rewarded unit `adUnitId` has a video ready to show.
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    // Opens the debugger screen: the ad units and their state.
    virtual void ShowMediationDebugger() = 0;

    eng::Signal<> OnInitialized;
    eng::Signal<> OnInterstitialDisplayed;
    eng::Signal<> OnInterstitialHidden;
    eng::Signal<> OnInterstitialDisplayFailed;
    eng::Signal<> OnRewardedHidden;
    eng::Signal<> OnRewardReceived;
};

}  // namespace Pellun::Platform
