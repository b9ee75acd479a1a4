#pragma once
// What a step of a collection event pays. Reward ids below the number of booster kinds are those kinds, the id
// just after them is coins, and any other id pays nothing and shows as coins.
#include "engine/core/math.h"
#include "kit/util/resources_asset.h"

class MiniLiveOpsRewards {
  public:
    MiniLiveOpsRewards() = delete;

    // Whether `rewardId` names a booster kind, and whether it names coins.
    static bool IsBoosterReward(int rewardId);
    static bool IsCoinReward(int rewardId);
    // The picture of a reward: the booster kind's, or the coin's for coins and any unknown id.
    static ResourcesSprite GetRewardSprite(int rewardId);
    // Pays `amount` of the reward from the home screen, starting at `startPoint` (a world point): boosters are
    // counted in at once and fly one icon to the home screen's booster point; coins go to the home screen's coin
    // counter, which counts them in (or, with none on screen, straight to the wallet).
    static void AddRewards(int rewardId, int amount, eng::Vector3 startPoint);
};
