#pragma once
// The goods of a shop item, one applier per kind: coins, boosters, the removal of ads, the permanent mini tray
// and the permanent power ball. They hold no state: each good is kept by its owner.
#include "economy/market/in_app_reward.h"
#include "kit/config/market_records.h"

namespace Pellun::Casual::Market {

// Coins, through the coin counter on screen.
class MarketCoinsController final : public IInAppReward<MarketItemData> {
  public:
    void GiveReward(const MarketItemData& item) override;
};

// Boosters, added to the stored counts (a kind never stored starts from its default count).
class MarketBundlesController final : public IInAppReward<MarketItemData> {
  public:
    void GiveReward(const MarketItemData& item) override;
};

class MarketRemoveAdsController final : public IInAppReward<MarketItemData> {
  public:
    void GiveReward(const MarketItemData& item) override;
};

class MarketMiniTrayController final : public IInAppReward<MarketItemData> {
  public:
    void GiveReward(const MarketItemData& item) override;
};

class MarketPowerBallController final : public IInAppReward<MarketItemData> {
  public:
    void GiveReward(const MarketItemData& item) override;
};

}  // namespace Pellun::Casual::Market
