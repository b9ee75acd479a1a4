/*
 * Routes ad requests from the event hub to one controller for each kind of ad. A request enters at
 * ShowAd or HideAd, is tested against remove-ads and the in-level pacing where these apply, and
 * goes on to the controller of its type. The ad network is kept by address, so it must outlive
 * this object.
 */
#include "services/ads/ads_controller.h"

#include "kit/events/event_manager.h"

namespace Pellun::Casual::Ads {

using PellunKit::Events::AdEventData;
using PellunKit::Events::Bind;

AdsController::AdsController(IAdNetwork& adNetwork, Pellun::Platform::IAdMediation& mediation, eng::Component& runner)
    : _adNetwork(&adNetwork) {
    _bannerAdController = std::make_unique<BannerAdController>(adNetwork);
    _interstitialController = std::make_unique<InterstitialAdController>(adNetwork, mediation, runner);
    _rewardedAdController = std::make_unique<RewardedAdController>(adNetwork);
    _removeAdsController = std::make_unique<RemoveAdsController>(this);
    _inGameInterstitialController = std::make_unique<InGameInterstitialController>(mediation);
    // Lets the interstitial controller close the loading screen when a show is refused or times
    // out.
    _interstitialController->SetInGameController(_inGameInterstitialController.get());
    // Started once the controllers have put their listeners on the mediation, so that
    // notifications from startup find them. The hub is answered last, when every controller is
    // there to serve a request.
    _adNetwork->Initialize();
    EventManager::OnShowAd += Bind(this, &AdsController::ShowAd);
    EventManager::IsRvLoaded += Bind(this, &AdsController::IsRvLoaded);
    EventManager::OnHideAd += Bind(this, &AdsController::HideAd);
}

// This body runs before the members are destroyed, so no hub request can reach a controller that
// is already gone.
AdsController::~AdsController() {
    EventManager::OnShowAd -= Bind(this, &AdsController::ShowAd);
    EventManager::IsRvLoaded -= Bind(this, &AdsController::IsRvLoaded);
    EventManager::OnHideAd -= Bind(this, &AdsController::HideAd);
}

bool AdsController::ShowAd(AdEventData data) {
    switch (data.AdType) {
        case AdType::Interstitial:
            // With remove-ads owned, the request's callback is not run; the returned false is the
            // only answer the requester gets.
            if (_removeAdsController->IsRemoveAdsPurchased()) return false;
            // The loaded test comes first and asks for a load when nothing is ready; the in-level gate is
            // tested only with an interstitial in hand, and opens the loading screen when it lets one through.
            if (data.IsInGameAd && _adNetwork->IsInterstitialAdLoaded() &&
                !_inGameInterstitialController->CanShowInGameInterstitial())
                return false;
            return _interstitialController->CallInterstitial(data);
        case AdType::Banner:
            if (_removeAdsController->IsRemoveAdsPurchased()) return false;
            // True says that the request was handed on; the banner controller still applies its
            // own level and tray test.
            _bannerAdController->ShowBanner(data);
            return true;
        default:
            _rewardedAdController->ShowRewardedAd(data);
            return true;
    }
}

void AdsController::HideAd(AdEventData data) {
    if (data.AdType == AdType::Banner) _bannerAdController->HideBanner(data);
}

bool AdsController::IsRvLoaded() { return _adNetwork->IsRewardedAdLoaded(); }

void AdsController::RemoveAdsPurchased() {
    HideAd(AdEventData(AdType::Banner, "RemoveAdsPurchased", nullptr, InterstitialType::Menu, true, false, false));
}

void AdsController::ResetInGameInterstitials() { _inGameInterstitialController->ResetInGameIntersitials(); }

}  // namespace Pellun::Casual::Ads
