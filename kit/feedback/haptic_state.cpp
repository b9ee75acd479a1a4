/*
 * Keeps no copy of the switch: each read asks the database, with false as fallback.
 */
#include "kit/feedback/haptic_state.h"

#include "kit/data/database_manager.h"

bool HapticState::GetHapticState() { return PellunKit::Database::DatabaseManager::GetBool(_key, false); }

void HapticState::SetHapticState(bool value) { PellunKit::Database::DatabaseManager::SetBool(_key, value); }
