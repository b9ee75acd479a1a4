// The collection events' calendar: which rows are weekly, when a row starts and on which days it runs, and the
// true local moment at which it ends, across month and year ends, daylight-saving changes and dated events.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "meta/live_ops/mini_live_ops_schedule.h"
#include "tests/engine/scoped_zone.h"

namespace {

using S = MiniLiveOpsSchedule;

constexpr int kDay = 86400;
// Central European time with its summer time: forward on the last Sunday of March, back on the last of October.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

eng::DateTime Local(int y, int mo, int d, int h = 0, int mi = 0) {
    return eng::DateTime::FromParts(y, mo, d, h, mi, 0, eng::DateKind::Local);
}

MiniLiveOpsEventModel Row(std::string startDay, int duration) {
    MiniLiveOpsEventModel row;
    row.EventStartDay = std::move(startDay);
    row.EventDuration = duration;
    row.MiniLiveOpsSubEventModel = {{10, 5, 50}};
    return row;
}

TEST(LiveOpsSchedule, AStartDayThatReadsAsAWholeNumberMakesAWeeklyRow) {
    const struct {
        const char* text;
        bool weekly;
    } cases[] = {{"0", true},      {" 3 ", true},        {"+2", true},          {"-1", true},
                 {"12-25", false}, {"", false},          {"x", false},          {"3.5", false},
                 {"2-29", false},  {"2147483647", true}, {"2147483648", false}, {"-2147483648", true}};
    for (const auto& c : cases) EXPECT_EQ(S::IsWeekly(Row(c.text, kDay)), c.weekly) << "'" << c.text << "'";
}

TEST(LiveOpsSchedule, AWeeklyRowStartsItsDaysAfterThisWeeksSundayAcrossMonthAndYearEnds) {
    // September 2027 begins on a Wednesday.
    EXPECT_EQ(S::GetMonthStartDay(Local(2027, 9, 2)), 3);
    EXPECT_EQ(S::GetEventStartDate(Row("0", 7 * kDay), Local(2027, 9, 2, 15)), Local(2027, 8, 29));
    EXPECT_EQ(S::GetEventStartDate(Row("4", 7 * kDay), Local(2027, 9, 2, 15)), Local(2027, 9, 2));
    EXPECT_EQ(S::GetEventStartDate(Row("0", 7 * kDay), Local(2027, 3, 2)), Local(2027, 2, 28));
    EXPECT_EQ(S::GetEventStartDate(Row("0", 7 * kDay), Local(2028, 1, 1, 23, 59)), Local(2027, 12, 26));
    EXPECT_EQ(S::GetEventStartDate(Row("0", 7 * kDay), Local(2028, 1, 2)), Local(2028, 1, 2));
    EXPECT_EQ(S::GetEventStartDate(Row("8", 7 * kDay), Local(2027, 3, 10)), Local(2027, 3, 15));
}

TEST(LiveOpsSchedule, ARowRunsOnTheDaysItsDurationTouches) {
    const struct {
        const char* name;
        MiniLiveOpsEventModel row;
        eng::DateTime day;
        bool runs;
    } cases[] = {
        {"a week from Sunday, on Saturday night", Row("0", 7 * kDay), Local(2027, 3, 13, 23, 59), true},
        {"a Wednesday row on the Monday before", Row("3", 2 * kDay), Local(2027, 3, 8, 12), false},
        {"a Wednesday row on its Thursday", Row("3", 2 * kDay), Local(2027, 3, 11), true},
        {"a Wednesday row on its Friday", Row("3", 2 * kDay), Local(2027, 3, 12), false},
        {"a day and a half covers two days", Row("3", kDay * 3 / 2), Local(2027, 3, 11, 20), true},
        {"no duration, no day", Row("3", 0), Local(2027, 3, 10, 12), false},
        {"Christmas Day", Row("12-25", 2 * kDay), Local(2027, 12, 25, 8), true},
        {"the day after", Row("12-25", 2 * kDay), Local(2027, 12, 26, 23), true},
        {"Christmas Eve", Row("12-25", 2 * kDay), Local(2027, 12, 24, 23), false},
        {"two days later", Row("12-25", 2 * kDay), Local(2027, 12, 27), false},
        {"29 February of a leap year", Row("2-29", kDay), Local(2028, 2, 29, 9), true},
        {"no 29 February this year", Row("2-29", 2 * kDay), Local(2027, 3, 1, 9), false},
        {"no such month", Row("13-1", kDay), Local(2027, 1, 1), false},
    };
    for (const auto& c : cases) EXPECT_EQ(S::RunsOn(c.row, c.day), c.runs) << c.name;
    EXPECT_FALSE(S::GetSpecialEventStartDateTime(Row("2-29", kDay), Local(2027, 6, 1)).has_value());
}

TEST(LiveOpsSchedule, AWeeklyRowEndsAtTheMidnightAfterItsLastWholeDay) {
    const std::vector<MiniLiveOpsEventModel> none;
    const eng::DateTime wednesday = Local(2027, 3, 10, 10);
    const eng::DateTime end = S::GetEventEndTime(Row("0", 7 * kDay), none, wednesday);
    EXPECT_EQ(end, Local(2027, 3, 14));
    EXPECT_DOUBLE_EQ(S::SecondsBetween(wednesday, end), 3 * kDay + 14 * 3600);
    // Part days are dropped, and a row lasts a day at least.
    EXPECT_EQ(S::GetEventEndTime(Row("3", kDay * 3 / 2), none, wednesday), Local(2027, 3, 11));
    EXPECT_EQ(S::GetEventEndTime(Row("3", 600), none, wednesday), Local(2027, 3, 11));
    // The week of a year's end runs into the new year; a dated row runs its seconds from its start.
    EXPECT_EQ(S::GetEventEndTime(Row("0", 7 * kDay), none, Local(2027, 12, 30, 20)), Local(2028, 1, 2));
    EXPECT_EQ(S::GetEventEndTime(Row("12-25", 2 * kDay), none, Local(2027, 12, 26, 9)), Local(2027, 12, 27));
    EXPECT_EQ(S::GetEventEndTime(Row("12-25", kDay * 3 / 2), none, Local(2027, 12, 25)), Local(2027, 12, 26, 12));
}

TEST(LiveOpsSchedule, TheEndIsATrueMidnightAcrossADaylightSavingChange) {
    test::ScopedZone zone(kCentralEurope);
    const std::vector<MiniLiveOpsEventModel> none;
    // Started just before the clocks go forward on 28 March: the week has an hour less.
    const eng::DateTime spring = Local(2027, 3, 28, 1);
    const eng::DateTime springEnd = S::GetEventEndTime(Row("0", 7 * kDay), none, spring);
    EXPECT_EQ(springEnd, Local(2027, 4, 4));
    EXPECT_DOUBLE_EQ(S::SecondsBetween(spring, springEnd), 6 * kDay + 22 * 3600);
    EXPECT_EQ(springEnd.ToUniversalTime(), eng::DateTime::FromParts(2027, 4, 3, 22, 0, 0, eng::DateKind::Utc));
    // Started just before they go back on 31 October: an hour more.
    const eng::DateTime autumn = Local(2027, 10, 31, 1);
    const eng::DateTime autumnEnd = S::GetEventEndTime(Row("0", 7 * kDay), none, autumn);
    EXPECT_DOUBLE_EQ(S::SecondsBetween(autumn, autumnEnd), 7 * kDay);
    EXPECT_EQ(autumnEnd.ToUniversalTime(), eng::DateTime::FromParts(2027, 11, 6, 23, 0, 0, eng::DateKind::Utc));
}

TEST(LiveOpsSchedule, ADatedEventStillToComeCutsTheWeeklyOneShort) {
    const MiniLiveOpsEventModel week = Row("0", 7 * kDay);
    const eng::DateTime sunday = Local(2027, 12, 19, 10);  // Christmas's row begins on Thursday the 23rd
    const std::vector<MiniLiveOpsEventModel> christmas{Row("12-23", 4 * kDay)};
    EXPECT_EQ(S::GetEventEndTime(week, christmas, sunday), Local(2027, 12, 23));
    // Only the first row that begins before the week's end is looked at: a later one inside the week is not.
    const std::vector<MiniLiveOpsEventModel> twoRows{Row("12-24", kDay), Row("12-21", kDay)};
    EXPECT_EQ(S::GetEventEndTime(week, twoRows, sunday), Local(2027, 12, 24));
    // With none before the end, the last row decides; one after the week changes nothing.
    const std::vector<MiniLiveOpsEventModel> later{Row("12-31", kDay), Row("12-28", kDay)};
    EXPECT_EQ(S::GetEventEndTime(week, later, sunday), Local(2027, 12, 26));
    // A weekly event that takes over after the dated one of its week runs on to the week's end.
    const eng::DateTime afterwards = Local(2027, 12, 24, 0, 1);
    EXPECT_EQ(S::GetEventEndTime(week, christmas, afterwards), Local(2027, 12, 26));
    // A dated row that does not exist this year is passed over.
    const std::vector<MiniLiveOpsEventModel> leap{Row("2-29", kDay), Row("12-22", kDay)};
    EXPECT_EQ(S::GetEventEndTime(week, leap, sunday), Local(2027, 12, 22));
    EXPECT_EQ(S::ActiveSpecialIndex({Row("2-29", 2 * kDay), Row("3-1", kDay)}, Local(2027, 3, 1, 8)), 1);
}

}  // namespace
