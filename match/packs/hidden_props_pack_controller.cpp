/*
 * Decides which hidden packs have joined the pool and which one comes next, from the configured
 * list and a level index. Loading gathers the packs already due in one pass and keeps a progress
 * object for the first one still ahead. A later unlock hands out that pack's templates and moves
 * on to the next.
 */
#include "match/packs/hidden_props_pack_controller.h"

#include "kit/config/configs.h"

namespace Pellun::Casual::Quorrel {

namespace {
const std::vector<HiddenPropsPackData>& HiddenPacks() {
    return PellunKit::Configurations::Configs::ZandrillGameConfigs->HiddenPropsPackData;
}
}  // namespace

HiddenPropsPackProgressController::HiddenPropsPackProgressController(const HiddenPropsPackData& packData,
                                                                     int currentLevel)
    : _packData(packData), _currentLevel(currentLevel) {}

float HiddenPropsPackProgressController::CalculateProgress(int level) {
    int span = _packData.UnlockLevel - _packData.StartLevel;
    // A pack that starts where it unlocks is due as soon as its level is reached.
    if (span <= 0) return level >= _packData.UnlockLevel ? 1.0f : 0.0f;
    // From StartLevel 10 to UnlockLevel 20, level 15 gives 0.5 and level 20 gives 1; a level
    // before the start gives a negative share.
    return static_cast<float>(level - _packData.StartLevel) / static_cast<float>(span);
}

std::vector<PropTemplate> HiddenPropsPackController::LoadHiddenProps(int level) {
    SelectNextPack(level + 1, level);
    std::vector<PropTemplate> props;
    for (const HiddenPropsPackData& pack : HiddenPacks()) {
        // Stopping at the first pack that is not due relies on the list being in ascending
        // UnlockLevel order.
        if (pack.UnlockLevel > level) break;
        props.insert(props.end(), pack.PropsPrefabs.begin(), pack.PropsPrefabs.end());
    }
    return props;
}

std::vector<PropTemplate> HiddenPropsPackController::UnlockHiddenProps(int level) {
    if (!_currentHiddenPack || _currentHiddenPack->CalculateProgress(level) < 1) return {};
    // Copied before SelectNextPack destroys the pack that owns the list.
    std::vector<PropTemplate> props = _currentHiddenPack->Props();
    SelectNextPack(level + 1, level);
    return props;
}

void HiddenPropsPackController::SelectNextPack(int fromLevel, int currentLevel) {
    _currentHiddenPack.reset();
    for (const HiddenPropsPackData& pack : HiddenPacks()) {
        if (pack.UnlockLevel >= fromLevel) {
            _currentHiddenPack = std::make_unique<HiddenPropsPackProgressController>(pack, currentLevel);
            return;
        }
    }
}

}  // namespace Pellun::Casual::Quorrel
