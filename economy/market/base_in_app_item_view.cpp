/*
 * Fills a shop card from its record and the store, and ties its button to buying. A showing runs
 * PreInitialize, which finds the record and calls the subclass's Initialize, then UpdateData for
 * the texts. The button is listened to from OnEnable to OnDisable, and a click goes through the
 * virtual BuyItem.
 */
#include "economy/market/base_in_app_item_view.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "kit/config/configs.h"
#include "kit/ui/base_ui_view_controller.h"
#include "platform/platform_services.h"

namespace Pellun::Casual::Market {

using PellunKit::Configurations::Configs;

const InAppItemData* FindShopItem(const std::string& productId) {
    if (productId.empty()) return nullptr;
    for (const auto& item : Configs::GameConfigs->MarketItemsData)
        if (item && item->Product.ProductId() == productId) return item.get();
    eng::log::Error("[Market] the shop lists no item sold as {}", productId);
    return nullptr;
}

void BaseInAppItemView::BuyItem() { PellunKit::UIView::detail::PlayButtonImpact(); }

void BaseInAppItemView::OnEnable() {
    // A `_listener` of 0 means none is attached; without this check a second enabling would add
    // another, and one click would buy twice.
    if (_listener || !BuyButton) return;
    _listener = BuyButton->onClick.AddListener([this] { BuyItem(); });
}

void BaseInAppItemView::OnDisable() {
    if (!_listener) return;
    if (BuyButton) BuyButton->onClick.RemoveListener(_listener);
    _listener = 0;
}

void BaseMarketItemView::OnItemShown() {
    PreInitialize();
    UpdateData();
}

void BaseMarketItemView::PreInitialize() {
    // A record of another type casts to null; the card then shows "x 0" and still prices and sells
    // `Product`.
    if (!ProductData && !Product.empty()) ProductData = dynamic_cast<const MarketItemData*>(FindShopItem(Product));
    Initialize();
}

std::string BaseMarketItemView::ProductId() const { return ProductData ? ProductData->Product.ProductId() : Product; }

void BaseMarketItemView::BuyItem() {
    const std::string id = ProductId();
    if (!id.empty()) Platform::Store().Purchase(id);
    BaseInAppItemView::BuyItem();
}

void BaseMarketItemView::UpdateData() {
    SetCoinsText(fmt::format("x {}", Coins()));
    SetPriceText(Platform::Store().PriceText(ProductId()));
}

void BaseMarketItemView::SetCoinsText(const std::string& text) {
    if (CoinsText) CoinsText->SetText(text);
}

void BaseMarketItemView::SetPriceText(const std::string& text) {
    if (PriceText) PriceText->SetText(text);
}

}  // namespace Pellun::Casual::Market
