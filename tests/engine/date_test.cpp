/*
 * Checks calendar arithmetic, time zone conversion, the binary and ISO forms of dates, the
 * splitting of time spans, and JSON parsing. The tests need no engine, so they use plain TEST
 * without the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/json.h"
#include "engine/time/date.h"

namespace {

TEST(DateTimeTest, PartsAndCalendar) {
    auto d = eng::DateTime::FromParts(2028, 2, 29, 23, 59, 58, eng::DateKind::Utc);
    EXPECT_EQ(d.Year(), 2028);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    // Days count from Sunday as 0.
    EXPECT_EQ(d.DayOfWeek(), 2);  // a Tuesday
    // Two seconds after 23:59:58 is midnight on 1 March.
    EXPECT_EQ(d.AddSeconds(2).Month(), 3);
    EXPECT_EQ(d.AddMonths(12).Day(), 28);  // clamped: 2029 has no 29 February
    EXPECT_THROW(eng::DateTime::FromParts(2027, 2, 29), std::out_of_range);
    EXPECT_EQ(eng::DateTime::DaysInMonth(2027, 2), 28);
}

TEST(DateTimeTest, BinaryFormKeepsKindAndMoment) {
    // The zone is state of the whole process and tzset makes the C library read it again, so both
    // steps are repeated at the end to drop it.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    auto utc = eng::DateTime::FromParts(2027, 3, 28, 0, 30, 0, eng::DateKind::Utc);  // the night of the change
    for (auto d : {utc, utc.ToLocalTime(), eng::DateTime::FromParts(2027, 1, 1)}) {
        auto back = eng::DateTime::FromBinary(d.ToBinary());
        EXPECT_EQ(back.Kind(), d.Kind());
        EXPECT_EQ(back.Ticks(), d.Ticks());
    }
    // Across the daylight-saving change the local offset moves from +1 to +2.
    EXPECT_EQ(utc.ToLocalTime().Hour(), 1);
    // Berlin changes at 01:00 UTC that night: 00:30 UTC is 01:30 local, while 02:30 UTC is already
    // 04:30.
    EXPECT_EQ(utc.AddHours(2).ToLocalTime().Hour(), 4);
    EXPECT_EQ(utc.AddHours(2).ToLocalTime().ToUniversalTime().Ticks(), utc.AddHours(2).Ticks());
    unsetenv("TZ");
    tzset();
}

TEST(DateTimeTest, IsoTextAndSpans) {
    auto d = eng::DateTime::ParseIso("2027-03-10T09:00:00Z");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ToIso(), "2027-03-10T09:00:00Z");
    EXPECT_FALSE(eng::DateTime::ParseIso("2027-02-30"));
    EXPECT_FALSE(eng::DateTime::ParseIso("tomorrow"));
    // 93784.9 s is 86400 + 7200 + 180 + 4.9: one day, two hours, three minutes and 4.9 seconds.
    auto span = eng::TimeSpan::FromSeconds(93784.9);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);  // truncated, never rounded up
}

TEST(JsonTest, RoundTripKeepsOrderAndReportsPlace) {
    auto j = eng::Json::Parse(R"({"b": 1, "a": [true, null, "x\u00e9"], "c": {"d": 2.5}})");
    EXPECT_EQ(j.AsObject().front().first, "b");
    EXPECT_EQ(eng::Json::Parse(j.Dump()), j);
    EXPECT_EQ(j["c"]["d"].AsNumber(), 2.5);
    EXPECT_TRUE(j["missing"].IsNull());
    try {
        // The value is missing before the comma, which stands on the second line.
        eng::Json::Parse("{\n  \"a\": ,\n}");
        FAIL();
    } catch (const eng::JsonError& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("line 2"));
    }
}

}  // namespace
