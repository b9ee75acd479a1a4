/*
 * Sets the captions of the plain shop items. The permanent goods run the base update first, so
 * their fixed name is what stays on the coin text.
 */
#include "economy/market/market_item_views.h"

#include <fmt/format.h>

#include "kit/data/currency_manager.h"
#include "platform/platform_services.h"

namespace Pellun::Casual::Market {

using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;

void MiniTrayInAppItemView::UpdateData() {
    BaseMarketItemView::UpdateData();
    SetCoinsText("MINI TRAY");
}

void PowerBallInAppItemView::UpdateData() {
    BaseMarketItemView::UpdateData();
    SetCoinsText("POWER BALL");
}

void RemoveAdsInAppItemView::UpdateData() {
    BaseMarketItemView::UpdateData();
    SetCoinsText("REMOVE ADS");
}

// Skips the base update: the amount comes from the BankCash balance, not from the item's record.
void BankInAppItemView::UpdateData() {
    SetPriceText(Platform::Store().PriceText(ProductId()));
    SetCoinsText(fmt::format("x{}", CurrencyManager::GetCurrency(Currency::BankCash)));
}

}  // namespace Pellun::Casual::Market
