#pragma once
// The ads facade: loads and shows ads by placement over the mediation service's ad units. The banner sits at the
// bottom centre of the screen.
#include <string>

namespace Pellun::Platform {

class IAdsFacade {
  public:
    virtual ~IAdsFacade() = default;
    // Loads every format.
    virtual void LoadAll() = 0;
    // Loads an interstitial, unless one is ready or on its way.
    virtual void LoadInterstitial() = 0;
    // Loads a rewarded video, unless one is ready or on its way.
    virtual void LoadRewarded() = 0;
    // Shows the ready interstitial for `placement`; the mediation service reports how it went.
    virtual void ShowInterstitial(const std::string& placement) = 0;
    // Shows the ready rewarded video for `placement`; the mediation service reports the reward and the close.
    virtual void ShowRewarded(const std::string& placement) = 0;
    // Shows the banner for `placement`.
    virtual void ShowBanner(const std::string& placement) = 0;
    // Hides the banner shown for `placement` (any banner: there is one).
    virtual void HideBanner(const std::string& placement) = 0;
};

}  // namespace Pellun::Platform
