/*
 * Maps a step's reward id to its picture and its payment. The number of boosters in the game
 * config splits the ids: with 5 entries, 0 to 4 are boosters, 5 is coins, and 6 pays nothing. Both
 * the picture and the payment ask the same two id checks, so a change in the config's length moves
 * the coin id for both.
 */
#include "meta/live_ops/mini_live_ops_rewards.h"

#include <vector>

#include "economy/boosters/level_boosters_state.h"
#include "economy/cash/cash_gain.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

using Pellun::Casual::Quorrel::LevelBoostersState;
using PellunKit::Configurations::Configs;

namespace {

constexpr int kBoostKinds = 5;
// The givers' offset of a coin gain; the counter does not read it.
constexpr float kCashOffset = 2;

int BoosterKinds() {
    // Without the config the count is 0, so no id is a booster and id 0 means coins.
    return Configs::ZandrillGameConfigs ? static_cast<int>(Configs::ZandrillGameConfigs->LevelBoosters.size()) : 0;
}

}  // namespace

bool MiniLiveOpsRewards::IsBoosterReward(int rewardId) { return rewardId >= 0 && rewardId < BoosterKinds(); }

bool MiniLiveOpsRewards::IsCoinReward(int rewardId) { return rewardId == BoosterKinds(); }

ResourcesSprite MiniLiveOpsRewards::GetRewardSprite(int rewardId) {
    if (!Configs::ViewConfigs) return {};
    const ViewConfig& view = *Configs::ViewConfigs;
    if (!IsBoosterReward(rewardId)) return view.CoinSprite;
    switch (static_cast<LevelBoostType>(rewardId)) {
        case LevelBoostType::Magnet:
            return view.MagnetSprite;
        case LevelBoostType::ExtendTime:
            return view.ExtendTimeSprite;
        case LevelBoostType::Hint:
            return view.HintSprite;
        case LevelBoostType::Freeze:
            return view.FreezeSprite;
        case LevelBoostType::Shuffle:
            return view.ShuffleSprite;
    }
    // Reached by a booster id that the config counts but no case above names.
    return view.CoinSprite;
}

void MiniLiveOpsRewards::AddRewards(int rewardId, int amount, eng::Vector3 startPoint) {
    if (IsBoosterReward(rewardId)) {
        const auto kind = static_cast<LevelBoostType>(rewardId);
        // One icon flies, whatever the amount.
        std::vector<int> boosts(kBoostKinds, 0);
        // The config may list more kinds than this fixed list holds; such a booster is still added
        // below, but no icon is marked for it.
        if (rewardId < kBoostKinds) boosts[static_cast<size_t>(rewardId)] = 1;
        EventManager::DoFireAnimateGameMenuBoostEvent(
            BoostRewardAnimationModel{boosts, startPoint, [] { EventManager::DoFireTweenStartButtonEvent(); }});
        // The whole amount is added here, apart from the animation, which is given only the single
        // icon.
        LevelBoostersState::AddLevelBoosters(kind, amount);
        LevelBoostersState::SetBoostsToAdd(kind, amount);
        return;
    }
    if (!IsCoinReward(rewardId)) return;
    // The claim happens on the home screen, whose counter answers; should none answer, the coins are not lost.
    if (!EventManager::DoFireMainMenuAnimateCashEvent(
            AnimateCashModel{startPoint, static_cast<double>(amount), kCashOffset}))
        Pellun::Casual::Cash::GiveCash(amount);
}
