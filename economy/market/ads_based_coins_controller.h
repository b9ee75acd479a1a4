#pragma once
// The video free coins: each rewarded video watched to its end gives the item's coins.
#include "kit/config/market_records.h"

namespace Pellun::Casual::Market {

class IAdsBasedCoins {
  public:
    virtual ~IAdsBasedCoins() = default;
    virtual bool IsAvailable() const = 0;
    virtual int Count() const = 0;
    // Asks for a rewarded video; false when none is loaded.
    virtual bool WatchAd() = 0;
};

class AdsBasedCoinsController final : public IAdsBasedCoins {
  public:
    // The video placement of these coins.
    static constexpr const char* kPlacement = "free_coins";

    explicit AdsBasedCoinsController(const MarketItemData& item);

    bool IsAvailable() const override { return _isAvailable; }
    int Count() const override { return _count; }
    bool WatchAd() override;

  private:
    bool _isAvailable = false;
    int _count = 0;
    const MarketItemData& _itemData;
};

}  // namespace Pellun::Casual::Market
