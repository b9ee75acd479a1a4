/*
 * Reads and writes the booster counts and the pre-level marker straight through the database, and
 * keeps the icons waiting to fly in a map in memory only.
 */
#include "economy/boosters/level_boosters_state.h"

#include "kit/config/configs.h"
#include "kit/data/database_manager.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;
using PellunKit::Database::DatabaseManager;
using PellunKit::Database::kMaxSavedCount;

namespace {
// The kind's name is part of the saved key, so renaming an enum value would lose its saved count.
std::string CountKey(LevelBoostType type) { return "LevelBoosterCountKey" + eng::EnumName(type); }
}  // namespace

int LevelBoostersState::GetLevelBoosterCount(LevelBoostType type, int defaultVal) {
    return DatabaseManager::GetInt(CountKey(type), defaultVal, 0, kMaxSavedCount);
}

void LevelBoostersState::SetLevelBoosterCount(LevelBoostType type, int count) {
    DatabaseManager::SetInt(CountKey(type), count);
}

void LevelBoostersState::AddLevelBoosters(LevelBoostType type, int amount) {
    const LevelBoostModel* model = Configs::Zandrill().GetLevelBoostModel(type);
    // The default counts as already owned: with a DefaultCount of 3 and nothing saved, a gift of 2
    // saves 5. A kind without a model starts from 0.
    SetLevelBoosterCount(type, GetLevelBoosterCount(type, model ? model->DefaultCount : 0) + amount);
}

int LevelBoostersState::GetBoostsToAdd(LevelBoostType type) {
    auto it = _boostsToAdd.find(type);
    return it == _boostsToAdd.end() ? 0 : it->second;
}

void LevelBoostersState::ResetBoostsToAdd() {
    for (LevelBoostType type : {LevelBoostType::Freeze, LevelBoostType::Hint, LevelBoostType::Shuffle})
        _boostsToAdd[type] = 0;
}

int LevelBoostersState::OfferedLevelBooster() { return DatabaseManager::GetInt(_offeredKey, -1); }

void LevelBoostersState::SetOfferedLevelBooster(int value) { DatabaseManager::SetInt(_offeredKey, value); }

}  // namespace Pellun::Casual::Quorrel
