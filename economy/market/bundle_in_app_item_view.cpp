#include "economy/market/bundle_in_app_item_view.h"

#include <optional>
#include <string>

namespace Pellun::Casual::Market {

namespace {
// The count of the first entry of `kind`, or nothing when the record lists none.
std::optional<int> CountOf(const MarketItemData* item, LevelBoostType kind) {
    if (!item) return std::nullopt;
    for (const MarketBundleData& entry : item->BundleData)
        if (entry.Type == kind) return entry.Count;
    return std::nullopt;
}

// A kind the record does not list (a special offer may give fewer kinds than a shop bundle) hides its cell
// instead of showing a count that nobody gets.
void Show(const eng::Handle<eng::Text>& text, const MarketItemData* item, LevelBoostType kind) {
    if (!text) return;
    const std::optional<int> count = CountOf(item, kind);
    eng::Node* cell = text->GetNode().Parent();
    if (cell) cell->SetActive(count.has_value());
    if (count) text->SetText(std::to_string(*count));
}
}  // namespace

void BundleInAppItemView::UpdateData() {
    BaseMarketItemView::UpdateData();
    Show(MagnetText, ProductData, LevelBoostType::Magnet);
    Show(HintText, ProductData, LevelBoostType::Hint);
    Show(FreezeTimeText, ProductData, LevelBoostType::Freeze);
    Show(ExtraTimeText, ProductData, LevelBoostType::ExtendTime);
    Show(ShuffleText, ProductData, LevelBoostType::Shuffle);
}

void SpecialOfferInAppItemView::UpdateOffer(const MarketItemData& item) {
    ProductData = &item;
    OnItemShown();
}

}  // namespace Pellun::Casual::Market
