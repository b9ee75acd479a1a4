// A whole played run read back from the analytics file: a level lost to the clock, revived for coins and won, the
// next level restarted from the pause screen, a booster bought for coins, an interstitial and a rewarded video,
// and the game closed and opened again in the middle of a level, which is then won. Every event-analytics event is
// there once, numbered on without a gap across the relaunch; milestones reach the named-event and attribution
// services only after a completion or an ad; the game-analytics service hears the same run in its own words.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "kit/config/configs.h"
#include "platform/analytics/local_analytics.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using PellunKit::Configurations::Configs;
using play_test::Game;
using play_test::IsOpen;
using quorrel::drive::Driver;
using Strings = std::vector<std::string>;

struct LogLine {
    std::string service;
    std::string event;
    eng::Json parameters;
};

// Every line of the analytics file, oldest first.
std::vector<LogLine> ReadLog() {
    std::vector<LogLine> lines;
    std::ifstream file(Pellun::Platform::AnalyticsLog::Path());
    for (std::string text; std::getline(file, text);) {
        const eng::Json j = eng::Json::Parse(text);
        lines.push_back({j["service"].AsString(), j["event"].AsString(), j["parameters"]});
    }
    return lines;
}

// One event-analytics event in a line: its name, level and balance, and what tells its kind apart ("started"
// where the service started, that is at each launch).
std::string Summary(const LogLine& line) {
    const eng::Json& p = line.parameters;
    if (line.event == "start") return "started";
    std::string s = line.event + " " + std::to_string(p["userLevel"].AsInt()) + " coins " +
                    std::to_string(p["currentSoftBalance"].AsInt());
    if (line.event == "transaction") return s + " " + p["transactionName"].AsString();
    if (line.event == "adShow") return s + " " + p["adType"].AsString() + " " + p["placement"].AsString();
    s += " attempt " + std::to_string(p["missionAttempt"].AsInt());
    if (const eng::Json* reason = p.Find("terminationReason")) s += " " + reason->AsString();
    if (line.event == "missionStarted") return s;
    const eng::Json more = eng::Json::Parse(p["additionalData"].AsString());
    return s + " revives " + std::to_string(more["revive_count"].AsInt()) + " hints " +
           std::to_string(more["hint_used"].AsInt());
}

class AnalyticsRun : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    void Tap(const std::string& name, double wait = 0.6) { ASSERT_TRUE(play_test::Tap(d, name, wait)); }
    // Waits for the level and for its HUD to have come in.
    void WaitForHud() {
        ASSERT_TRUE(play_test::WaitForLevel(d));
        for (double end = d.Seconds() + 5; d.Seconds() < end && !Driver::FindActive("PauseButton");) d.Wait(0.25);
        d.Wait(1.5);
    }
    void Win() {
        ASSERT_NO_FATAL_FAILURE(play_test::PickEveryToy(d));
        ASSERT_TRUE(play_test::WaitForScreen(d, "LevelComplete"));
    }
    Driver d{{}};
};

