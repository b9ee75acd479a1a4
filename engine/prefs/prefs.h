#pragma once
// The game's preference store: text keys and text values, saved in the user's data folder. Changes are seen
// at once and written together at the end of the frame that made them (and on pause and quit), so that a
// payment and its goods are saved together or not at all.
#include <map>
#include <string>

namespace eng {

class Prefs {
  public:
    // Opens the store in `folder` (default: Application::DataPath()). False, with one sentence to show the
    // player, when another copy of the game holds it or it cannot be opened.
    static bool Open(std::string& error, const std::string& folder = "");
    // Writes what is pending and closes the store (also done when the application is torn down).
    static void Close();
    static bool IsOpen();

    // The value of `key`, or `fallback` when there is none.
    static std::string Get(const std::string& key, const std::string& fallback = "");
    static void Set(const std::string& key, const std::string& value);
    static bool Has(const std::string& key);
    static void Delete(const std::string& key);
    static void DeleteAll();
    // Every key and value as they stand now, changes not yet written included.
    static const std::map<std::string, std::string>& Values();
    // Writes the pending changes now; false when they could not be written (they stay pending).
    static bool Save();
    static bool HasPendingWrites();
    // True when the last Open found the file damaged and went back to the last good copy.
    static bool WasRestored();
};

}  // namespace eng
