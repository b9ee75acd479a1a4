#pragma once
// The goods of a granted special offer, one applier per kind: its boosters, then its coins. They hold no state.
#include "economy/market/in_app_reward.h"
#include "kit/config/market_records.h"

namespace Pellun::Casual::Market {

// The offer's boosters, added to the stored counts (a kind never stored starts from its default count).
class SpecialOfferBundlesController final : public IInAppReward<SpecialOfferItemData> {
  public:
    void GiveReward(const SpecialOfferItemData& offer) override;
};

// The offer's coins, through the coin counter on screen, or straight to the balance when none is shown.
class SpecialOfferCoinsController final : public IInAppReward<SpecialOfferItemData> {
  public:
    void GiveReward(const SpecialOfferItemData& offer) override;
};

}  // namespace Pellun::Casual::Market
