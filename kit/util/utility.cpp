/*
 * Reads numbers and lists from table text, formats durations, and scrambles saved text. The number
 * readers settle empty cells first and then meet in Parse, which throws on text it cannot read in
 * full. Split cuts the text for lists, vectors and dictionaries. Encrypt runs ToUnits, a mask and
 * FromUnits, and the two conversions must agree on surrogates for a second run to undo the first.
 * The two stored device flags stay false until Initialize has run.
 */
#include "kit/util/utility.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "engine/app/application.h"
#include "engine/core/random.h"

namespace {

// Names the white space characters itself, so the result does not depend on the C locale. Text of
// white space alone comes back empty.
std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// A lone "-" has to be caught before Parse, which would see a sign without digits and throw.
bool IsEmptyCell(std::string_view val) { return val.empty() || val == "-"; }

[[noreturn]] void NotANumber(std::string_view val) {
    throw std::invalid_argument("'" + std::string(val) + "' is not a number");
}

// The invariant reading of one number: an optional sign, and nothing else around it but white space.
template <class T>
T Parse(std::string_view whole, std::string_view number) {
    std::string_view s = Trim(number);
    // std::from_chars accepts a minus but no plus, so a leading plus is dropped here. "+-5" keeps
    // its plus and is therefore refused, where dropping it would give -5.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    T value{};
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    else
        r = std::from_chars(s.data(), s.data() + s.size(), value);
    // Overflow is told apart first: "99999999999" read as 32 bits throws out_of_range. The
    // messages quote the whole cell, not just the part that was parsed.
    if (r.ec == std::errc::result_out_of_range) throw std::out_of_range("'" + std::string(whole) + "' is out of range");
    // A parse that stops before the end means trailing text: "12x" stops at the x and is refused.
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) NotANumber(whole);
    return value;
}

template <class T>
T ParseWhole(std::string_view val) {
    if (IsEmptyCell(val)) return 0;
    // Cutting at the point truncates towards zero for both signs. Without a point, find gives npos
    // and substr keeps the whole text. ".5" leaves nothing to parse and throws.
    return Parse<T>(val, val.substr(0, val.find('.')));
}

template <class T>
T ParseReal(std::string_view val) {
    if (IsEmptyCell(val)) return 0;
    return Parse<T>(val, val);
}

// Gives one piece more than there are separators: "a;;b" gives "a", "" and "b", and empty text
// gives one empty piece. The pieces are views into s, so its characters must outlive them.
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        size_t end = s.find(separator, start);
        pieces.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// UTF-8 to UTF-16 units. Three-byte forms of surrogates are read back as the units they hold (the scrambler
