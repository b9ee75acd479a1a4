#pragma once
// What the chests hand around: the rewards of one chest page, the interfaces between a chest, its widget and the
// reward screen, and the reward screen's model.
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "kit/game/level_types.h"

class ChestView;

// The rewards of one page: booster counts in booster-kind order, then coins.
using ChestPage = std::array<int, 6>;
inline constexpr int kChestCoinEntry = 5;

// The owner of the chests: opens the current chest of a kind.
class IChest {
  public:
    virtual ~IChest() = default;
    virtual void UnlockChest(ChestType type) = 0;
};

// A chest as its widget sees it: the widget's tap lands here.
class IChestView {
  public:
    virtual ~IChestView() = default;
    virtual void UnlockChest(ChestView& view) = 0;
};

// Told when the reward screen's rewards are claimed.
class IRewardView {
  public:
    virtual ~IRewardView() = default;
    virtual void ClaimRewards() = 0;
};

// One opening as the reward screen shows it. OpenedPages counts the pages already opened (and their boosters
// credited) in an opening brought back after the game was closed; a fresh opening has none.
struct RewardModel {
    ChestType Type = ChestType::Level;
    eng::Vector3 ChestPosition{0};
    IRewardView* RewardView = nullptr;
    std::vector<ChestPage> RewardsCount;
    int OpenedPages = 0;
};
