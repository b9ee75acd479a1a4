#pragma once
// The one answerer of the game's ad requests: it decides each by its type and the pacing rules, keeps
// interstitials and the banner away from players who own remove-ads, and owns the five controllers behind them
// for the run.
#include <memory>

#include "engine/scene/component.h"
#include "kit/events/ad_events.h"
#include "platform/ads/ad_mediation.h"
#include "services/ads/ad_network.h"
#include "services/ads/banner_ad_controller.h"
#include "services/ads/in_game_interstitial_controller.h"
#include "services/ads/interstitial_ad_controller.h"
#include "services/ads/remove_ads_controller.h"
#include "services/ads/rewarded_ad_controller.h"

namespace Pellun::Casual::Ads {

class AdsController final : public IRemoveAds {
  public:
    // Builds the controllers over `adNetwork`, whose notifications come from `mediation`; `runner` runs their
    // timed steps. Starts the network and answers the hub.
    AdsController(IAdNetwork& adNetwork, Pellun::Platform::IAdMediation& mediation, eng::Component& runner);
    ~AdsController() override;
    AdsController(const AdsController&) = delete;
    AdsController& operator=(const AdsController&) = delete;

    // The hub's ad request: true when an interstitial or a banner show started, always true for a rewarded video.
    bool ShowAd(PellunKit::Events::AdEventData data);
    // Hides the banner; other kinds of ad are not hidden on request.
    void HideAd(PellunKit::Events::AdEventData data);
    // Whether a rewarded video is ready (one is asked for when not).
    bool IsRvLoaded();
    // Remove-ads was bought: the banner goes, and the level's layout hears so.
    void RemoveAdsPurchased() override;
    // A level ended or restarted: the in-level pacing starts again.
    void ResetInGameInterstitials();

    InterstitialAdController& Interstitials() { return *_interstitialController; }
    InGameInterstitialController& InGameInterstitials() { return *_inGameInterstitialController; }

  private:
    IAdNetwork* _adNetwork;
    std::unique_ptr<BannerAdController> _bannerAdController;
    std::unique_ptr<InterstitialAdController> _interstitialController;
    std::unique_ptr<RewardedAdController> _rewardedAdController;
    std::unique_ptr<RemoveAdsController> _removeAdsController;
    std::unique_ptr<InGameInterstitialController> _inGameInterstitialController;
};

}  // namespace Pellun::Casual::Ads
