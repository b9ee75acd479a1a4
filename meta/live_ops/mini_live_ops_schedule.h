#pragma once
// The calendar of the collection events, on the device's local dates. A weekly row names the day after this
// week's Sunday on which it begins (0 is Sunday); a dated row names a month and day of this year ("12-25"). A row
// runs on its start date and the following days that its duration covers; a weekly row counts whole days only
// and ends early when a dated event begins inside it. Every answer is worked out for a given local moment, so
// the same row gives the same end whenever it is asked about, and that end is a true local midnight also across
// a change of daylight-saving time.
#include <optional>
#include <vector>

#include "engine/time/date.h"
#include "kit/game/meta_records.h"

class MiniLiveOpsSchedule {
  public:
    MiniLiveOpsSchedule() = delete;

    // Whether the row is weekly: its start day reads as a whole 32-bit decimal number (blanks around it and a
    // leading sign allowed). Any other row is dated.
    static bool IsWeekly(const MiniLiveOpsEventModel& event);
    // The day of the week of the first of `day`'s month, Sunday 0 to Saturday 6.
    static int GetMonthStartDay(eng::DateTime day);
    // The start date of a weekly row in the week of `day`: its start day counted from that week's Sunday.
    static eng::DateTime GetEventStartDate(const MiniLiveOpsEventModel& event, eng::DateTime day);
    // The start date of a dated row in the year of `day`; none when that date does not exist in that year
    // (a 29 February) or the text is no date.
    static std::optional<eng::DateTime> GetSpecialEventStartDateTime(const MiniLiveOpsEventModel& event,
                                                                     eng::DateTime day);
    // The start date of either kind of row, as of `day`.
    static std::optional<eng::DateTime> GetStartDate(const MiniLiveOpsEventModel& event, eng::DateTime day);
    // Whether the row runs on `day`'s date.
    static bool RunsOn(const MiniLiveOpsEventModel& event, eng::DateTime day);
    // The first dated row in table order that runs on `day`, or -1.
    static int ActiveSpecialIndex(const std::vector<MiniLiveOpsEventModel>& specials, eng::DateTime day);
    // The local moment at which `event` ends, worked out for the week or year of `reference`: a weekly row at the
    // midnight after its last whole day, or at the start of the dated event that the special table's rule finds
    // inside it; a dated row its duration after its start.
    static eng::DateTime GetEventEndTime(const MiniLiveOpsEventModel& event,
                                         const std::vector<MiniLiveOpsEventModel>& specials, eng::DateTime reference);
    // Real seconds from `from` to `to`, both local moments, across any change of the clock's offset.
    static double SecondsBetween(eng::DateTime from, eng::DateTime to);

  private:
    static int WholeDays(eng::DateTime from, eng::DateTime to);
    static double GetSpecialShortening(eng::DateTime start, eng::DateTime end,
                                       const std::vector<MiniLiveOpsEventModel>& specials, eng::DateTime reference);
};
