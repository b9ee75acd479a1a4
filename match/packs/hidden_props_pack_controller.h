#pragma once
// The hidden packs: each joins the pool by itself when the level index reaches its UnlockLevel, with no screen.
// HiddenPropsPackProgressController is the progress of the next one; HiddenPropsPackController walks the list.
#include <memory>
#include <vector>

#include "kit/config/zandrill_records.h"
#include "match/packs/props_pack.h"

namespace Pellun::Casual::Quorrel {

class HiddenPropsPackProgressController : public IPropsPack {
  public:
    // The hidden pack `packData` seen from level index `currentLevel`.
    HiddenPropsPackProgressController(const HiddenPropsPackData& packData, int currentLevel);

    bool IsUnlocked() override { return _currentLevel - 1 >= _packData.UnlockLevel; }
    const std::vector<PropTemplate>& Props() override { return _packData.PropsPrefabs; }
    float CalculateProgress(int level) override;
    bool IsPackUnlocked(int level) override { return level - 1 >= _packData.UnlockLevel; }
    const HiddenPropsPackData& Data() const { return _packData; }

  private:
    HiddenPropsPackData _packData;
    int _currentLevel;
};

class HiddenPropsPackController {
  public:
    // The next hidden pack to join, or nullptr once every one has.
    IPropsPack* CurrentHiddenPack() { return _currentHiddenPack.get(); }
    // Starts at level index `level`: answers the templates of the packs already due, and remembers the next one.
    std::vector<PropTemplate> LoadHiddenProps(int level);
    // The templates that join at level index `level` (none when the next pack is not due yet).
    std::vector<PropTemplate> UnlockHiddenProps(int level);

  private:
    // The first hidden pack whose UnlockLevel is at least `fromLevel`, or none.
    void SelectNextPack(int fromLevel, int currentLevel);
    std::unique_ptr<HiddenPropsPackProgressController> _currentHiddenPack;
};

}  // namespace Pellun::Casual::Quorrel
