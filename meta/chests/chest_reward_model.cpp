/*
 * Draws one page of rewards for each page of the chest's data, taking its random numbers in a
 * fixed order, boosters before coins.
 */
#include "meta/chests/chest_reward_model.h"

#include <cmath>

std::vector<ChestPage> ChestRewardModel::CalculateRewards(eng::Rng& rng) const {
    std::vector<ChestPage> pages;
    pages.reserve(_chestModelData.size());
    for (const ChestModelData& page : _chestModelData) pages.push_back(DrawPage(page, rng));
    return pages;
}

// With chances {20, 30, 0, 0, 10}, r = 35 passes the sum 20 and stops at 50, giving kind 1; r = 75
// lies beyond the full sum of 60 and gives -1.
int ChestRewardModel::BoosterOf(const std::vector<float>& probabilities, int r) {
    float sum = 0;
    for (int kind = 0; kind < kChestCoinEntry; ++kind) {
        sum += kind < static_cast<int>(probabilities.size()) ? probabilities[static_cast<size_t>(kind)] : 0.0f;
        if (static_cast<float>(r) <= sum) return kind;
    }
    return -1;
}

ChestPage ChestRewardModel::DrawPage(const ChestModelData& page, eng::Rng& rng) {
    ChestPage rewards{};
    for (int i = 0; i < page.BoostCount; ++i) {
        const int kind = BoosterOf(page.BoostProbability, rng.Range(0, 100));
        // A draw without a kind is simply lost, so a page may hold fewer boosters than BoostCount.
        if (kind >= 0) ++rewards[static_cast<size_t>(kind)];
    }
    const float coins = rng.Range(page.CoinRewardRange.MinValue, page.CoinRewardRange.MaxValue);
    rewards[kChestCoinEntry] = static_cast<int>(std::trunc(coins));
    return rewards;
}
