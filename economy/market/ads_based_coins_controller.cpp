#include "economy/market/ads_based_coins_controller.h"

#include "economy/cash/cash_gain.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Market {

using PellunKit::Events::AdEventData;

namespace {
void GiveCoinsOfVideo(const MarketItemData& item, bool watched) {
    if (watched) Cash::GiveCash(item.Coins);
}
}  // namespace

AdsBasedCoinsController::AdsBasedCoinsController(const MarketItemData& item) : _itemData(item) {}

bool AdsBasedCoinsController::WatchAd() {
    if (!EventManager::DoFireIsRvLoadedEvent()) return false;
    // The answer may come after the shop has gone; the record is the configuration's and stays.
    const MarketItemData* item = &_itemData;
    EventManager::DoFireShowAdEvent(AdEventData(
        Ads::AdType::RewardedVideo, kPlacement, [item](bool watched) { GiveCoinsOfVideo(*item, watched); },
        Ads::InterstitialType::Menu, true, false, false));
    return true;
}

void AdsBasedCoinsController::AdShown(bool watched) { GiveCoinsOfVideo(_itemData, watched); }

}  // namespace Pellun::Casual::Market
