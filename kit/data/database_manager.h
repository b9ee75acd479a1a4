#pragma once
// The one saved-state store of the game: typed values with defaults over the preference store, keys and values
// scrambled with the store mask, and every key touched mirrored in plain text (DatabaseJsonManager).
// Numbers are written in the invariant format, so a change of the device's language never changes them.
#include <string>

#include "engine/time/date.h"

namespace PellunKit::Database {

// The largest counts the game saves. Each grows by one per level won, chest opened or booster earned, and no
// player gets anywhere near a million of them.
inline constexpr int kMaxSavedLevel = 1'000'000;
inline constexpr int kMaxSavedCount = 1'000'000;

class DatabaseManager {
  public:
    // An absent or empty entry gives the default; so does a stored text that is no number, with one warning.
    static int GetInt(const std::string& key, int defaultValue = 0);
    // The same, brought into [min, max]: a value outside the range the game writes came from a damaged save, and
    // read at its bound it keeps every sum made from it in range.
    static int GetInt(const std::string& key, int defaultValue, int min, int max);
    static void SetInt(const std::string& key, int value);
    // A bool is the int 1 or 0; any other stored number reads as false.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static double GetDouble(const std::string& key, double defaultValue = 0);
    static void SetDouble(const std::string& key, double value);
    // An entry that exists with an empty text gives the empty text, not the default.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    // Dates live under key + "PrefTime", as the plain text of their 64-bit packed form; any failure gives the default.
    static eng::DateTime GetTime(const std::string& key, eng::DateTime defaultValue);
    static void SetTime(const std::string& key, eng::DateTime value);
    // Whether the entry exists, and its removal; no suffix is added.
    static bool HasKey(const std::string& key);
    static void RemoveKey(const std::string& key);
    // Writes to disk now (the store also writes at the end of every frame).
    static void Save();
    // The scrambler with the store mask: applied twice it gives the text back.
    static std::string Encrypt(const std::string& text);

    static constexpr const char* kTimeSuffix = "PrefTime";
    // The mirror's text of a date, and its reader (dates carry no time zone there).
    static std::string DateText(eng::DateTime value);
    static bool ParseDateText(const std::string& text, eng::DateTime& out);
    // Stores a date under a key that already carries the suffix (the mirror's import).
    static void SetTimeEntry(const std::string& keyWithSuffix, eng::DateTime value);
};

}  // namespace PellunKit::Database
