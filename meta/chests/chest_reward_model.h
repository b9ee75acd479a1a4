#pragma once
// The draw of a chest's rewards from its pages: for each page, its booster draws by the kinds' chances and a
// coin amount from its range.
#include <vector>

#include "engine/core/random.h"
#include "kit/game/meta_records.h"
#include "meta/chests/chest_records.h"

class ChestRewardModel {
  public:
    explicit ChestRewardModel(std::vector<ChestModelData> chestModelData)
        : _chestModelData(std::move(chestModelData)) {}

    // One page of rewards per page of the chest, drawn from the game's shared generator.
    std::vector<ChestPage> CalculateRewards() const { return CalculateRewards(eng::Random::Shared()); }
    std::vector<ChestPage> CalculateRewards(eng::Rng& rng) const;

    // One page. Each booster draw takes r from 0 to 99 and gives the first kind whose running sum of chances
    // reaches r (missing chances count as 0); past the sum of all five it gives nothing. Coins are a uniform
    // amount in the range, both ends included, truncated toward zero.
    static ChestPage DrawPage(const ChestModelData& page, eng::Rng& rng);
    // The kind a booster draw of `r` gives, or -1 for none.
    static int BoosterOf(const std::vector<float>& probabilities, int r);

  private:
    std::vector<ChestModelData> _chestModelData;
};
