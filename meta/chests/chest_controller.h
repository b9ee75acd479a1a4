#pragma once
// The owner of the two chests of the home screen. It keeps the chest tables of the meta data file, rebuilds the
// current chest of each kind whenever the home screen opens (threshold or price from the counters, rewards drawn
// in advance) and opens a full chest: pays for it, saves the drawn opening and shows the reward screen. An
// opening left unclaimed when the game closed comes back over the home screen at its next opening.
#include <memory>
#include <vector>

#include "kit/game/meta_records.h"
#include "meta/chests/chest.h"
#include "meta/chests/chest_records.h"

class ChestController : public IChest, public IRewardView {
  public:
    ChestController();
    ~ChestController() override;
    ChestController(const ChestController&) = delete;
    ChestController& operator=(const ChestController&) = delete;

    void AddChestData(ChestData data);
    // Called every time the home screen opens: fetches the widgets, rebuilds both chests and brings back an
    // opening left unclaimed.
    void SetChestView();
    // Rebuilds the current chest of a kind on its widget (which may be missing).
    void UpdateChest(ChestType type, ChestView* view);
    // Opens the current chest of a kind.
    void UnlockChest(ChestType type) override;
    // Whether the current chest of a kind is full; answers from the counters, also before the home screen shows.
    bool CanUnlockChest(ChestType type);
    void ClaimRewards() override {}

    // The threshold of the n-th level chest (0-based) and the price of the m-th star chest over the tables.
    static int LevelThreshold(const std::vector<ChestData>& levelRows, int n);
    static int StarPrice(const std::vector<ChestData>& starRows, int m);

  private:
    void RebuildChests();
    void ResumeOpening();
    void FetchViews();

    std::unique_ptr<Chest> _starChest;
    std::unique_ptr<Chest> _levelChest;
    eng::Handle<ChestView> _starChestView;
    eng::Handle<ChestView> _levelChestView;
    RewardModel _levelRewardModel;
    RewardModel _starRewardModel;
    RewardModel _reward;
    std::vector<ChestData> _starChestData;
    std::vector<ChestData> _levelChestData;
    int _starUnlockAmount = 0;
};