TEST_F(AnalyticsRun, EveryEventOfAPlayedRunReachesItsServicesOnceAndInOrder) {
    // Four interstitials and four rewarded videos were watched before, so the next of each is a milestone.
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(
        d, 13,
        {{"Cash", "1000"}, {"LevelBoosterCountKeyHint", "0"}, {"IntersWatchedCount", "4"}, {"RvWatchedCount", "4"}}));
    ASSERT_NO_FATAL_FAILURE(WaitForHud());
    // The run meets a premium toy's offer after level 14 and the power ball on level 15; the shipped game brings
    // both a few levels later.
    Configs::ZandrillGameConfigs->MinLevelToShowPremiumPropsRvOffer = 15;
    Configs::GameConfigs->PowerBallUnlockLevel = 15;
    const int given = Game()->LevelData()->LevelTime();
    const int kinds = Game()->GetProps()->RemainingProps();

    // Level 14: the clock runs out, a revive is bought, and the level is won.
    for (double end = d.Seconds() + Game()->GetClock()->RemainingTime() + 30;
         d.Seconds() < end && !IsOpen("OutOfTime");)
        d.Wait(0.5);
    ASSERT_TRUE(IsOpen("OutOfTime"));
    d.Wait(1.5);  // the screen's buttons have grown in
    Tap("BuyButton", 3);
    ASSERT_FALSE(IsOpen("OutOfTime"));
    ASSERT_NO_FATAL_FAILURE(Win());
    d.Wait(1.6);
    Tap("LevelComplete/ClaimButton", 3.5);
    // Level 15 offers a premium toy for a video, turned down here; the way on passes an interstitial.
    ASSERT_TRUE(play_test::WaitForScreen(d, "PremiumPropRvOffer"));
    d.Wait(1);
    Tap("PremiumPropRvOffer/Container/RvGroup/NoThanksButton", 1);
    ASSERT_TRUE(play_test::WaitForContinueButton(d));
    ASSERT_TRUE(play_test::PlayOn(d));
    ASSERT_NO_FATAL_FAILURE(play_test::CloseAnyCard(d));

    // Level 15: restarted from the pause screen (the first press warns that the streak ends), the power ball
    // fetched by a video on the pre-level screen, and a hint bought for coins with a tap on the empty button.
    ASSERT_NO_FATAL_FAILURE(WaitForHud());
    const int given15 = Game()->LevelData()->LevelTime();
    Tap("PauseButton");
    Tap("RestartButton", 0.8);
    Tap("RestartButton", 0.2);
    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelBoosters"));
    d.Wait(1);
    Tap("LevelBoosters/Container/PowerBallAnchor/PowerBallView/GetButton");
    ASSERT_NO_FATAL_FAILURE(play_test::WatchTestVideo(d));
    ASSERT_NO_FATAL_FAILURE(WaitForHud());
    Tap("HintButton", 3);

    // Closed and opened again: the level comes back behind the resume screen, and is won.
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    for (int i = 0; i < 600 && !Driver::FindActive(play_test::kResume); ++i) d.Wait(1.0 / 60);
    ASSERT_TRUE(play_test::PassResumeScreen(d));
    ASSERT_NO_FATAL_FAILURE(WaitForHud());
    ASSERT_NO_FATAL_FAILURE(Win());

    const std::vector<LogLine> log = ReadLog();
    std::vector<const LogLine*> events;
    Strings summaries;
    for (const LogLine& line : log) {
        if (line.service != Pellun::Platform::AnalyticsServiceName::EventAnalytics) continue;
        summaries.push_back(Summary(line));
        if (line.event == "start") continue;
        events.push_back(&line);
        EXPECT_EQ(line.parameters["sequenceId"].AsInt(), static_cast<int>(events.size())) << line.event;
    }
    const int revive = Configs::GameConfigs->OutOfTimeSkipCost;
    const int hint = Configs::Zandrill().GetLevelBoostModel(LevelBoostType::Hint)->Price;
    const std::string afterRevive = std::to_string(1000 - revive), afterHint = std::to_string(1000 - revive - hint);
    EXPECT_EQ(summaries, (Strings{
                             "started",
                             "missionStarted 14 coins 1000 attempt 1",
                             "missionFailed 14 coins 1000 attempt 1 time_out revives 0 hints 0",
                             "transaction 14 coins " + afterRevive + " Out_Of_Time_Revive",
                             "missionCompleted 14 coins " + afterRevive + " attempt 2 revives 1 hints 0",
                             "adShow 15 coins " + afterRevive + " Interstitial inter_level_complete_home",
                             "missionStarted 15 coins " + afterRevive + " attempt 1",
                             "missionAbandoned 15 coins " + afterRevive + " attempt 1 revives 0 hints 0",
                             "adShow 15 coins " + afterRevive + " RewardedVideo power_ball",
                             "missionStarted 15 coins " + afterRevive + " attempt 2",
                             "transaction 15 coins " + afterHint + " Hint_Purchased",
                             "started",
                             "missionCompleted 15 coins " + afterHint + " attempt 2 revives 0 hints 1",
                         }));
    ASSERT_EQ(events.size(), 11u);

    // The failure's whole parameter map, in the service's order; the clock's full time passed since the start.
    const eng::Json& start = events[0]->parameters;
    const eng::Json& fail = events[1]->parameters;
    const int failedAt = fail["timeInApp"].AsInt();
    EXPECT_GE(failedAt, start["timeInApp"].AsInt() + given);
    EXPECT_LT(failedAt, start["timeInApp"].AsInt() + given + 10);
    EXPECT_EQ(
        fail.Dump(),
        R"({"userLevel":14,"currentSoftBalance":1000,"missionID":"14","isTutorial":false,"missionAttempt":1,)"
        R"("userScore":0,"terminationReason":"time_out","additionalData":"{\"seconds_given\":)" +
            std::to_string(given) +
            R"(,)"
            R"(\"booster_magnet_balance\":2,\"booster_extratime_balance\":0,\"booster_magnet_selected\":\"N\",)"
            R"(\"booster_extratime_selected\":\"N\",\"hint_balance\":0,\"freeze_balance\":2,\"shuffle_balance\":2,)"
            R"(\"level_type\":\"Normal\",\"hint_used\":0,\"freeze_used\":0,\"shuffle_used\":0,\"revive_count\":0,)"
            R"(\"seconds_left\":0,\"props_left\":)" +
            std::to_string(kinds) + R"(}","sequenceId":2,"timeInApp":)" + std::to_string(failedAt) + "}");
    const eng::Json sale = events[9]->parameters;
    EXPECT_EQ(sale["productsSpent"].Dump(),
              R"({"virtualCurrencies":[{"name":"Coin","type":"PREMIUM","amount":)" + std::to_string(hint) + "}]}");
    const eng::Json won = eng::Json::Parse(events[10]->parameters["additionalData"].AsString());
    EXPECT_EQ(won["hint_balance"].AsInt(),
              Configs::Zandrill().GetLevelBoostModel(LevelBoostType::Hint)->RewardAmountOnPurchase - 1)
        << "the bought hints less the one used";

    // The named-event and attribution services hear only the milestones: the fifth interstitial, the fifth
    // rewarded video and the completion of level 15; each follows the event that earned it.
    Strings milestones;
    std::string last;
    for (const LogLine& line : log) {
        if (line.service == Pellun::Platform::AnalyticsServiceName::EventAnalytics && line.event != "start")
            last = std::to_string(line.parameters["sequenceId"].AsInt()) + " " + line.event;
        const bool named = line.service == Pellun::Platform::AnalyticsServiceName::NamedEvents;
        const bool attribution = line.service == Pellun::Platform::AnalyticsServiceName::Attribution;
        if ((named || attribution) && line.event != "start") milestones.push_back(last + ": " + line.event);
    }
    const auto& app = *Configs::AppConfigs;
    ASSERT_FALSE(app.AdjustWatchedInters5EventId().empty() || app.AdjustWatchedRewarded5EventId().empty() ||
                 app.AdjustLevel15CompleteEventId().empty());
    EXPECT_EQ(milestones, (Strings{
                              "5 adShow: inter_5",
                              "5 adShow: " + app.AdjustWatchedInters5EventId(),
                              "8 adShow: rv_5",
                              "8 adShow: " + app.AdjustWatchedRewarded5EventId(),
                              "11 missionCompleted: level_15",
                              "11 missionCompleted: " + app.AdjustLevel15CompleteEventId(),
                          }));

    // The game-analytics service: the first session once, the deal of each level (a restart deals no new one),
    // the ads, the hint, and each win with the clock's time left; the revived failure is no failure to it.
    Strings game;
    for (const LogLine& line : log)
        if (line.service == Pellun::Platform::AnalyticsServiceName::GameAnalytics)
            game.push_back(line.event + " " + line.parameters.Dump());
    const auto secondsLeft = [](const LogLine* completed) {
        return std::to_string(
            eng::Json::Parse(completed->parameters["additionalData"].AsString())["seconds_left"].AsInt());
    };
    EXPECT_EQ(game, (Strings{
                        "start {}",
                        "first_session {}",
                        R"(progression {"status":"Start","progression":["14"]})",
                        R"(progression {"status":"Complete","progression":["14",")" + std::to_string(given) + R"(",")" +
                            secondsLeft(events[3]) + R"("]})",
                        "interstitial_shown:inter_level_complete_home {}",
                        R"(ad {"action":"Show","adType":"Interstitial","network":"MAX",)"
                        R"("placement":"inter_level_complete_home"})",
                        R"(progression {"status":"Start","progression":["15"]})",
                        "rewarded_video_watched:power_ball {}",
                        R"(ad {"action":"RewardReceived","adType":"RewardedVideo","network":"MAX",)"
                        R"("placement":"power_ball"})",
                        R"(power_up_hint_used:level_15 {"value":15})",
                        "start {}",
                        R"(progression {"status":"Complete","progression":["15",")" + std::to_string(given15) +
                            R"(",")" + secondsLeft(events[10]) + R"("]})",
                    }));
}

}  // namespace
