#pragma once
// A booster bundle: its coins and the boosters of the four kinds that bundles show (the shuffle is not shown).
// Its record lists an entry of each of the four kinds.
#include "economy/market/base_in_app_item_view.h"

namespace Pellun::Casual::Market {

class BundleInAppItemView : public BaseMarketItemView {
  public:
    eng::Handle<eng::Text> MagnetText;
    eng::Handle<eng::Text> ExtraTimeText;
    eng::Handle<eng::Text> FreezeTimeText;
    eng::Handle<eng::Text> HintText;
    ENG_FIELDS_BASE(BaseMarketItemView, MagnetText, ExtraTimeText, FreezeTimeText, HintText)

    // The coins, then the count of the first entry of each shown kind.
    void UpdateData() override;
};

// A bundle whose record can be changed while it shows.
class SpecialOfferInAppItemView : public BundleInAppItemView {
  public:
    // Shows `item` from now on.
    void UpdateOffer(const MarketItemData& item);
};

}  // namespace Pellun::Casual::Market
