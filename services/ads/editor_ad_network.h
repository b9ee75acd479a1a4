#pragma once
// An ad network that needs no service at all: a rewarded video is ready half a second to a second after it is
// asked for and always rewards 0.3 s into its show; an interstitial is always ready and shows nothing; the banner
// only logs. It sends no notification. The game uses MaxAdNetwork; this one serves builds without ads.
#include <functional>
#include <memory>
#include <string>

#include "services/ads/ad_network.h"

namespace Pellun::Casual::Ads {

class EditorAdNetwork final : public IAdNetwork {
  public:
    EditorAdNetwork() = default;
    EditorAdNetwork(const EditorAdNetwork&) = delete;
    EditorAdNetwork& operator=(const EditorAdNetwork&) = delete;

    void Initialize() override;
    void LoadRewardedAd() override;
    bool IsRewardedAdLoaded() override { return m_AdAvailable; }
    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback) override;
    bool IsInterstitialAdLoaded() override { return true; }
    void ShowInterstitial(const std::string& placement) override;
    void ShowBanner(const std::string& placement) override;
    void HideBanner(const std::string& placement) override;

  private:
    bool m_AdAvailable = false;
    // Delayed steps hold it weakly, so that a step after the network is gone does nothing.
    std::shared_ptr<EditorAdNetwork*> _self = std::make_shared<EditorAdNetwork*>(this);
};

}  // namespace Pellun::Casual::Ads
