/*
 * Both calls use the key bound last, so a level type change must rebind it before reading or
 * saving.
 */
#include "match/stars/stars_in_level_state.h"

#include "kit/data/database_manager.h"

using PellunKit::Database::DatabaseManager;

namespace Pellun::Casual::Quorrel {

int StarsInLevelState::GetStars() const { return DatabaseManager::GetInt(_starsKey, 0); }

void StarsInLevelState::SetStars(int value) const { DatabaseManager::SetInt(_starsKey, value); }

}  // namespace Pellun::Casual::Quorrel
