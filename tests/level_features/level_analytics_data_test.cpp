// The level reports' forms: the event-analytics parameter map with its packed "additionalData", exactly as sent,
// and the milestone completions that alone name an event and an attribution token.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/reflect.h"
#include "kit/config/app_config.h"
#include "kit/config/configs.h"
#include "level_features/analytics/level_analytics_data.h"

namespace {

using namespace Pellun::Casual::Analytics;
using PellunKit::Configurations::Configs;

// One filler serves all three report types because a template needs nothing from them but these
// member names. Fields left unset here, such as the booster and shuffle balances and the level
// type, must keep their defaults: the dumps below expect 0 and "Normal" for them.
template <class T>
void FillCommon(T& data) {
    // The two ids go out apart: LevelID as the number in "userLevel", MissionID as the string in
    // "missionID". Both are 5 here, so the failure case below sets MissionID to 14 to tell them
    // apart.
    data.LevelID = 5;
    data.MissionID = 5;
    data.Coins = 1234;
    data.IsTutorial = false;
    data.MissionAttempt = 2;
    data.TimeForLevel = 103;
    data.MagnetSelected = "Y";
    data.ExtraTimeSelected = "N";
    data.HintBalance = 2;
    data.FreezeBalance = 1;
}

TEST(LevelAnalyticsData, StartCompletionAndFailureGoOutInTheirExactForms) {
    LevelStartAnalyticsData start;
    FillCommon(start);
    start.PropsCount = 12;
    start.PropType = "Fish";
    // The comparison is on text, so the order of the members counts as much as their values.
    // "additionalData" is itself JSON held in a string, which is why its quotes are escaped in the
    // dump.
    EXPECT_EQ(
        start.GetDDNAData().Dump(),
        R"({"userLevel":5,"currentSoftBalance":1234,"missionID":"5","isTutorial":false,"missionAttempt":2,)"
        R"("additionalData":"{\"seconds_given\":103,\"booster_magnet_balance\":0,\"booster_extratime_balance\":0,)"
        R"(\"booster_magnet_selected\":\"Y\",\"booster_extratime_selected\":\"N\",\"hint_balance\":2,)"
        R"(\"freeze_balance\":1,\"shuffle_balance\":0,\"level_type\":\"Normal\",\"props_count\":12,)"
        R"(\"prop_type\":\"Fish\"}"})");
    // Each call starts from empty maps, so a second send is the same, and the pipeline's own members go again.
    start.GetDDNAData().Set("sequenceId", 7);
    // Six are the five plain members and "additionalData"; a map carried over from the call before
    // would hold "sequenceId" as a seventh.
    EXPECT_EQ(start.GetDDNAData().Size(), 6u);
    EXPECT_EQ(start.GetFirebaseData(), "");
    EXPECT_EQ(start.GetAdjustData(), "");

    LevelCompleteAnalyticsData complete;
    FillCommon(complete);
    // Goes out as "userScore", between "missionAttempt" and "additionalData"; the fields below are
    // packed, with TimeLeft as "seconds_left".
    complete.StarsEarned = 41;
    complete.TimeLeft = 17;
    complete.HintsUsed = 1;
    complete.ReviveCount = 2;
    complete.SkipUsed = "Y";
    EXPECT_EQ(
        complete.GetDDNAData().Dump(),
        R"({"userLevel":5,"currentSoftBalance":1234,"missionID":"5","isTutorial":false,"missionAttempt":2,)"
        R"("userScore":41,)"
        R"("additionalData":"{\"seconds_given\":103,\"booster_magnet_balance\":0,\"booster_extratime_balance\":0,)"
        R"(\"booster_magnet_selected\":\"Y\",\"booster_extratime_selected\":\"N\",\"hint_balance\":2,)"
        R"(\"freeze_balance\":1,\"shuffle_balance\":0,\"level_type\":\"Normal\",\"hint_used\":1,)"
        R"(\"freeze_used\":0,\"shuffle_used\":0,\"revive_count\":2,\"seconds_left\":17,\"skip_used\":\"Y\"}"})");

    LevelFailAnalyticsData fail;
    FillCommon(fail);
    fail.LevelType = LevelType::DailyChallenge;
    fail.MissionID = 14;
    fail.FailReason = "out_of_slots";
    fail.PropsLeft = 6;
    eng::Json& map = fail.GetDDNAData();
    EXPECT_EQ(map["missionID"].AsString(), "14");
    // Members keep their order, so this pins the reason to the seventh place, counted from 0.
    EXPECT_EQ(map.AsObject()[6].first, "terminationReason");
    EXPECT_EQ(map["terminationReason"].AsString(), "out_of_slots");
    const std::string packed = map["additionalData"].AsString();
    EXPECT_NE(packed.find(R"("level_type":"DailyChallenge")"), std::string::npos);
    // The expected tail is 15 characters long and includes the closing brace, so "props_left" has
    // to be the last packed member. Its quotes are plain because AsString gives the string
    // unescaped.
    EXPECT_EQ(packed.substr(packed.size() - 15), R"("props_left":6})");
    EXPECT_EQ(fail.GetFirebaseData(), "");
    EXPECT_EQ(fail.GetAdjustData(), "");
}

TEST(LevelAnalyticsData, OnlyMilestoneCompletionsOfNormalLevelsNameAnEventAndAToken) {
    auto app = std::make_shared<AppConfig>();
    // The list serves every tenth level by position: level 10 takes "t10", 20 takes "t20" and 30
    // takes "t30", so level 40 would need a fourth entry.
    eng::ReadJson(eng::Json::Parse(R"({"_adjustLevel1CompleteAndroidEventId": "t1",
        "_adjustLevel5CompleteAndroidEventId": "t5", "_adjustLevel15CompleteAndroidEventId": "t15",
        "_adjustLevel10CompleteExtensionAndroidEventId": ["t10", "t20", "t30"]})"),
                  *app, "AppConfigs");
    Configs::AppConfigs = app;
    struct Case {
        int level;
        LevelType type;
        bool vip;
        const char* named;
        const char* token;
    };
    // The name and the token are decided separately: levels 40 and 500 still name an event though
    // no token is configured for them. Level 510 is a multiple of ten as well but names nothing,
    // and a daily challenge or bonus level drops both.
    const Case cases[] = {
        {1, LevelType::Normal, false, "level_1", "t1"},
        {2, LevelType::Normal, false, "", ""},
        {5, LevelType::Normal, false, "level_5", "t5"},
        {10, LevelType::Normal, false, "level_10", "t10"},
        {11, LevelType::Normal, false, "", ""},
        {15, LevelType::Normal, false, "level_15", "t15"},
        {30, LevelType::Normal, false, "level_30", "t30"},
        {40, LevelType::Normal, false, "level_40", ""},  // past the configured list
        {500, LevelType::Normal, false, "level_500", ""},
        {510, LevelType::Normal, false, "", ""},
        {10, LevelType::DailyChallenge, false, "", ""},
        {1, LevelType::DailyChallenge, false, "", ""},
        {10, LevelType::Normal, true, "", ""},  // a bonus level after the tenth
    };
    for (const Case& c : cases) {
        LevelCompleteAnalyticsData complete;
        complete.LevelID = c.level;
        complete.LevelType = c.type;
        complete.IsVIP = c.vip;
        complete.GetDDNAData();
        EXPECT_EQ(complete.GetFirebaseData(), c.named)
            << c.level << " " << eng::EnumName(c.type) << (c.vip ? " bonus" : "");
        EXPECT_EQ(complete.GetAdjustData(), c.token)
            << c.level << " " << eng::EnumName(c.type) << (c.vip ? " bonus" : "");
    }
    // The config is shared by the whole process, so it is dropped here. The loop uses EXPECT, not
    // ASSERT, so a failed case still reaches this line.
    Configs::AppConfigs.reset();
}

}  // namespace
