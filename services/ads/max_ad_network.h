#pragma once
// The game's ad network: readiness by ad unit from the mediation service, loading and showing through the ads
// facade. Each readiness query that finds nothing ready also asks for a load, so a missing ad is asked for again
// at every attempt. One rewarded callback is pending at most; the network only ever calls it with true.
#include <functional>
#include <string>

#include "platform/ads/ad_mediation.h"
#include "platform/ads/ads_facade.h"
#include "services/ads/ad_network.h"

namespace Pellun::Casual::Ads {

class MaxAdNetwork final : public IAdNetwork {
  public:
    // Over the platform's mediation service and facade.
    MaxAdNetwork();
    MaxAdNetwork(Pellun::Platform::IAdMediation& mediation, Pellun::Platform::IAdsFacade& facade);
    ~MaxAdNetwork() override;
    MaxAdNetwork(const MaxAdNetwork&) = delete;
    MaxAdNetwork& operator=(const MaxAdNetwork&) = delete;

    void Initialize() override;
    void LoadRewardedAd() override;
    bool IsRewardedAdLoaded() override;
    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback) override;
    bool IsInterstitialAdLoaded() override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowBanner(const std::string& placement) override;
    void HideBanner(const std::string& placement) override;

    // The mediation service's reward notification: the pending callback receives true, once.
    void RewardReceived();

  private:
    void OnSdkInitialized();

    Pellun::Platform::IAdMediation* _mediation;
    Pellun::Platform::IAdsFacade* _facade;
    std::function<void(bool)> _rewardedVideoCallback;
    int _initializedListener = 0;
    int _rewardListener = 0;
};

}  // namespace Pellun::Casual::Ads
