/*
 * Shows the item's coin amount and a fixed label on the shop slot, and passes its tap to a
 * controller built from the slot's product record.
 */
#include "economy/market/watch_ad_coins_in_app_item_view.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "kit/ui/base_ui_view_controller.h"

namespace Pellun::Casual::Market {

void WatchAdCoinsInAppItemView::Initialize() {
    // Without ProductData no controller is made, and a later Initialize tries again.
    if (!_adsBasedCoins && ProductData) _adsBasedCoins = std::make_unique<AdsBasedCoinsController>(*ProductData);
    UpdateData();
}

void WatchAdCoinsInAppItemView::UpdateData() {
    SetCoinsText(fmt::format("x {}", Coins()));
    SetPriceText("Watch Ad");
}

void WatchAdCoinsInAppItemView::BuyItem() {
    if (!_adsBasedCoins || !_adsBasedCoins->WatchAd()) eng::log::Info("Ad not available!");
    PellunKit::UIView::detail::PlayButtonImpact();
}

}  // namespace Pellun::Casual::Market
