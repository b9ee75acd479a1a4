/*
 * Converts between tick counts and calendar dates, moves dates between local time and UTC, saves
 * and parses them, and provides the wall clock. Dates are stored as ticks, and calendar fields are
 * worked out on each call through a pair of day-number conversions that undo each other. The
 * clock's state is shared by the whole process: a base, either the system time or a virtual time,
 * plus a skip that is added on every read.
 */
#include "engine/time/date.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace eng {

namespace {
constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 719162;

// Civil date from days since 1970-01-01 (H. Hinnant's algorithm).
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    // Counts days from 0000-03-01 instead. Starting years in March puts the leap day last, so
    // month lengths follow one formula. For z = 0 this gives era 4, year of era 369 and day of
    // year 306, which is 1 January 1970.
    z += 719468;
    // Eras are 400 years, or 146097 days; the adjustment makes the division round down for
    // negative values.
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t yy = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, so the calendar year is one
    // higher.
    y = static_cast<int>(yy + (m <= 2));
}

int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool useVirtual = false;
double virtualSeconds = 0;  // virtual UTC, seconds since the epoch
// Added to either time source; switching the source resets it to 0.
double skipSeconds = 0;

double SystemSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

DateTime FromUnixSeconds(double s, DateKind kind) {
    return {static_cast<int64_t>(s * kTicksPerSecond) + kUnixEpochDays * kTicksPerDay, kind};
}
}  // namespace

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // FromParts relies on this check to reject a bad month.
    if (month < 1 || month > 12) throw std::out_of_range("month " + std::to_string(month));
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, DateKind kind) {
    if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("no such date");
    int64_t days = DaysFromCivil(year, month, day) + kUnixEpochDays;
    return {days * kTicksPerDay + (hour * 3600LL + minute * 60 + second) * kTicksPerSecond, kind};
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(_ticks / kTicksPerDay - kUnixEpochDays, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(_ticks / kTicksPerDay - kUnixEpochDays, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(_ticks / kTicksPerDay - kUnixEpochDays, y, m, d);
    return d;
}
int DateTime::DayOfYear() const {
    int64_t days = _ticks / kTicksPerDay - kUnixEpochDays;
    // Counted from 1, so 1 January gives 1.
    return static_cast<int>(days - DaysFromCivil(Year(), 1, 1)) + 1;
}

DateTime DateTime::AddMonths(int months) const {
    int y = Year(), m = Month(), d = Day();
    // Months are counted from year 0 so that division carries the year. 31 January 2027 plus one
    // month gives 24325, which is year 2027, month 2, and the day is clamped to 28.
    int total = y * 12 + (m - 1) + months;
    int ny = total / 12, nm = total % 12 + 1;
    int nd = std::min(d, DaysInMonth(ny, nm));
    // The time of day is added back as ticks, which keeps fractions of a second. A result outside
    // years 1 to 9999 throws.
    return FromParts(ny, nm, nd, 0, 0, 0, _kind).Add(TimeOfDay());
}

int64_t Clock::UtcOffsetSeconds(DateTime utc) {
    std::time_t t = static_cast<std::time_t>((utc.Ticks() - kUnixEpochDays * kTicksPerDay) / kTicksPerSecond);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

DateTime DateTime::ToUniversalTime() const {
    // An unspecified kind is treated as local time here, whereas ToLocalTime treats it as UTC.
    if (_kind == DateKind::Utc) return *this;
    // The offset at the local moment: look it up at the naive UTC guess, then correct once for a DST edge.
    DateTime guess(_ticks, DateKind::Utc);
    int64_t offset = Clock::UtcOffsetSeconds(guess);
    DateTime utc(_ticks - offset * kTicksPerSecond, DateKind::Utc);
    int64_t offset2 = Clock::UtcOffsetSeconds(utc);
    // Take a zone going from +1 h to +2 h at 01:00 UTC. Local 01:30 is first looked up as 01:30
    // UTC and gets +2 h, giving 23:30 the day before; the offset there is +1 h, so the result
    // becomes 00:30 UTC.
    if (offset2 != offset) utc = DateTime(_ticks - offset2 * kTicksPerSecond, DateKind::Utc);
    return utc;
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateKind::Local) return *this;
    int64_t offset = Clock::UtcOffsetSeconds(DateTime(_ticks, DateKind::Utc));
    return {_ticks + offset * kTicksPerSecond, DateKind::Local};
}

int64_t DateTime::ToBinary() const {
    switch (_kind) {
        case DateKind::Utc:
            // Ticks up to year 9999 stay below bit 62, which leaves the top two bits free for the
            // kind.
            return _ticks | 0x4000000000000000LL;
        case DateKind::Local: {
            // A local date keeps its moment: stored as UTC ticks with the local flag.
            int64_t utc = ToUniversalTime().Ticks();
            return static_cast<int64_t>(static_cast<uint64_t>(utc) | 0x8000000000000000ULL);
        }
        default:
            return _ticks;
    }
}

DateTime DateTime::FromBinary(int64_t data) {
    uint64_t u = static_cast<uint64_t>(data);
    int64_t ticks = static_cast<int64_t>(u & 0x3FFFFFFFFFFFFFFFULL);
    // The local flag is tested first, and the moment is shown in the time zone of the device that
    // reads it, which may differ from the one that saved it.
    if (u & 0x8000000000000000ULL) return DateTime(ticks, DateKind::Utc).ToLocalTime();
    if (u & 0x4000000000000000ULL) return {ticks, DateKind::Utc};
    return {ticks, DateKind::Unspecified};
}

std::string DateTime::ToIso() const {
    char buf[40];
    // Fractions of a second are dropped, and a local date gets no suffix, so it parses back as
    // unspecified.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%s", Year(), Month(), Day(), Hour(), Minute(),
                  Second(), _kind == DateKind::Utc ? "Z" : "");
    return buf;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Copied because sscanf needs a terminated string and the 'Z' is cut off.
    std::string t(text);
    DateKind kind = DateKind::Unspecified;
    if (!t.empty() && (t.back() == 'Z' || t.back() == 'z')) {
        kind = DateKind::Utc;
        t.pop_back();
    }
    int n = std::sscanf(t.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s);
    // Accepts a date alone, a time without seconds or a full time; an hour without minutes gives 4
    // fields and is refused.
    if (n != 3 && n != 5 && n != 6) return std::nullopt;
    try {
        return FromParts(y, mo, d, h, mi, s, kind);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

DateTime Clock::UtcNow() {
    return FromUnixSeconds((useVirtual ? virtualSeconds : SystemSeconds()) + skipSeconds, DateKind::Utc);
}

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

void Clock::UseVirtual(DateTime utc) {
    useVirtual = true;
    virtualSeconds = static_cast<double>(utc.Ticks() - kUnixEpochDays * kTicksPerDay) / kTicksPerSecond;
    skipSeconds = 0;
}

void Clock::UseSystem() {
    useVirtual = false;
    skipSeconds = 0;
}

bool Clock::IsVirtual() { return useVirtual; }

void Clock::Advance(double seconds) {
    // Has no effect while the system clock is in use; Skip works with both.
    if (useVirtual) virtualSeconds += seconds;
}

void Clock::Skip(double seconds) { skipSeconds += seconds; }

}  // namespace eng
