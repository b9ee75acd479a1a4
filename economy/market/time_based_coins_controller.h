#pragma once
// The timed free coins: claimable once per configured interval, counted from the last claim.
#include "engine/time/date.h"
#include "kit/config/market_records.h"

namespace Pellun::Casual::Market {

class ITimeBasedCoins {
  public:
    virtual ~ITimeBasedCoins() = default;
    virtual bool IsAvailable() const = 0;
    // Seconds until the next claim; negative once it is allowed.
    virtual float RemainingTime() const = 0;
    virtual void ClaimReward() = 0;
};

class TimeBasedCoinsController final : public ITimeBasedCoins {
  public:
    // A player who never claimed may claim at once.
    explicit TimeBasedCoinsController(const MarketItemData& item);

    bool IsAvailable() const override { return RemainingTime() <= 0; }
    float RemainingTime() const override;
    // Gives the item's coins through the coin counter on screen and saves the claim; it does not ask whether a
    // claim is allowed.
    void ClaimReward() override;

    eng::DateTime LastClaimTime;

  private:
    const MarketItemData& _itemData;
    float _rewardInterval = 0;
};

}  // namespace Pellun::Casual::Market
