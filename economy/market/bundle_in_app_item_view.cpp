#include "economy/market/bundle_in_app_item_view.h"

#include <string>

#include "engine/core/log.h"

namespace Pellun::Casual::Market {

namespace {
// The count of the first entry of `kind`; a record without one is a mistake in the configuration.
std::string CountOf(const MarketItemData* item, LevelBoostType kind) {
    if (!item) return "";
    for (const MarketBundleData& entry : item->BundleData)
        if (entry.Type == kind) return std::to_string(entry.Count);
    eng::log::Error("[Market] the bundle {} lists no {}", item->Product.ProductId(), eng::EnumName(kind));
    return "0";
}

void Show(const eng::Handle<eng::Text>& text, const MarketItemData* item, LevelBoostType kind) {
    if (text) text->SetText(CountOf(item, kind));
}
}  // namespace

void BundleInAppItemView::UpdateData() {
    BaseMarketItemView::UpdateData();
    Show(MagnetText, ProductData, LevelBoostType::Magnet);
    Show(HintText, ProductData, LevelBoostType::Hint);
    Show(FreezeTimeText, ProductData, LevelBoostType::Freeze);
    Show(ExtraTimeText, ProductData, LevelBoostType::ExtendTime);
}

void SpecialOfferInAppItemView::UpdateOffer(const MarketItemData& item) {
    ProductData = &item;
    OnItemShown();
}

}  // namespace Pellun::Casual::Market
