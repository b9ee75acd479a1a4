#pragma once
// The kit's small static helpers: lenient readers for table cells and saved lists (always the invariant
// number format, whatever the device's language), countdown texts, the curve that flying rewards follow,
// the saved-state scrambler, and a few screen and device answers.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/time/date.h"

class Utility {
  public:
    // The scrambler key of the saved-state store. Saved data depends on it: never change it. Its low 16 bits
    // move ASCII into U+0A00..U+0A7F, so scrambled keys and values never hold control characters or surrogates.
    static constexpr int kStoreMask = 0x3E1D0A5C;

    // --- Table cells and saved lists. "" and "-" read as zero; any other text that is not a number throws
    // std::invalid_argument, and one out of range std::out_of_range. Surrounding white space is allowed.

    // The integer before the first '.': "12.9" gives 12, "-3.99" gives -3.
    static int ToInt(std::string_view val);
    // As ToInt, 64-bit.
    static int64_t ToLong(std::string_view val);
    // The whole text as a float, point as decimal separator: "2.5", "1e2".
    static float ToFloat(std::string_view val);
    // As ToFloat, 64-bit.
    static double ToDouble(std::string_view val);
    // The pieces between ';', empty ones included; none for "" or "-".
    static std::vector<std::string> ToListString(std::string_view val);
    // "x:y:z", optionally in one pair of parentheses; the zero vector for "" or "-". Fewer than three pieces
    // throw std::out_of_range.
    static eng::Vector3 ToVector3(std::string_view sVector);

    // --- Countdown texts from whole seconds; "two digits" means at least two.

    // Minutes and seconds, "12:34" (minutes are not wrapped into hours: 6000 gives "100:00").
    static std::string ConvertToTimeFormat(int value);
    // "01:02:05".
    static std::string ConvertToHoursFormat(int value);
    // "01h 02m".
    static std::string ConvertToHoursAndMinutesFormat(int value);
    // "02m 05s"; whole hours are dropped.
    static std::string ConvertToMinutesAndSecondsFormat(int value);
    // "1d 3h", without leading zeros.
    static std::string ConvertToDaysFormat(int value);
    // The seconds past whole minutes, "05".
    static std::string ConvertToSecondsFormat(int value);
    // Days from 25 hours on, else hours and minutes from one hour on, else minutes and seconds.
    static std::string GetTimeInDaysFormat(int value);
    // The span's hours of the day, minutes and seconds, "hh:mm:ss"; whole days are dropped.
    static std::string ConvertToString(eng::TimeSpan t);

    // --- Curves and maps.

    // 20 points of the cubic curve for t = 0, 0.05 .. 0.95: it starts at spawnPoint and stops one step short
    // of endPoint, which callers add or move to themselves. Note that the end point comes before its control.
    static std::vector<eng::Vector3> CalculateTrajectoryPoints(eng::Vector3 spawnPoint, eng::Vector3 spawnControlPoint,
                                                               eng::Vector3 endPoint, eng::Vector3 endControlPoint);
    // "key=value" entries joined by ';'.
    static std::string DictionaryToString(const std::map<std::string, std::string>& data);
    // The reverse of DictionaryToString; pieces without exactly one '=' are skipped, a repeated key throws
    // std::invalid_argument.
    static std::map<std::string, std::string> StringToDictionary(std::string_view data);
    // Adds the entries of `collection` whose keys `source` lacks; existing keys keep their values.
    template <class Map>
    static void AddDictionaryElementInDictionary(Map& source, const Map& collection) {
        for (const auto& [k, v] : collection) source.try_emplace(k, v);
    }
    // The value under `key`, or the type's default when absent.
    template <class Map>
    static typename Map::mapped_type GetValue(const Map& data, const typename Map::key_type& key) {
        auto it = data.find(key);
        return it == data.end() ? typename Map::mapped_type{} : it->second;
    }
    // A uniform integer in [min, max) that is not excluded, from the game's shared generator; throws
    // std::invalid_argument when every value is excluded.
    static int GetRandomValueExceptArray(int min, int max, const std::vector<int>& numbersToExclude);
    // The version text trimmed and without its points: "1.2.3" gives "123".
    static std::string TrimBundleVersionString(std::string_view str);

    // --- The saved-state scrambler. XORs every UTF-16 unit of the text with the low 16 bits of `key`; the same
    // call unscrambles. Text is UTF-8 both ways; a scrambled unit that falls among the surrogates is kept as its
    // own 3-byte sequence, so that nothing is lost and scrambling twice always gives the text back.
    static std::string Encrypt(std::string_view text, int key = kStoreMask);

    // --- Screen and device.

    // Reads the device checks once at start-up.
    static void Initialize();
    // Whether the screen is exactly 1125 x 2436 pixels.
    static bool IsiPhoneX();
    // Always true: every device gets the conservative layout.
    static bool IsOlderIphone() { return true; }
    // The answers that Initialize stored.
    static bool IsIphoneX() { return _isIphoneX; }
    static bool IsOldIphone() { return _isOldIphone; }
    // The smaller screen side over the larger (1 before there is a screen).
    static float ScreenRatio();
    // The factor by which speeds and drag thresholds are scaled; always 1.
    static float ScreenRatioNormalizedValue() { return 1; }
    // Screen height over width (0 before there is a screen).
    static float DeviceAspectRatio();

  private:
    static inline bool _isIphoneX = false;
    static inline bool _isOldIphone = false;
};
