#pragma once
// The meta data file chosen at the first launch. It is kept in plain text in the preference store, apart from
// the scrambled saved state, so the choice survives until the store is cleared.
#include <string>

class DataLoaderState {
  public:
    DataLoaderState() = delete;
    static constexpr const char* kFilePathPrefKey = "FilePathPrefKey";

    // Whether a path was saved.
    static bool IsFilePathSaved();
    // The saved path, or the empty text when none is.
    static std::string SavedFilePath();
    // Saves `path` as the choice for every later launch.
    static void SetSavedFilePath(const std::string& path);
};
