#include "app/levels/level_state.h"

#include "kit/data/database_manager.h"

using PellunKit::Database::DatabaseManager;
using PellunKit::Database::kMaxSavedLevel;

void LevelState::Load() { _value = DatabaseManager::GetInt(_key, 0, 0, kMaxSavedLevel); }

void LevelState::Raise() {
    ++_value;
    Save();
}

void LevelState::Save() const { DatabaseManager::SetInt(_key, _value); }

int GameLevelState::GetState(const std::string& key) {
    _values[key] = DatabaseManager::GetInt(key, 0, 0, kMaxSavedLevel);
    return _values[key];
}

void GameLevelState::SaveState(const std::string& key) {
    // Counted from the saved value, so a game type that was not read this run keeps its progress.
    const int value = GetState(key) + 1;
    _values[key] = value;
    DatabaseManager::SetInt(key, value);
}
