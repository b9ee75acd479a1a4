/*
 * Pins the results of the kit's helpers for cell parsing, duration texts, curve points, text
 * scrambling, dictionaries, random picks and point sets. The tests call static functions with
 * literal input and compare what comes back or which exception is thrown. The generator is shared
 * state, so the tests that draw from it seed it first and see the same sequence on each run. The
 * device test alone uses the engine fixture, because its answers depend on the window size it
 * sets.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/reflect.h"
#include "kit/util/extensions.h"
#include "kit/util/utility.h"
#include "kit/util/value_range.h"
#include "tests/engine/fixture.h"

namespace {

// An empty cell and a lone "-" both read as zero, and white space around a number is skipped.
// Whole-number parsers accept a fraction and cut it towards zero, so "3.99" gives 3 and "-3.99"
// gives -3, not -4.
TEST(UtilityTest, CellParsersReadTheInvariantFormat) {
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
    };
    const Case cases[] = {
        {"", 0, 0},           {"-", 0, 0},        {" 7", 7, 7},
        {"3.7", 3, 3.7f},     {"3.99", 3, 3.99f}, {"-3.99", -3, -3.99f},
        {"12.9 ", 12, 12.9f}, {"+4", 4, 4},       {"\t42\n", 42, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utility::ToInt(c.text), c.asInt);
        EXPECT_EQ(Utility::ToLong(c.text), c.asInt);
        EXPECT_FLOAT_EQ(Utility::ToFloat(c.text), c.asFloat);
        // asFloat is widened to double here and brings its rounding along: 12.9f is about 4e-7
        // below 12.9, so an exact comparison would fail.
        EXPECT_NEAR(Utility::ToDouble(c.text), c.asFloat, 1e-6);
    }
    EXPECT_FLOAT_EQ(Utility::ToFloat("1e2"), 100);
    // Five billion lies above the 32-bit maximum of 2147483647, so this holds only while ToLong
    // parses and returns 64 bits.
    EXPECT_EQ(Utility::ToLong("5000000000"), 5000000000LL);

    // Garbage, a comma as decimal separator, a bare point and a blank cell are not numbers.
    for (const char* bad : {"abc", "12abc", "1,5", ".5", "  ", "- 1", "+-3", "3 4"}) {
        SCOPED_TRACE(bad);
        // The whole cell must be a number. "12abc" throws, where std::stoi would stop at the
        // letters and return 12.
        EXPECT_THROW(Utility::ToInt(bad), std::invalid_argument);
    }
    for (const char* bad : {"abc", "1,5", "2.5x", " "}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Utility::ToFloat(bad), std::invalid_argument);
    }
    // Well-formed numbers that don't fit throw a different type than garbage does: 3000000000
    // exceeds a 32-bit int and 1e60 exceeds the float maximum of about 3.4e38.
    EXPECT_THROW(Utility::ToInt("3000000000"), std::out_of_range);
    EXPECT_THROW(Utility::ToFloat("1e60"), std::out_of_range);
}

TEST(UtilityTest, ListsAndVectorsSplitTheirCells) {
    // The empty piece between two separators is kept, so the pieces after it keep their positions.
    EXPECT_EQ(Utility::ToListString("a;;b"), (std::vector<std::string>{"a", "", "b"}));
    // An empty cell gives a list with no elements, not a list holding one empty string.
    EXPECT_TRUE(Utility::ToListString("").empty());
    EXPECT_TRUE(Utility::ToListString("-").empty());
    EXPECT_EQ(Utility::ToListString("x"), (std::vector<std::string>{"x"}));

    EXPECT_EQ(Utility::ToVector3("(1:2:3)"), eng::Vector3(1, 2, 3));
    EXPECT_EQ(Utility::ToVector3("1:2.5:-3"), eng::Vector3(1, 2.5f, -3));
    EXPECT_EQ(Utility::ToVector3("-"), eng::Vector3(0));
    EXPECT_EQ(Utility::ToVector3("(1:2:)"), eng::Vector3(1, 2, 0));  // an empty piece reads as zero
    // Two pieces are too few and throw, while "(1:2:)" above passes because its second colon opens
    // a third, empty piece.
    EXPECT_THROW(Utility::ToVector3("1:2"), std::out_of_range);
    EXPECT_THROW(Utility::ToVector3("(1:x:3)"), std::invalid_argument);
}

TEST(UtilityTest, DurationTexts) {
    struct Case {
        // A plain function pointer lets one table mix the formatters. Each must keep exactly this
        // signature, since even an added default argument changes the pointer's type.
        std::string (*format)(int);
        int seconds;
        const char* text;
    };
    // Units above the largest one shown are either carried or dropped. 6000 s stays "100:00"
    // because minutes don't roll over, while 3725 s (1 h 2 min 5 s) loses its hour as "02m 05s".
    // GetTimeInDaysFormat changes form at 3600 s and at 90000 s, so a span of 24 to 25 hours still
    // reads in hours: 89999 gives "24h 59m" and 90000 gives "1d 1h".
    const Case cases[] = {
        {Utility::ConvertToTimeFormat, 754, "12:34"},
        {Utility::ConvertToTimeFormat, 6000, "100:00"},
        {Utility::ConvertToTimeFormat, 59, "00:59"},
        {Utility::ConvertToTimeFormat, 0, "00:00"},
        {Utility::ConvertToHoursFormat, 3725, "01:02:05"},
        {Utility::ConvertToHoursFormat, 100 * 3600 + 61, "100:01:01"},
        {Utility::ConvertToHoursAndMinutesFormat, 3725, "01h 02m"},
        {Utility::ConvertToMinutesAndSecondsFormat, 125, "02m 05s"},
        {Utility::ConvertToMinutesAndSecondsFormat, 3725, "02m 05s"},
        {Utility::ConvertToDaysFormat, 97200, "1d 3h"},
        {Utility::ConvertToSecondsFormat, 125, "05"},
        {Utility::GetTimeInDaysFormat, 89999, "24h 59m"},
        {Utility::GetTimeInDaysFormat, 90000, "1d 1h"},
        {Utility::GetTimeInDaysFormat, 3600, "01h 00m"},
        {Utility::GetTimeInDaysFormat, 3599, "59m 59s"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.format(c.seconds), c.text) << c.seconds;

    // Whole days are dropped from a span.
    EXPECT_EQ(Utility::ConvertToString(eng::TimeSpan::FromDays(2) + eng::TimeSpan::Hms(3, 4, 5)), "03:04:05");
}

// Index 0 is the start and index 10 is t = 0.5, which fits steps of 1/20 with the last of the
// twenty points at t = 0.95. A caller that needs the end itself has to add it.
TEST(UtilityTest, TrajectoryHoldsTwentyPointsShortOfTheEnd) {
    eng::Vector3 spawn(1, 2, 3), spawnControl(4, 8, 3), end(10, 0, -2), endControl(9, 5, 0);
    auto points = Utility::CalculateTrajectoryPoints(spawn, spawnControl, end, endControl);
    ASSERT_EQ(points.size(), 20u);
    EXPECT_EQ(points.front(), spawn);
    for (const eng::Vector3& p : points) EXPECT_NE(p, end);
    // The end control point pulls the second half: at t = 0.5 the point is the mean of the four, weighted 1:3:3:1.
    eng::Vector3 half = (spawn + 3.0f * spawnControl + 3.0f * endControl + end) / 8.0f;
    // With these inputs half is (6.25, 5.125, 1.25); its x, for example, is (1 + 3*4 + 3*9 + 10) /
    // 8. The tolerance covers float rounding along the curve.
    EXPECT_NEAR(glm::length(points[10] - half), 0, 1e-4f);
    // The last point lies just short of the end, towards the end control point.
    EXPECT_LT(glm::length(points.back() - end), glm::length(points[18] - end));
}

TEST(UtilityTest, ScramblerRoundTripsAnyText) {
    // The last text is built from a counted string because a literal starting with a zero byte
    // would end there, and the "x" behind it would never be tested.
    const std::string texts[] = {"CurrentLevel", "", "12.5", "Ünïcödé ∞ 🎲", "a=b;c", std::string(1, '\0') + "x"};
    for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        std::string scrambled = Utility::Encrypt(t);
        // An empty text has nothing to change, so it scrambles to itself.
        if (!t.empty()) {
            EXPECT_NE(scrambled, t);
        }
        // Encrypt is its own inverse: a second pass with the same key restores the text, so there
        // is no separate call for reading.
        EXPECT_EQ(Utility::Encrypt(scrambled), t);
        EXPECT_EQ(Utility::Encrypt(t), scrambled);  // the same key text always gives the same entry key
    }
    // Keys of plain text never scramble into control characters.
    for (unsigned char c : Utility::Encrypt("GameLives_0 !~")) EXPECT_GE(c, 0x80);
    // Units that land among the surrogates survive as well: U+D25C meets the mask's low bits at U+D800.
    const std::string hangul = "\xED\x89\x9C\xED\x8A\x9C";
    EXPECT_EQ(Utility::Encrypt(Utility::Encrypt(hangul)), hangul);
    // Only the low 16 bits of the key count, and different texts stay different.
    EXPECT_EQ(Utility::Encrypt("abc", 0x1234), Utility::Encrypt("abc", 0x7FFF1234));
    EXPECT_NE(Utility::Encrypt("Props1"), Utility::Encrypt("Props2"));
}

TEST(UtilityTest, DictionariesAndSmallHelpers) {
    std::map<std::string, std::string> m{{"a", "1"}, {"bb", ""}, {"c", "x y"}};
    // std::map iterates in key order, so the text is the same however the entries were inserted.
    // An empty value keeps its "=".
    EXPECT_EQ(Utility::DictionaryToString(m), "a=1;bb=;c=x y");
    EXPECT_EQ(Utility::StringToDictionary(Utility::DictionaryToString(m)), m);
    // A piece counts only with exactly one "=", so "junk", "b=2=3" and the empty piece are dropped
    // without an error. A value that contains "=" therefore doesn't survive the round trip.
    EXPECT_EQ(Utility::StringToDictionary("a=1;junk;b=2=3;;c=4"),
              (std::map<std::string, std::string>{{"a", "1"}, {"c", "4"}}));
    // A repeated key throws; neither the first nor the last value wins.
    EXPECT_THROW(Utility::StringToDictionary("a=1;a=2"), std::invalid_argument);

    std::map<std::string, int> source{{"a", 1}}, more{{"a", 9}, {"b", 2}};
    Utility::AddDictionaryElementInDictionary(source, more);
    // Only missing keys are added: "a" keeps its 1 although the second map offers 9.
    EXPECT_EQ(source, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(Utility::GetValue(source, "b"), 2);
    // An absent key reads as the type's default value, so a stored 0 and a missing entry look
    // alike.
    EXPECT_EQ(Utility::GetValue(source, "z"), 0);

    EXPECT_EQ(Utility::TrimBundleVersionString("  1.2.3 \n"), "123");
    ValueRange r(5, 2);  // the ends are kept as given
    EXPECT_EQ(r.MinValue, 5);
    EXPECT_EQ(r.MaxValue, 2);
    eng::ReadJson(eng::Json::Parse(R"({"MinValue": 0.5, "MaxValue": 3})"), r, "config");
    EXPECT_EQ(r.MinValue, 0.5f);
    EXPECT_EQ(r.MaxValue, 3);
}

TEST(UtilityTest, RandomValueSkipsTheExcludedOnes) {
    eng::Random::InitState(3);
    std::set<int> seen;
    // The upper end is exclusive, so the candidates are 0 to 5. Removing 1 and 4 leaves four
    // values; the repeated 4 and the 9 outside the range must not count as removals. With 400
    // draws, missing one of the four is practically impossible.
    for (int i = 0; i < 400; ++i) seen.insert(Utility::GetRandomValueExceptArray(0, 6, {1, 4, 4, 9}));
    EXPECT_EQ(seen, (std::set<int>{0, 2, 3, 5}));
    EXPECT_EQ(Utility::GetRandomValueExceptArray(-3, 0, {-3, -1}), -2);
    // With no value left, because all are excluded or the range is empty, the call throws and
    // doesn't keep drawing.
    EXPECT_THROW(Utility::GetRandomValueExceptArray(0, 2, {0, 1}), std::invalid_argument);
    EXPECT_THROW(Utility::GetRandomValueExceptArray(4, 4, {}), std::invalid_argument);
}

TEST(ExtensionsTest, VectorsAndPointSets) {
    // Max goes by magnitude and returns it without the sign: -5 beats 2 and comes back as 5.
    EXPECT_EQ(Vector3Extensions::Max({1, -5, 2}), 5);
    EXPECT_EQ(Vector3Extensions::Abs({1, -5, -2}), eng::Vector3(1, 5, 2));
    EXPECT_EQ(Vector3Extensions::XZ({1, 2, 3}), eng::Vector2(1, 3));
    EXPECT_EQ(Vector3Extensions::SetY({1, 2, 3}, 7), eng::Vector3(1, 7, 3));

    std::vector<eng::Vector2> targets{{0, 0}, {3, 0}, {-3, 0}, {1, 1}};
    EXPECT_EQ(Vector2Extensions::GetIndexOfClosestPoint(targets, {2.5f, 0}), 1);
    EXPECT_EQ(Vector2Extensions::GetIndexOfClosestPoint(targets, {0, 4}), 3);
    EXPECT_EQ(Vector2Extensions::GetIndexOfClosestPoint(targets, {0, -0}), 0);
    // An empty set also answers 0, which is no valid index there, so callers must check for
    // emptiness themselves.
    EXPECT_EQ(Vector2Extensions::GetIndexOfClosestPoint({}, {1, 1}), 0);
    // A tie goes to the first.
    EXPECT_EQ(Vector2Extensions::GetIndexOfClosestPoint(std::vector<eng::Vector2>{{3, 0}, {-3, 0}}, {0, 0}), 0);

    std::vector<eng::Vector3> path{{0, 0, 0}, {3, 4, 0}, {3, 4, 2}, {-1, 0, 2}};
    PointBounds b = Vector3Extensions::GetBounds(path);
    // x runs from -1 to 3, y from 0 to 4 and z from 0 to 2. The centre of these bounds is the
    // middle of the extremes, whereas GetCenter below averages the points: x is (0 + 3 + 3 - 1) /
    // 4 = 1.25, not 1.
    EXPECT_EQ(b.size, eng::Vector3(4, 4, 2));
    EXPECT_EQ(b.center, eng::Vector3(1, 2, 1));
    EXPECT_EQ(Vector3Extensions::GetBounds({}).size, eng::Vector3(0));
    EXPECT_EQ(Vector3Extensions::GetCenter(path), eng::Vector3(1.25f, 2, 1));
    EXPECT_EQ(Vector3Extensions::GetCenter({}), eng::Vector3(0));
    // The path is open: three segments of 5, 2 and the root of 16 + 16, with no segment back to
    // the start.
    EXPECT_FLOAT_EQ(Vector3Extensions::GetTotalLength(path), 5 + 2 + std::sqrt(32.0f));
    EXPECT_EQ(Vector3Extensions::GetTotalLength(std::vector<eng::Vector3>{{1, 1, 1}}), 0);
}

TEST(ExtensionsTest, IndexingAndShuffles) {
    std::vector<int> a{10, 20, 30};
    EXPECT_EQ(ArrayExtensions::GetAtIndexClamped(a, 7), 30);
    EXPECT_EQ(ArrayExtensions::GetAtIndexClamped(a, -2), 10);
    EXPECT_EQ(ArrayExtensions::GetAtIndexClamped(std::vector<int>{}, 1), 0);
    EXPECT_EQ(ArrayExtensions::GetAtIndexWrapped(a, 4), 20);
    EXPECT_EQ(ArrayExtensions::GetAtIndexWrapped(std::vector<int>{}, 4), 0);
    // Wrapping works upwards only: 4 becomes 4 % 3 = 1, but a negative index throws, while the
    // clamped variant takes it to the first element.
    EXPECT_THROW(ArrayExtensions::GetAtIndexWrapped(a, -1), std::out_of_range);

    // Both shuffles reach every order of three about equally often.
    eng::Random::InitState(11);
    std::map<std::vector<int>, int> listOrders, arrayOrders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list{1, 2, 3}, array{1, 2, 3};
        ListExtensions::Shuffle(list);
        ++listOrders[list];
        // The list version is read back from its argument, the array version from its return
        // value.
        ++arrayOrders[ArrayExtensions::Shuffle(array)];
    }
    for (const auto* orders : {&listOrders, &arrayOrders}) {
        ASSERT_EQ(orders->size(), 6u);
        // Each of the six orders is expected 6000 / 6 = 1000 times with a standard deviation of
        // about 29, so 150 leaves room for chance but catches a biased shuffle.
        for (const auto& [order, count] : *orders) EXPECT_NEAR(count, 1000, 150);
    }
    // Nothing to shuffle draws nothing.
    uint64_t before = eng::Random::Shared().StateHash();
    std::vector<int> one{5};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(eng::Random::Shared().StateHash(), before);
}

class DeviceTest : public test::EngineTest {};

TEST_F(DeviceTest, ScreenChecksFollowTheWindow) {
    eng::Application::Resize(1125, 2436);
    Utility::Initialize();
    EXPECT_TRUE(Utility::IsIphoneX());
    EXPECT_TRUE(Utility::IsOldIphone());
    EXPECT_FLOAT_EQ(Utility::ScreenRatio(), 1125.0f / 2436);
    EXPECT_FLOAT_EQ(Utility::DeviceAspectRatio(), 2436.0f / 1125);

    eng::Application::Resize(1200, 600);  // landscape: the ratio stays below 1
    Utility::Initialize();
    EXPECT_FALSE(Utility::IsIphoneX());
    EXPECT_FLOAT_EQ(Utility::ScreenRatio(), 0.5f);
    // ScreenRatio divides the shorter side by the longer, DeviceAspectRatio the height by the
    // width. They are reciprocal in portrait and equal in landscape, 600 / 1200 here.
    EXPECT_FLOAT_EQ(Utility::DeviceAspectRatio(), 0.5f);
}

}  // namespace
