/*
 * Gives the booster kinds their common lock, stock and use. The description is looked up once at
 * construction, while the count is read from the saved state at each call, so several controllers
 * of a kind agree on the stock. A use lowers the saved count first and then hands the description
 * to the kind's ApplyBoost.
 */
#include "level_features/boosters/level_boost.h"

#include "economy/boosters/level_boosters_state.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;

BaseLevelBoostController::BaseLevelBoostController(LevelBoostType type, ILevelBooster* levelBooster)
    : LevelBooster(levelBooster), BoostModel(Configs::Zandrill().GetLevelBoostModel(type)), Type(type) {}

bool BaseLevelBoostController::InUnlocked() {
    // The event counts levels from 0 and UnlockLevel from 1: at index 4 the player is on level 5,
    // which opens a kind with UnlockLevel 5.
    return BoostModel && EventManager::DoFireGetCurrentLevelEvent() + 1 >= BoostModel->UnlockLevel;
}

int BaseLevelBoostController::UnlockLevel() { return BoostModel ? BoostModel->UnlockLevel : 0; }

int BaseLevelBoostController::Count() {
    return LevelBoostersState::GetLevelBoosterCount(Type, BoostModel ? BoostModel->DefaultCount : 0);
}

LevelBoostPlacement BaseLevelBoostController::Placement() {
    return BoostModel ? BoostModel->Placement : LevelBoostPlacement::InGame;
}

void BaseLevelBoostController::ConsumeBoost() {
    // A kind with no description is locked, and nothing offers it.
    if (!BoostModel) return;
    LevelBoostersState::SetLevelBoosterCount(Type, Count() - 1);
    if (LevelBooster) ApplyBoost(*BoostModel);
}

}  // namespace Pellun::Casual::Quorrel
