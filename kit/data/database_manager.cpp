/*
 * Each typed read scrambles the key, fetches the text from the preference store, converts it and
 * puts the result in the JSON mirror; each write sends text to both places. Bools travel as ints,
 * and all number types share ReadNumber and WriteNumber. Numbers and texts are scrambled as values
 * too, while dates are stored as plain digits under a scrambled key. A default that a read falls
 * back on reaches the mirror but is not written to the store.
 */
#include "kit/data/database_manager.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "kit/data/database_json_manager.h"
#include "kit/util/utility.h"

namespace PellunKit::Database {

namespace {
// The largest tick count a date can have (the last moment of year 9999).
constexpr int64_t kMaxTicks = 3155378975999999999LL;

std::string ReadEntry(const std::string& key) {
    // The inner call finds the scrambled key; the outer one turns the stored value back into plain
    // text.
    return DatabaseManager::Encrypt(eng::Prefs::Get(DatabaseManager::Encrypt(key), ""));
}

void WriteEntry(const std::string& key, const std::string& text) {
    eng::Prefs::Set(DatabaseManager::Encrypt(key), DatabaseManager::Encrypt(text));
}

// A stored number that does not parse came from an outside edit or an older format; say so once per key.
template <class T>
T Unreadable(const std::string& key, const std::string& text, T fallback) {
    // One set exists per number type, so a key read both as int and as float can warn once for
    // each.
    static std::set<std::string> warned;
    if (warned.insert(key).second)
        eng::log::Warning("saved value '{}' is no number ('{}'); using the default", key, text);
    return fallback;
}

template <class T>
T ReadNumber(const std::string& key, T defaultValue) {
    std::string text = eng::Prefs::Has(DatabaseManager::Encrypt(key)) ? ReadEntry(key) : "";
    T value = defaultValue;
    if (!text.empty()) {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used up: "12abc" and, for an int, "3.5" stop early and give the
        // default. A number too large for T reports an error code and ends the same way.
        if (ec != std::errc() || end != text.data() + text.size()) value = Unreadable(key, text, defaultValue);
    }
    // The mirror gets the value the caller receives, not the raw stored text, so an unreadable
    // entry shows there as its default.
    std::string shown = fmt::format("{}", value);
    DatabaseJsonManager::UpdateJson(key, shown);
    return value;
}

template <class T>
void WriteNumber(const std::string& key, T value) {
    // fmt writes the shortest text that reads back as the same number, always with a point.
    std::string text = fmt::format("{}", value);
    WriteEntry(key, text);
    DatabaseJsonManager::UpdateJson(key, text);
}
}  // namespace

std::string DatabaseManager::Encrypt(const std::string& text) { return Utility::Encrypt(text); }

int DatabaseManager::GetInt(const std::string& key, int defaultValue) { return ReadNumber<int>(key, defaultValue); }
int DatabaseManager::GetInt(const std::string& key, int defaultValue, int min, int max) {
    // The default is clamped as well, and min must not exceed max. With bounds 0 and 1000, a
    // stored 1500 reads as 1000; the stored entry itself stays 1500, and so does the mirror's
    // copy.
    return std::clamp(GetInt(key, defaultValue), min, max);
}
void DatabaseManager::SetInt(const std::string& key, int value) { WriteNumber(key, value); }

bool DatabaseManager::GetBool(const std::string& key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}
void DatabaseManager::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

float DatabaseManager::GetFloat(const std::string& key, float defaultValue) {
    return ReadNumber<float>(key, defaultValue);
}
void DatabaseManager::SetFloat(const std::string& key, float value) { WriteNumber(key, value); }

double DatabaseManager::GetDouble(const std::string& key, double defaultValue) {
    return ReadNumber<double>(key, defaultValue);
}
void DatabaseManager::SetDouble(const std::string& key, double value) { WriteNumber(key, value); }

std::string DatabaseManager::GetString(const std::string& key, const std::string& defaultValue) {
    // Presence decides here, not content, which is how an existing empty text wins over the
    // default.
    std::string value = eng::Prefs::Has(Encrypt(key)) ? ReadEntry(key) : defaultValue;
    DatabaseJsonManager::UpdateJson(key, value);
    return value;
}

void DatabaseManager::SetString(const std::string& key, const std::string& value) {
    WriteEntry(key, value);
    DatabaseJsonManager::UpdateJson(key, value);
}

eng::DateTime DatabaseManager::GetTime(const std::string& key, eng::DateTime defaultValue) {
    std::string entryKey = key + kTimeSuffix;
    // The value is read without unscrambling, to match SetTimeEntry; ReadEntry would garble the
    // digits.
    std::string text = eng::Prefs::Get(Encrypt(entryKey), "");
    eng::DateTime value = defaultValue;
    int64_t packed = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), packed);
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) {
        // The low 62 bits are the tick count. The top two are masked off for the range test only,
        // as they would make the number huge or negative; the cast to unsigned lets the mask work
        // on the raw bits. FromBinary still gets the full packed value, and a count above
        // kMaxTicks never reaches it.
        int64_t ticks = static_cast<int64_t>(static_cast<uint64_t>(packed) & 0x3FFFFFFFFFFFFFFFULL);
        if (ticks <= kMaxTicks) value = eng::DateTime::FromBinary(packed);
    }
    DatabaseJsonManager::UpdateJson(entryKey, DateText(value));
    return value;
}

void DatabaseManager::SetTime(const std::string& key, eng::DateTime value) { SetTimeEntry(key + kTimeSuffix, value); }

void DatabaseManager::SetTimeEntry(const std::string& keyWithSuffix, eng::DateTime value) {
    // Only the key is scrambled. Sending the value through WriteEntry would leave GetTime with
    // text it cannot parse, and each saved date would read as its default.
    eng::Prefs::Set(Encrypt(keyWithSuffix), std::to_string(value.ToBinary()));
    DatabaseJsonManager::UpdateJson(keyWithSuffix, DateText(value));
}

bool DatabaseManager::HasKey(const std::string& key) { return eng::Prefs::Has(Encrypt(key)); }

void DatabaseManager::RemoveKey(const std::string& key) {
    eng::Prefs::Delete(Encrypt(key));
    // The store and the mirror get the key as given, so a date is removed only when the caller
    // adds the suffix, as DatabaseTimeState does.
    DatabaseJsonManager::DeleteKey(key);
}

void DatabaseManager::Save() { eng::Prefs::Save(); }

std::string DatabaseManager::DateText(eng::DateTime value) {
    std::string iso = value.ToIso();
    if (!iso.empty() && iso.back() == 'Z') iso.pop_back();  // the mirror keeps the clock reading, not the zone
    return iso;
}

bool DatabaseManager::ParseDateText(const std::string& text, eng::DateTime& out) {
    auto parsed = eng::DateTime::ParseIso(text);
    if (!parsed) return false;
    // Keeps the ticks and drops whatever kind was parsed, since the text carries no zone. A UTC
    // date that is exported and imported again shows the same clock reading but comes back as
    // Unspecified. On failure `out` is left as it was.
    out = eng::DateTime(parsed->Ticks(), eng::DateKind::Unspecified);
    return true;
}

}  // namespace PellunKit::Database
