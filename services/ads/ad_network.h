#pragma once
// What the ad controllers ask of an ad network: loading, readiness, showing rewarded videos, interstitials and the
// banner. Its notifications (displayed, hidden, failed, reward) come from the mediation service directly.
#include <functional>
#include <string>

namespace Pellun::Casual::Ads {

class IAdNetwork {
  public:
    virtual ~IAdNetwork() = default;
    // Starts the network; ads load once it is ready.
    virtual void Initialize() = 0;
    // Asks for a rewarded video.
    virtual void LoadRewardedAd() = 0;
    // Whether a rewarded video is ready; when none is, one is asked for.
    virtual bool IsRewardedAdLoaded() = 0;
    // Shows a rewarded video; `callback` receives true when the reward is earned, and nothing otherwise.
    virtual void ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback) = 0;
    // Whether an interstitial is ready; when none is, one is asked for.
    virtual bool IsInterstitialAdLoaded() = 0;
    // Shows the ready interstitial.
    virtual void ShowInterstitial(const std::string& placement) = 0;
    // Shows the banner.
    virtual void ShowBanner(const std::string& placement) = 0;
    // Hides the banner.
    virtual void HideBanner(const std::string& placement) = 0;
};

}  // namespace Pellun::Casual::Ads
