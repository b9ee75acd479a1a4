/*
 * Handles two things separately: the banner itself, through the ad network, and the room it needs,
 * through a state event. Show and hide requests come from the ads controller, while level loads
 * and tray purchases arrive straight from the hub. IsBannerAllowed guards both showing and
 * announcing.
 */
#include "services/ads/banner_ad_controller.h"

#include "kit/events/event_manager.h"
#include "services/ads/ad_pacing_config.h"

namespace Pellun::Casual::Ads {

using PellunKit::Events::AdEventData;
using PellunKit::Events::Bind;

BannerAdController::BannerAdController(IAdNetwork& adNetwork) : _adNetwork(&adNetwork) {
    EventManager::MiniTrayPurchased += Bind(this, &BannerAdController::HideBannerOnTrayPurchase);
    EventManager::OnLoadBannerAd += Bind(this, &BannerAdController::LoadBanner);
}

BannerAdController::~BannerAdController() {
    EventManager::MiniTrayPurchased -= Bind(this, &BannerAdController::HideBannerOnTrayPurchase);
    EventManager::OnLoadBannerAd -= Bind(this, &BannerAdController::LoadBanner);
}

// The level test passes two levels early: with MinLevelToShowAd at 5, level 3 passes (3 + 2 >= 5)
// and level 2 does not. Paced interstitials wait for level 5 itself.
bool BannerAdController::IsBannerAllowed() {
    return !EventManager::DoFireIsMiniTrayPurchasedEvent() &&
           EventManager::DoFireGetCurrentLevelEvent() + 2 >= AdPacingConfig().MinLevelToShowAd;
}

void BannerAdController::ShowBanner(const AdEventData& data) {
    if (IsBannerAllowed()) _adNetwork->ShowBanner(data.Placement);
}

void BannerAdController::HideBanner(const AdEventData& data) {
    _adNetwork->HideBanner(data.Placement);
    if (data.InvokeCallbackOnClose) EventManager::DoFireBannerAdStateUpdatedEvent(false);
}

void BannerAdController::LoadBanner() {
    // Remove-ads is tested here because this event does not pass through AdsController::ShowAd,
    // which tests it for requests.
    if (IsBannerAllowed() && !EventManager::DoFireIsRemoveAdsPurchasedEvent())
        EventManager::DoFireBannerAdStateUpdatedEvent(true);
}

void BannerAdController::HideBannerOnTrayPurchase() { _adNetwork->HideBanner("MiniTrayPurchased"); }

}  // namespace Pellun::Casual::Ads