// writes them); a byte that starts no valid sequence reads as U+FFFD.
std::u16string ToUnits(std::string_view s) {
    // The smallest code point for each sequence length. A smaller value is an overlong form: C0 80
    // would decode to 0, which is below 0x80, and is rejected.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        uint32_t cp = n == 1 ? b : n == 2 ? b & 0x1Fu : n == 3 ? b & 0x0Fu : b & 0x07u;
        // The length check keeps the loop from reading past the end when the last sequence is cut
        // short.
        bool ok = n > 0 && i + n <= s.size();
        for (int k = 1; ok && k < n; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        if (!ok || cp < kSmallest[n] || cp > 0x10FFFF) {
            out.push_back(u'\uFFFD');
            // Only one byte is skipped, so a valid character right after a bad byte is still read.
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // Ten bits go into each half: U+1F600 leaves 0xF600, which gives 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += n;
    }
    return out;
}

// Surrogates get no special treatment and take the three-byte branch, which is how FromUnits keeps
// a lone one. Example: 0x0A41 becomes E0 A9 81.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-16 units to UTF-8; a pair of surrogates becomes one character, a lone one its own three bytes.
std::string FromUnits(const std::u16string& units) {
    std::string out;
    // Three bytes per unit is the upper bound, as a surrogate pair needs four bytes for two units.
    out.reserve(units.size() * 3);
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t c = units[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00u);
            ++i;
        }
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace

int Utility::ToInt(std::string_view val) { return ParseWhole<int32_t>(val); }
int64_t Utility::ToLong(std::string_view val) { return ParseWhole<int64_t>(val); }
float Utility::ToFloat(std::string_view val) { return ParseReal<float>(val); }
double Utility::ToDouble(std::string_view val) { return ParseReal<double>(val); }

std::vector<std::string> Utility::ToListString(std::string_view val) {
    std::vector<std::string> list;
    if (IsEmptyCell(val)) return list;
    for (std::string_view piece : Split(val, ';')) list.emplace_back(piece);
    return list;
}

eng::Vector3 Utility::ToVector3(std::string_view sVector) {
    if (IsEmptyCell(sVector)) return eng::Vector3(0);
    std::string_view s = sVector;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') s = s.substr(1, s.size() - 2);
    // An empty piece or "-" reads as zero through ToFloat, so "1::3" gives (1, 0, 3). Pieces after
    // the third are ignored.
    auto pieces = Split(s, ':');
    if (pieces.size() < 3) throw std::out_of_range("'" + std::string(sVector) + "' needs three values");
    return {ToFloat(pieces[0]), ToFloat(pieces[1]), ToFloat(pieces[2])};
}

std::string Utility::ConvertToTimeFormat(int value) { return fmt::format("{:02}:{:02}", value / 60, value % 60); }

std::string Utility::ConvertToHoursFormat(int value) {
    // Hours are not wrapped into days. For 3725, hours is 1, the minutes are 62 - 60 = 2 and the
    // seconds 5.
    int hours = value / 3600;
    return fmt::format("{:02}:{:02}:{:02}", hours, value / 60 - 60 * hours, value % 60);
}

std::string Utility::ConvertToHoursAndMinutesFormat(int value) {
    int hours = value / 3600;
    return fmt::format("{:02}h {:02}m", hours, value / 60 - 60 * hours);
}

std::string Utility::ConvertToMinutesAndSecondsFormat(int value) {
    return fmt::format("{:02}m {:02}s", value / 60 % 60, value % 60);
}

std::string Utility::ConvertToDaysFormat(int value) { return fmt::format("{}d {}h", value / 86400, value / 3600 % 24); }

std::string Utility::ConvertToSecondsFormat(int value) { return fmt::format("{:02}", value % 60); }

std::string Utility::GetTimeInDaysFormat(int value) {
    // 89999 is one second short of 25 hours, so 86400 still reads "24h 00m" and 90000 reads "1d
    // 1h".
    if (value > 89999) return ConvertToDaysFormat(value);
    if (value >= 3600) return ConvertToHoursAndMinutesFormat(value);
    return ConvertToMinutesAndSecondsFormat(value);
}

std::string Utility::ConvertToString(eng::TimeSpan t) {
    return fmt::format("{:02}:{:02}:{:02}", t.Hours(), t.Minutes(), t.Seconds());
}

std::vector<eng::Vector3> Utility::CalculateTrajectoryPoints(eng::Vector3 spawnPoint, eng::Vector3 spawnControlPoint,
                                                             eng::Vector3 endPoint, eng::Vector3 endControlPoint) {
    // The step is summed in floats, as the flights were tuned with: the sum passes 1 after exactly 20 steps.
    std::vector<eng::Vector3> points;
    for (float t = 0; t <= 1; t += 0.05f) {
        // The weights of a cubic Bezier curve, which add up to 1. At t = 0 only spawnPoint counts;
        // halfway the end points weigh about 0.125 each and the control points 0.375 each.
        float u = 1 - t;
        points.push_back(std::pow(u, 3.0f) * spawnPoint + 3.0f * u * u * t * spawnControlPoint +
                         3.0f * u * t * t * endControlPoint + std::pow(t, 3.0f) * endPoint);
    }
    return points;
}

// Entries come out in key order, as the map holds them. Nothing is escaped, so keys and values
// must be free of ';' and '=': the value "b=c" under "a" splits into three parts on reading and is
// skipped.
std::string Utility::DictionaryToString(const std::map<std::string, std::string>& data) {
    std::string out;
    for (const auto& [k, v] : data) {
        if (!out.empty()) out += ';';
        out += k + "=" + v;
    }
    return out;
}

std::map<std::string, std::string> Utility::StringToDictionary(std::string_view data) {
    std::map<std::string, std::string> map;
    // Empty text gives one empty piece without '=', which is skipped, so the map stays empty. The
    // same goes for a trailing ';'.
    for (std::string_view piece : Split(data, ';')) {
        auto parts = Split(piece, '=');
        if (parts.size() != 2) continue;
        if (!map.emplace(parts[0], parts[1]).second)
            throw std::invalid_argument("the key '" + std::string(parts[0]) + "' is there twice");
    }
    return map;
}

int Utility::GetRandomValueExceptArray(int min, int max, const std::vector<int>& numbersToExclude) {
    // Values outside the range and duplicates must go, or they would be subtracted from the number
    // of free values and shift the draw wrongly. The walk below also needs ascending order.
    std::vector<int> excluded;
    for (int n : numbersToExclude)
        if (n >= min && n < max) excluded.push_back(n);
    std::sort(excluded.begin(), excluded.end());
    excluded.erase(std::unique(excluded.begin(), excluded.end()), excluded.end());
    // Counted in 64 bits, because max - min can exceed an int when the bounds have opposite signs.
    int64_t left = int64_t{max} - min - static_cast<int64_t>(excluded.size());
    if (left <= 0) throw std::invalid_argument(fmt::format("no value in [{}, {}) is left to draw", min, max));
    // The k-th value that is not excluded, walking past the excluded ones below it.
    int64_t value = min + eng::Random::Range(0, static_cast<int>(std::min<int64_t>(left, INT_MAX)));
    // Example: [0, 5) without 1 and 3 leaves three values. A draw of 0 stays 0, 1 moves past 1 to
    // 2, and 2 moves past 1 and 3 to 4.
    for (int e : excluded) {
        if (e > value) break;
        ++value;
    }
    return static_cast<int>(value);
}

std::string Utility::TrimBundleVersionString(std::string_view str) {
    std::string out(Trim(str));
    std::erase(out, '.');
    return out;
}

std::string Utility::Encrypt(std::string_view text, int key) {
    std::u16string units = ToUnits(text);
    auto mask = static_cast<char16_t>(static_cast<uint32_t>(key) & 0xFFFF);
    // XOR with the same mask cancels itself: with key 1, 'A' (0x41) becomes '@' (0x40), and a
    // second run brings 'A' back.
    for (char16_t& u : units) u = static_cast<char16_t>(u ^ mask);
    return FromUnits(units);
}

// Needs the screen size to be known already, since the stored answer is not refreshed when the
// size changes later.
void Utility::Initialize() {
    _isOldIphone = IsOlderIphone();
    _isIphoneX = IsiPhoneX();
}

// Width and height are compared in this order, so the same screen held sideways does not match.
bool Utility::IsiPhoneX() { return eng::Application::Width() == 1125 && eng::Application::Height() == 2436; }

// Does not depend on orientation: 1125 x 2436 and 2436 x 1125 both give about 0.46.
float Utility::ScreenRatio() {
    float w = static_cast<float>(eng::Application::Width()), h = static_cast<float>(eng::Application::Height());
    if (w <= 0 || h <= 0) return 1;
    return std::min(w, h) / std::max(w, h);
}

// Unlike ScreenRatio this changes with orientation: 1125 x 2436 gives about 2.17, and turned
// sideways about 0.46.
float Utility::DeviceAspectRatio() {
    int w = eng::Application::Width();
    return w > 0 ? static_cast<float>(eng::Application::Height()) / static_cast<float>(w) : 0;
}
