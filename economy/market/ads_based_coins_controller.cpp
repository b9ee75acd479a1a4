#include "economy/market/ads_based_coins_controller.h"

#include "economy/cash/cash_gain.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Market {

using PellunKit::Events::AdEventData;

AdsBasedCoinsController::AdsBasedCoinsController(const MarketItemData& item) : _itemData(item) {}

bool AdsBasedCoinsController::WatchAd() {
    if (!EventManager::DoFireIsRvLoadedEvent()) return false;
    // The answer may come after the shop has gone: the callback holds the amount itself. A video watched to its
    // end gives the coins through the coin counter on screen.
    const int coins = _itemData.Coins;
    EventManager::DoFireShowAdEvent(AdEventData(
        Ads::AdType::RewardedVideo, kPlacement,
        [coins](bool watched) {
            if (watched) Cash::GiveCash(coins);
        },
        Ads::InterstitialType::Menu, true, false, false));
    return true;
}

}  // namespace Pellun::Casual::Market
