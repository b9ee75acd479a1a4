#include "meta/live_ops/mini_live_ops_schedule.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "kit/util/utility.h"

namespace {

constexpr double kDay = 86400;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

bool MiniLiveOpsSchedule::IsWeekly(const MiniLiveOpsEventModel& event) {
    std::string_view text = Trimmed(event.EventStartDay);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(std::numeric_limits<int32_t>::max()) + 1) return false;
    }
    return negative || value <= std::numeric_limits<int32_t>::max();
}

int MiniLiveOpsSchedule::GetMonthStartDay(eng::DateTime day) {
    return eng::DateTime::FromParts(day.Year(), day.Month(), 1).DayOfWeek();
}

eng::DateTime MiniLiveOpsSchedule::GetEventStartDate(const MiniLiveOpsEventModel& event, eng::DateTime day) {
    const eng::DateTime today = day.Date();
    const int w = GetMonthStartDay(today);
    // The week's row of the month calendar that holds today; its first cell is this week's Sunday.
    const int row = static_cast<int>(std::ceil(static_cast<float>(today.Day() + w) / 7.0f));
    const eng::DateTime first = eng::DateTime::FromParts(today.Year(), today.Month(), 1, 0, 0, 0, today.Kind());
    return first.AddDays(7 * row - 7 - w + Utility::ToInt(event.EventStartDay));
}

std::optional<eng::DateTime> MiniLiveOpsSchedule::GetSpecialEventStartDateTime(const MiniLiveOpsEventModel& event,
                                                                               eng::DateTime day) {
    const std::string_view text = event.EventStartDay;
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    try {
        const int month = Utility::ToInt(text.substr(0, dash));
        const int date = Utility::ToInt(text.substr(dash + 1));
        return eng::DateTime::FromParts(day.Year(), month, date, 0, 0, 0, day.Kind());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<eng::DateTime> MiniLiveOpsSchedule::GetStartDate(const MiniLiveOpsEventModel& event, eng::DateTime day) {
    if (IsWeekly(event)) return GetEventStartDate(event, day);
    return GetSpecialEventStartDateTime(event, day);
}

bool MiniLiveOpsSchedule::RunsOn(const MiniLiveOpsEventModel& event, eng::DateTime day) {
    const std::optional<eng::DateTime> start = GetStartDate(event, day);
    if (!start) return false;
    const int k = WholeDays(*start, day);
    return k >= 0 && k < event.EventDuration / kDay;
}

int MiniLiveOpsSchedule::ActiveSpecialIndex(const std::vector<MiniLiveOpsEventModel>& specials, eng::DateTime day) {
    for (size_t i = 0; i < specials.size(); ++i)
        if (RunsOn(specials[i], day)) return static_cast<int>(i);
    return -1;
}

eng::DateTime MiniLiveOpsSchedule::GetEventEndTime(const MiniLiveOpsEventModel& event,
                                                   const std::vector<MiniLiveOpsEventModel>& specials,
                                                   eng::DateTime reference) {
    const std::optional<eng::DateTime> start = GetStartDate(event, reference);
    if (!start) return reference;  // a date that does not exist this year never runs
    // Counted on the local calendar, so that the end is a true midnight whatever the clock's offset does between.
    if (!IsWeekly(event)) return start->AddSeconds(event.EventDuration);
    // A weekly row counts whole days: it ends at the midnight after its last day, and lasts a day at least.
    const eng::DateTime end = start->AddSeconds(event.EventDuration).Date();
    const double duration = std::max((end - *start).TotalSeconds(), kDay);
    return start->AddSeconds(duration - GetSpecialShortening(*start, end, specials, reference));
}

double MiniLiveOpsSchedule::GetSpecialShortening(eng::DateTime start, eng::DateTime end,
                                                 const std::vector<MiniLiveOpsEventModel>& specials,
                                                 eng::DateTime reference) {
    // Only one dated row is looked at: the first in table order that begins before the weekly row's end, or the
    // last row when none does. A table in reverse order of the calendar thus finds the latest one.
    std::optional<eng::DateTime> next;
    for (const MiniLiveOpsEventModel& special : specials) {
        std::optional<eng::DateTime> begins = GetSpecialEventStartDateTime(special, reference);
        if (begins && *begins < end) {
            next = begins;
            break;
        }
    }
    for (auto it = specials.rbegin(); !next && it != specials.rend(); ++it)
        next = GetSpecialEventStartDateTime(*it, reference);
    // Only a dated event still to come cuts the weekly one short: a weekly event that takes over after a dated one
    // of the same week runs on to the week's end.
    if (!next || !(start < *next && reference < *next && *next < end)) return 0;
    return WholeDays(*next, end) * kDay;
}

double MiniLiveOpsSchedule::SecondsBetween(eng::DateTime from, eng::DateTime to) {
    return (to.ToUniversalTime() - from.ToUniversalTime()).TotalSeconds();
}

int MiniLiveOpsSchedule::WholeDays(eng::DateTime from, eng::DateTime to) {
    return static_cast<int>((to.Date() - from.Date()).Ticks() / eng::TimeSpan::kTicksPerDay);
}
