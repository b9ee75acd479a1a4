/*
 * Stores a clock's remaining seconds as an integer in the database under the current key, with -1
 * for none.
 */
#include "match/clock/clock_state.h"

#include "kit/data/database_manager.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Database::DatabaseManager;

int ClockState::GetClockTime() const { return DatabaseManager::GetInt(_key, -1); }

void ClockState::SetClockTime(int value) const { DatabaseManager::SetInt(_key, value); }

}  // namespace Pellun::Casual::Quorrel
