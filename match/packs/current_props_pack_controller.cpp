#include "match/packs/current_props_pack_controller.h"

namespace Pellun::Casual::Quorrel {

CurrentPropsPackController::CurrentPropsPackController(int startLevel, const PropsPackData& packData, bool isUnlocked)
    : _packData(packData), _startLevel(startLevel), _isUnlocked(isUnlocked) {}

float CurrentPropsPackController::CalculateProgress(int level) {
    // A pack that asks for no levels is due at once rather than dividing by zero.
    if (_packData.LevelsToUnlock <= 0) return 1;
    return static_cast<float>(level - _startLevel) / static_cast<float>(_packData.LevelsToUnlock);
}

bool CurrentPropsPackController::IsPackUnlocked(int level) {
    return level - _startLevel - 1 >= _packData.LevelsToUnlock;
}

}  // namespace Pellun::Casual::Quorrel
