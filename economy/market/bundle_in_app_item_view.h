#pragma once
// A booster bundle: its coins and the boosters of the four kinds that bundles show. The shop's own bundles list an
// entry of each of the four and give no shuffles; the special slot also wires `ShuffleText`, since a special offer
// may give shuffles in place of some of the four.
#include "economy/market/base_in_app_item_view.h"

namespace Pellun::Casual::Market {

class BundleInAppItemView : public BaseMarketItemView {
  public:
    eng::Handle<eng::Text> MagnetText;
    eng::Handle<eng::Text> ExtraTimeText;
    eng::Handle<eng::Text> FreezeTimeText;
    eng::Handle<eng::Text> HintText;
    eng::Handle<eng::Text> ShuffleText;  // optional
    ENG_FIELDS_BASE(BaseMarketItemView, MagnetText, ExtraTimeText, FreezeTimeText, HintText, ShuffleText)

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
