#pragma once
// The pack the player is winning levels towards: it is due once LevelsToUnlock levels were won from its start.
#include "kit/config/zandrill_records.h"
#include "match/packs/props_pack.h"

namespace Pellun::Casual::Quorrel {

class CurrentPropsPackController : public IPropsPack {
  public:
    // The pack `packData`, counting from level index `startLevel`; `isUnlocked` when every pack is unlocked.
    CurrentPropsPackController(int startLevel, const PropsPackData& packData, bool isUnlocked);

    bool IsUnlocked() override { return _isUnlocked; }
    const std::vector<PropTemplate>& Props() override { return _packData.PropsPrefabs; }
    float CalculateProgress(int level) override;
    bool IsPackUnlocked(int level) override;
    // The level index the pack counts from.
    int StartLevel() const { return _startLevel; }

  private:
    PropsPackData _packData;
    int _startLevel;
    bool _isUnlocked;
};

}  // namespace Pellun::Casual::Quorrel
