/*
 * Passes each call straight to the preference store under one shared key and caches nothing.
 */
#include "kit/data/meta_loader_state.h"

#include "engine/prefs/prefs.h"

bool DataLoaderState::IsFilePathSaved() { return eng::Prefs::Has(kFilePathPrefKey); }

std::string DataLoaderState::SavedFilePath() { return eng::Prefs::Get(kFilePathPrefKey, ""); }

void DataLoaderState::SetSavedFilePath(const std::string& path) { eng::Prefs::Set(kFilePathPrefKey, path); }
