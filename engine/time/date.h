#pragma once
// Calendar dates and time spans, in 100-nanosecond ticks since 0001-01-01 (so that saved dates keep
// their 64-bit integer form), and the wall clock, which the driver can set and move.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class TimeSpan {
  public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    static TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<int64_t>(s * kTicksPerSecond)); }
    static TimeSpan FromMinutes(double m) { return FromSeconds(m * 60); }
    static TimeSpan FromHours(double h) { return FromSeconds(h * 3600); }
    static TimeSpan FromDays(double d) { return FromSeconds(d * 86400); }
    static TimeSpan Hms(int hours, int minutes, int seconds) {
        return FromSeconds(hours * 3600.0 + minutes * 60 + seconds);
    }

    int64_t Ticks() const { return _ticks; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }
    double TotalMilliseconds() const { return TotalSeconds() * 1000; }
    // The whole-unit parts, truncated towards zero: 1 day 02:03:04 has Days 1, Hours 2, Minutes 3, Seconds 4.
    int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(_ticks / (kTicksPerSecond * 3600) % 24); }
    int Minutes() const { return static_cast<int>(_ticks / (kTicksPerSecond * 60) % 60); }
    int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan o) const { return TimeSpan(_ticks + o._ticks); }
    TimeSpan operator-(TimeSpan o) const { return TimeSpan(_ticks - o._ticks); }
    TimeSpan operator-() const { return TimeSpan(-_ticks); }
    auto operator<=>(const TimeSpan&) const = default;

  private:
    int64_t _ticks = 0;
};

enum class DateKind { Unspecified, Utc, Local };

class DateTime {
  public:
    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateKind kind) : _ticks(ticks), _kind(kind) {}
    // A date from its parts; throws std::out_of_range for a day that does not exist.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateKind kind = DateKind::Unspecified);
    static constexpr DateTime MinValue() { return {}; }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return _ticks; }
    DateKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / (TimeSpan::kTicksPerSecond * 3600) % 24); }
    int Minute() const { return static_cast<int>(_ticks / (TimeSpan::kTicksPerSecond * 60) % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / 10'000 % 1000); }
    // 0 = Sunday .. 6 = Saturday.
    int DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::kTicksPerDay + 1) % 7); }
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const { return {_ticks - _ticks % TimeSpan::kTicksPerDay, _kind}; }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

    DateTime Add(TimeSpan span) const { return {_ticks + span.Ticks(), _kind}; }
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
    DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
    DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
    DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }
    // Same day number in a later month, clamped to that month's last day.
    DateTime AddMonths(int months) const;
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(_ticks - o._ticks); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    bool operator==(const DateTime& o) const { return _ticks == o._ticks; }
    auto operator<=>(const DateTime& o) const { return _ticks <=> o._ticks; }

    // Conversions through the device's time zone (local kinds are turned to UTC and back).
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // The 64-bit integer form that saves the kind with the ticks, and its inverse.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t data);

    // "2027-03-10T09:00:00" (a trailing "Z" for UTC) and its parser, which also takes a date alone.
    std::string ToIso() const;
    static std::optional<DateTime> ParseIso(std::string_view text);

  private:
    int64_t _ticks = 0;
    DateKind _kind = DateKind::Unspecified;
};

// The wall clock. Normally the system's; the driver can pin it to a moment that then advances with
// frame time, and either may be moved with Skip.
class Clock {
  public:
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    // From now on the clock starts at `utc` and advances only through Advance.
    static void UseVirtual(DateTime utc);
    static void UseSystem();
    static bool IsVirtual();
    static void Advance(double seconds);
    // Moves the wall clock by `seconds` (negative moves it back).
    static void Skip(double seconds);
    // Seconds east of UTC at a given UTC moment, from the device's time zone.
    static int64_t UtcOffsetSeconds(DateTime utc);
};

}  // namespace eng
