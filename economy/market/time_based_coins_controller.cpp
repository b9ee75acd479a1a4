#include "economy/market/time_based_coins_controller.h"

#include "economy/cash/cash_gain.h"
#include "economy/market/market_state.h"
#include "kit/config/configs.h"

namespace Pellun::Casual::Market {

using PellunKit::Configurations::Configs;

TimeBasedCoinsController::TimeBasedCoinsController(const MarketItemData& item)
    : _itemData(item), _rewardInterval(static_cast<float>(Configs::GameConfigs->MarketFreeCoinsRewardTime)) {
    LastClaimTime = MarketState::GetFreeCoinsClaimTime(eng::Clock::UtcNow().AddSeconds(-_rewardInterval));
}

float TimeBasedCoinsController::RemainingTime() const {
    return _rewardInterval - static_cast<float>((eng::Clock::UtcNow() - LastClaimTime).TotalSeconds());
}

void TimeBasedCoinsController::ClaimReward() {
    // The gain is saved as owed in the same frame as the claim, so a game closed during the count-up has both.
    Cash::GiveCash(_itemData.Coins);
    LastClaimTime = eng::Clock::UtcNow();
    MarketState::SetFreeCoinsClaimTime(LastClaimTime);
}

}  // namespace Pellun::Casual::Market
