#pragma once
// The one store of booster counts, saved per kind; every giver and every use goes through it. Beside the counts
// it keeps the pre-level screen's marker of each level type and, in memory, the booster icons that the in-level
// screen still has to fly into their buttons.
#include <map>
#include <string>

#include "kit/game/level_types.h"

namespace Pellun::Casual::Quorrel {

class LevelBoostersState {
  public:
    LevelBoostersState() = delete;

    // The saved count of `type` (at most kMaxSavedCount), or `defaultVal` when none was ever saved. Readers pass
    // the kind's DefaultCount.
    static int GetLevelBoosterCount(LevelBoostType type, int defaultVal);
    // Saves `count` for `type`; the store sets no bounds.
    static void SetLevelBoosterCount(LevelBoostType type, int count);
    // A giver's way in: adds `amount` to the count of `type`, read with the kind's DefaultCount.
    static void AddLevelBoosters(LevelBoostType type, int amount);

    // Icons to fly into a button the next time the in-level screen shows rewarded boosters.
    static void SetBoostsToAdd(LevelBoostType levelBoostType, int value) { _boostsToAdd[levelBoostType] = value; }
    static int GetBoostsToAdd(LevelBoostType type);
    // The in-level kinds start again from none; the two pre-level kinds keep theirs.
    static void ResetBoostsToAdd();

    // The pre-level screen's marker: "OfferedLevelBoosterKey" + the level type's name is the key in use.
    static void UpdateKey(const std::string& key) { _offeredKey = "OfferedLevelBoosterKey" + key; }
    // The marker under the key in use, -1 when none is saved.
    static int OfferedLevelBooster();
    static void SetOfferedLevelBooster(int value);

  private:
    static inline std::map<LevelBoostType, int> _boostsToAdd;
    static inline std::string _offeredKey = "OfferedLevelBoosterKeyNormal";
};

}  // namespace Pellun::Casual::Quorrel
