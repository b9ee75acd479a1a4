/*
 * Reads and writes three settings in the database, each under its own key constant. With nothing
 * saved, sound and hint read as on and vibration as off.
 */
#include "kit/feedback/settings_database.h"

#include "kit/data/database_manager.h"

using PellunKit::Database::DatabaseManager;

bool SettingsDatabase::Sound() { return DatabaseManager::GetBool(SoundStatus, true); }
void SettingsDatabase::SetSound(bool value) { DatabaseManager::SetBool(SoundStatus, value); }

bool SettingsDatabase::Vibration() { return DatabaseManager::GetBool(VibrationStatus, false); }
void SettingsDatabase::SetVibration(bool value) { DatabaseManager::SetBool(VibrationStatus, value); }

// Stored under TimeStatus; reader and writer must keep using the same key.
bool SettingsDatabase::Hint() { return DatabaseManager::GetBool(TimeStatus, true); }
void SettingsDatabase::SetHint(bool value) { DatabaseManager::SetBool(TimeStatus, value); }
