// What the real game reports of each attempt at a level, played through taps on the virtual clock: the reports on
// the hub (start, failures, completion, abandonment) with their figures, and the game-analytics service's lines in
// the analytics file.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "engine/core/json.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "level_features/analytics/level_analytics_data.h"
#include "platform/analytics/local_analytics.h"
#include "platform/platform_services.h"
#include "tests/engine/scoped_zone.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using namespace Pellun::Casual::Analytics;
using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Events::Bind;
using play_test::Game;
using play_test::IsOpen;
using quorrel::drive::Driver;
using Strings = std::vector<std::string>;

// The level reports the hub carried, in order.
struct Reports {
    std::vector<std::pair<std::string, std::shared_ptr<AnalyticsData>>> heard;
    void Start(AnalyticsDataModel m) { heard.emplace_back("start", m.AnalyticsData); }
    void Complete(AnalyticsDataModel m) { heard.emplace_back("complete", m.AnalyticsData); }
    void Fail(AnalyticsDataModel m) { heard.emplace_back("fail", m.AnalyticsData); }
    void Abandoned(AnalyticsDataModel m) { heard.emplace_back("abandoned", m.AnalyticsData); }
    void Listen() {
        EventManager::OnLevelStartAnalytics += Bind(this, &Reports::Start);
        EventManager::OnLevelCompleteAnalytics += Bind(this, &Reports::Complete);
        EventManager::OnLevelFailAnalytics += Bind(this, &Reports::Fail);
        EventManager::OnLevelAbandonedAnalytics += Bind(this, &Reports::Abandoned);
    }
    Strings Kinds() const {
        Strings kinds;
        for (const auto& [kind, data] : heard) kinds.push_back(kind);
        return kinds;
    }
    template <class T>
    std::shared_ptr<T> At(size_t i) const {
        return i < heard.size() ? std::dynamic_pointer_cast<T>(heard[i].second) : nullptr;
    }
};

// The game-analytics service's level events in the analytics file, each as its name and parameters.
Strings GameLevelLines() {
    std::ifstream in(Pellun::Platform::AnalyticsLog::Path());
    Strings lines;
    for (std::string line; std::getline(in, line);) {
        const eng::Json event = eng::Json::Parse(line);
        const std::string name = event["event"].AsString();
        if (event["service"].AsString() != "game") continue;
        if (name != "progression" && name.find(":level_") == std::string::npos) continue;
        lines.push_back(name + " " + event["parameters"].Dump());
    }
    return lines;
}

class LevelReports : public ::testing::Test {
  protected:
    explicit LevelReports(quorrel::drive::Options options = {}) : d(std::move(options)) {}
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    // The new run is heard from its first frame, and its game-analytics service is started.
    void Listen() {
        reports.Listen();
        Pellun::Platform::GameAnalytics().Initialize();
    }
    // A player on level `level` (0-based), in progress unless `extra` says otherwise.
    void Launch(int level, const play_test::SavedValues& extra = {}) {
        play_test::LaunchPlayer(d, level, extra, [this] { Listen(); });
    }
    void StartAtLevel(int level, const play_test::SavedValues& extra = {}) {
        ASSERT_NO_FATAL_FAILURE(Launch(level, extra));
        ASSERT_TRUE(play_test::WaitForLevel(d));
        for (double end = d.Seconds() + 5; d.Seconds() < end && !Driver::FindActive("PauseButton");) d.Wait(0.25);
        d.Wait(1.5);  // the HUD's entrance
    }
    void Tap(const std::string& name, double wait = 0.6) { ASSERT_TRUE(play_test::Tap(d, name, wait)); }
    // Picks every toy of one kind.
    void PickOneKind() {
        auto* props = Game()->GetProps();
        for (auto* p : props->PropsOf(props->RemainingPropsIds().front())) {
            props->PropSelected(p);
            d.Wait(0.3);
        }
        d.Wait(1);
    }
    void RunOutOfTime() {
        for (double end = d.Seconds() + Game()->GetClock()->RemainingTime() + 30; d.Seconds() < end;) {
            if (IsOpen("OutOfTime")) break;
            d.Wait(0.5);
        }
        ASSERT_TRUE(IsOpen("OutOfTime"));
        d.Wait(1.5);  // the screen's buttons have grown in
    }
    void FillTheTray() { ASSERT_NO_FATAL_FAILURE(play_test::FillTheTray(d)); }
    // Wins the level under way; its completion is reported as the level-complete screen comes.
    void Win() {
        ASSERT_NO_FATAL_FAILURE(play_test::PickEveryToy(d));
        ASSERT_TRUE(play_test::WaitForScreen(d, "LevelComplete"));
    }
    int Stars() { return Game()->GetStars()->GetCurrentLevelStars(); }
    int Seconds() { return Game()->GetClock()->RemainingTime(); }
    int Kinds() { return Game()->GetProps()->RemainingProps(); }

    Driver d;
    Reports reports;
};

TEST_F(LevelReports, ARestartFromThePauseIsAnAbandonmentThenANewStartAndAReopenedGameReportsNoSecondStart) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(3));
    ASSERT_EQ(reports.Kinds(), Strings{"start"});
    auto start = reports.At<LevelStartAnalyticsData>(0);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->LevelID, 4);
    EXPECT_EQ(start->MissionID, 4);
    EXPECT_EQ(start->LevelType, LevelType::Normal);
    EXPECT_EQ(start->TimeForLevel, Game()->GetClock()->TotalTimeForLevel()) << "the time after the difficulty's say";
    EXPECT_EQ(start->PropsCount, Game()->LevelData()->ObjectsCount());
    EXPECT_EQ(start->PropType, "Simple");
    EXPECT_EQ(start->Coins, static_cast<int>(CurrencyManager::GetCurrency(Currency::Cash)));

    ASSERT_NO_FATAL_FAILURE(PickOneKind());
    d.Wait(2);
    Tap("PauseButton");
    const int stars = Stars(), seconds = Seconds();
    ASSERT_GT(stars, 0);
    Tap("RestartButton", 0.2);
    ASSERT_TRUE(play_test::WaitForLevel(d));
    ASSERT_EQ(reports.Kinds(), (Strings{"start", "abandoned", "start"}));
    auto abandoned = reports.At<LevelAbandonedAnalyticsData>(1);
    EXPECT_EQ(abandoned->LevelID, 4);
    EXPECT_EQ(abandoned->StarsEarned, stars);
    EXPECT_EQ(abandoned->TimeLeft, seconds);
    EXPECT_EQ(abandoned->ReviveCount, 0);
    EXPECT_EQ(reports.At<LevelStartAnalyticsData>(2)->LevelID, 4);

    // Closed and opened again in the middle of that attempt: the level comes back, reported once already.
    d.Wait(2);
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    Listen();
    for (int i = 0; i < 600 && !Driver::FindActive(play_test::kResume); ++i) d.Wait(1.0 / 60);
    ASSERT_TRUE(play_test::PassResumeScreen(d));
    ASSERT_TRUE(play_test::WaitForLevel(d));
    d.Wait(2);
    EXPECT_EQ(reports.Kinds(), (Strings{"start", "abandoned", "start"}));
    EXPECT_EQ(GameLevelLines(), Strings{R"(progression {"status":"Start","progression":["4"]})"})
        << "the reopened level keeps its toys, which were dealt once";
}

// A hint, then a time-out revived by coins, a full tray revived by coins, and a win: each failure is reported with
// what was used since the start or the last failure, and the revives add up.
TEST_F(LevelReports, EachFailureUntilARevivedWinIsReportedWithItsOwnUseAndTheRevivesSoFar) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(5, {{"Cash", "5000"}, {"LevelBoosterCountKeyHint", "2"}}));
    Tap("HintButton", 3);
    ASSERT_NO_FATAL_FAILURE(RunOutOfTime());
    const int stars = Stars(), kinds = Kinds();
    Tap("BuyButton", 3);
    ASSERT_FALSE(IsOpen("OutOfTime"));
    ASSERT_NO_FATAL_FAILURE(FillTheTray());
    const int secondsAtFullTray = Seconds();
    Tap("BuyButton", 2);
    ASSERT_FALSE(IsOpen("SpaceFull"));
    ASSERT_NO_FATAL_FAILURE(Win());

    ASSERT_EQ(reports.Kinds(), (Strings{"start", "fail", "fail", "complete"}));
    auto timeOut = reports.At<LevelFailAnalyticsData>(1);
    EXPECT_EQ(timeOut->FailReason, "time_out");
    EXPECT_EQ(timeOut->LevelID, 6);
    EXPECT_EQ(timeOut->HintsUsed, 1);
    EXPECT_EQ(timeOut->ReviveCount, 0);
    EXPECT_EQ(timeOut->TimeLeft, 0);
    EXPECT_EQ(timeOut->StarsEarned, stars);
    EXPECT_EQ(timeOut->PropsLeft, kinds);
    auto fullTray = reports.At<LevelFailAnalyticsData>(2);
    EXPECT_EQ(fullTray->FailReason, "out_of_slots");
    EXPECT_EQ(fullTray->HintsUsed, 0) << "the hint went with the first failure";
    EXPECT_EQ(fullTray->ReviveCount, 1);
    EXPECT_EQ(fullTray->TimeLeft, secondsAtFullTray);
    auto complete = reports.At<LevelCompleteAnalyticsData>(3);
    EXPECT_EQ(complete->LevelID, 6) << "the level just won, the player moved on";
    EXPECT_EQ(complete->HintsUsed, 0);
    EXPECT_EQ(complete->ReviveCount, 2);
    EXPECT_EQ(complete->SkipUsed, "N");
    EXPECT_EQ(complete->MagnetSelected, "N");
}

// The shipped content with bonus rows in its level list, as a data file may hold them: the tenth and the
// twentieth row are bonus levels.
class BonusLevelReports : public LevelReports {
  protected:
    BonusLevelReports() : LevelReports(WithBonusRows()) {}
    void TearDown() override {
        LevelReports::TearDown();
        d.Close();
        std::filesystem::remove_all(Folder());
    }
    static std::filesystem::path Folder() {
        return std::filesystem::temp_directory_path() / ("bonus-rows-" + std::to_string(::getpid()));
    }
    static quorrel::drive::Options WithBonusRows() {
        const std::filesystem::path shipped = std::filesystem::canonical("/proc/self/exe").parent_path() / "content";
        std::filesystem::remove_all(Folder());
        std::filesystem::copy(shipped, Folder(), std::filesystem::copy_options::recursive);
        const std::filesystem::path file = Folder() / "Files" / "metaData.csv";
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        in.close();
        for (const std::string row : {"\n9,Zandrill,0\n", "\n19,Zandrill,0\n"}) {
            const size_t at = text.find(row);
            EXPECT_NE(at, std::string::npos) << row;
            if (at != std::string::npos) text[at + row.size() - 2] = '1';
        }
        std::ofstream(file, std::ios::trunc) << text;
        quorrel::drive::Options o;
        o.contentDir = Folder().string();
        return o;
    }
};

// Level 10 is a milestone and level 11 is not; the shuffle, unlocked here from level 10 on, has no balance at
// that level's start (the player is still counted on level 9) and its stock at its completion. The player has just
// won the bonus level that comes before it, which counts among the levels played but not in the player's level.
TEST_F(BonusLevelReports, WinningTheTenthLevelNamesItsMilestoneAndTheEleventhNone) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(9, {{"TotalLevelsPassed", "10"}, {"LevelBoosterCountKeyShuffle", "3"}}));
    for (auto& model : Configs::ZandrillGameConfigs->LevelBoosters)
        if (model.Type == LevelBoostType::Shuffle) model.UnlockLevel = 10;
    ASSERT_NO_FATAL_FAILURE(play_test::WinAndClaimStars(d));
    ASSERT_EQ(reports.Kinds(), (Strings{"start", "complete"}));
    auto start = reports.At<LevelStartAnalyticsData>(0);
    EXPECT_EQ(start->ShuffleBalance, 0);
    auto tenth = reports.At<LevelCompleteAnalyticsData>(1);
    EXPECT_EQ(tenth->LevelID, 10);
    EXPECT_EQ(tenth->ShuffleBalance, 3);
    EXPECT_EQ(tenth->MagnetBalance, 0) << "unlocked from level 13";
    tenth->GetDDNAData();
    EXPECT_EQ(tenth->GetFirebaseData(), "level_10");
    EXPECT_EQ(tenth->GetAdjustData(), Configs::AppConfigs->AdjustLevel10CompleteExtensionEventId(0));

    ASSERT_TRUE(play_test::WaitForContinueButton(d));
    ASSERT_TRUE(play_test::PlayOn(d));
    ASSERT_TRUE(play_test::WaitForLevel(d));
    ASSERT_NO_FATAL_FAILURE(Win());
    ASSERT_EQ(reports.Kinds(), (Strings{"start", "complete", "start", "complete"}));
    EXPECT_EQ(reports.At<LevelStartAnalyticsData>(2)->LevelID, 11);
    auto eleventh = reports.At<LevelCompleteAnalyticsData>(3);
    EXPECT_EQ(eleventh->LevelID, 11);
    eleventh->GetDDNAData();
    EXPECT_EQ(eleventh->GetFirebaseData(), "");
    EXPECT_EQ(eleventh->GetAdjustData(), "");
}

// A bonus level does not move the player on, so its completion carries the level won before it: at a milestone,
// that level's event and token went out when it was won, and the bonus level sends neither again.
TEST_F(BonusLevelReports, ABonusLevelWonAfterAMilestoneNamesItNoSecondTime) {
    // Nineteen rows of the level list played, ten of them levels won: the next row is a bonus row.
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(10, {{"TotalLevelsPassed", "19"}}));
    ASSERT_TRUE(EventManager::DoFireIsVipGamePlayedEvent());
    ASSERT_NO_FATAL_FAILURE(Win());
    ASSERT_EQ(reports.Kinds(), (Strings{"start", "complete"}));
    EXPECT_EQ(reports.At<LevelStartAnalyticsData>(0)->LevelID, 11);
    auto complete = reports.At<LevelCompleteAnalyticsData>(1);
    EXPECT_EQ(complete->LevelID, 10);
    EXPECT_TRUE(complete->IsVIP);
    complete->GetDDNAData();
    EXPECT_EQ(complete->GetFirebaseData(), "");
    EXPECT_EQ(complete->GetAdjustData(), "");
}

// The game-analytics service hears of the level's deal, each in-level booster, the declined revive, the retry and
// the win, each with the 1-based level.
TEST_F(LevelReports, TheGameAnalyticsServiceHearsTheLevelsStartBoostersFailRetryAndWin) {
    // The first level on which all three in-level boosters can be used.
    const int number = std::max({play_test::BoosterUnlockLevel("Hint"), play_test::BoosterUnlockLevel("Freeze"),
                                 play_test::BoosterUnlockLevel("Shuffle")});
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(number - 1, {{"LevelBoosterCountKeyHint", "2"},
                                                      {"LevelBoosterCountKeyFreeze", "2"},
                                                      {"LevelBoosterCountKeyShuffle", "2"}}));
    Tap("HintButton", 3);
    Tap("FreezeButton", 1);
    Tap("ShuffleButton", 3);
    ASSERT_NO_FATAL_FAILURE(RunOutOfTime());
    const int kinds = Kinds();
    d.Wait(Configs::ViewConfigs->AdButtonDuration + 1);  // the video's countdown gives way to the retry
    Tap("RetryButton", 1);
    ASSERT_NO_FATAL_FAILURE(play_test::CloseAnyCard(d));
    ASSERT_TRUE(play_test::WaitForLevel(d));
    if (IsOpen("MiniTrayOfferView")) Tap("NoThanksButton");
    const int total = Game()->GetClock()->TotalTimeForLevel();
    ASSERT_NO_FATAL_FAILURE(Win());

    ASSERT_EQ(reports.Kinds(), (Strings{"start", "fail", "start", "complete"}));
    const int left = reports.At<LevelCompleteAnalyticsData>(3)->TimeLeft;
    const std::string k = std::to_string(kinds), n = std::to_string(number);
    EXPECT_EQ(GameLevelLines(), (Strings{
                                    R"(progression {"status":"Start","progression":[")" + n + R"("]})",
                                    "power_up_hint_used:level_" + n + R"( {"value":)" + n + "}",
                                    "power_up_freeze_used:level_" + n + R"( {"value":)" + n + "}",
                                    "power_up_shuffle_used:level_" + n + R"( {"value":)" + n + "}",
                                    R"(progression {"status":"Fail","progression":[")" + n + R"(","OutOfTime","0"]})",
                                    "level_fail:level_" + n + ":OutOfTime:" + k + ":0 {}",
                                    "give_up:level_" + n + R"( {"value":)" + n + "}",
                                    "retry:level_" + n + R"( {"value":)" + n + "}",
                                    R"(progression {"status":"Complete","progression":[")" + n + R"(",")" +
                                        std::to_string(total) + R"(",")" + std::to_string(left) + R"("]})",
                                }));
}

TEST_F(LevelReports, OpeningALevelChestAndAStarChestEachReachTheGameAnalyticsService) {
    ASSERT_NO_FATAL_FAILURE(Launch(10, {{"isAlreadyLoaded", "0"}, {"CurrentLevelChestId", "0"}, {"Stars", "850"}}));
    ASSERT_TRUE(play_test::WaitForScreen(d, "GameMenu"));
    d.Wait(3);
    Tap("LevelChest/Button", 1.2);
    ASSERT_TRUE(IsOpen("ChestRewardView"));
    Tap("ChestRewardView/Container/TapToOpen", 0.2);
    for (double end = d.Seconds() + 6;
         d.Seconds() < end && !Driver::FindActive("ChestRewardView/Container/Buttons/ClaimButton");)
        d.Wait(0.1);
    d.Wait(0.6);
    Tap("ChestRewardView/Container/Buttons/ClaimButton", 5);
    ASSERT_FALSE(IsOpen("ChestRewardView"));
    Tap("StarChest/Button", 1.2);
    ASSERT_TRUE(IsOpen("ChestRewardView"));
    EXPECT_EQ(GameLevelLines(),
              (Strings{R"(level_chest_claimed:level_11 {"value":11})", R"(star_chest_claimed:level_11 {"value":11})"}));
}

// A daily puzzle played over a normal level in progress: the normal level is abandoned, and the puzzle's reports
// carry its day; its completion names no milestone, whatever the player's level.
class DailyLevelReports : public LevelReports {
  protected:
    test::ScopedZone _utc{"UTC0"};  // the device's clock is UTC, the wall clock's own zone
    static quorrel::drive::Options March20() {
        quorrel::drive::Options o;
        o.now = eng::DateTime::FromParts(2026, 3, 20, 10, 0, 0, eng::DateKind::Utc);
        return o;
    }
    DailyLevelReports() : LevelReports(March20()) {}
};

TEST_F(DailyLevelReports, ThePuzzleOverALevelInProgressAbandonsItAndItsWinNamesNoMilestone) {
    // The day's puzzle is the seventh row of the puzzle table.
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(10, {{"LastAssignedChallengeId", "6"}}));
    Tap("PauseButton");
    Tap("LevelPause/Container/HomeButton", 1.5);
    ASSERT_TRUE(IsOpen("GameMenu"));
    Tap("DailyTeaser/Teaser/Button", 0.3);
    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelBoosters"));
    ASSERT_TRUE(play_test::WaitForLevel(d));
    ASSERT_TRUE(Game()->IsChallengeLevel());
    ASSERT_EQ(reports.Kinds(), (Strings{"start", "abandoned", "start"}));
    auto abandoned = reports.At<LevelAbandonedAnalyticsData>(1);
    EXPECT_EQ(abandoned->LevelID, 11);
    EXPECT_EQ(abandoned->LevelType, LevelType::Normal);
    auto start = reports.At<LevelStartAnalyticsData>(2);
    EXPECT_EQ(start->LevelType, LevelType::DailyChallenge);
    EXPECT_EQ(start->LevelID, 11);
    EXPECT_EQ(start->MissionID, 6) << "the puzzle's row";

    ASSERT_NO_FATAL_FAILURE(play_test::PickEveryToy(d));
    ASSERT_TRUE(play_test::WaitForScreen(d, "DailyChallengeComplete"));
    ASSERT_EQ(reports.Kinds(), (Strings{"start", "abandoned", "start", "complete"}));
    auto complete = reports.At<LevelCompleteAnalyticsData>(3);
    EXPECT_EQ(complete->LevelID, 10) << "a puzzle does not move the player on";
    EXPECT_EQ(complete->MissionID, 6);
    complete->GetDDNAData();
    EXPECT_EQ(complete->GetFirebaseData(), "");
    EXPECT_EQ(complete->GetAdjustData(), "");

    // Home, and on to the normal level that the puzzle took over: a new attempt at it, reported as such.
    d.Wait(1);
    Tap("DailyChallengeComplete/HomeButton", 1.5);
    ASSERT_TRUE(IsOpen("GameMenu"));
    d.Wait(2);
    Tap("StartButton", 0.6);
    ASSERT_TRUE(play_test::WaitForLevel(d));
    ASSERT_FALSE(Game()->IsChallengeLevel());
    ASSERT_EQ(reports.Kinds(), (Strings{"start", "abandoned", "start", "complete", "start"}));
    auto again = reports.At<LevelStartAnalyticsData>(4);
    EXPECT_EQ(again->LevelID, 11);
    EXPECT_EQ(again->LevelType, LevelType::Normal);
}

// A puzzle played over a normal level and closed in its middle: the game reopens on the normal level, whose new
// attempt is reported, since the attempt saved when the game closed was the puzzle's.
TEST_F(DailyLevelReports, TheNormalLevelReopenedAfterAPuzzleClosedInItsMiddleReportsItsStart) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(10, {{"LastAssignedChallengeId", "6"}}));
    Tap("PauseButton");
    Tap("LevelPause/Container/HomeButton", 1.5);
    Tap("DailyTeaser/Teaser/Button", 0.3);
    ASSERT_TRUE(play_test::WaitForLevel(d));
    ASSERT_TRUE(Game()->IsChallengeLevel());
    ASSERT_EQ(reports.Kinds(), (Strings{"start", "abandoned", "start"}));

    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    reports.heard.clear();
    Listen();
    for (int i = 0; i < 600 && !Driver::FindActive(play_test::kResume); ++i) d.Wait(1.0 / 60);
    play_test::PassResumeScreen(d);
    ASSERT_TRUE(play_test::WaitForLevel(d));
    ASSERT_FALSE(Game()->IsChallengeLevel());
    ASSERT_EQ(reports.Kinds(), Strings{"start"});
    auto start = reports.At<LevelStartAnalyticsData>(0);
    EXPECT_EQ(start->LevelID, 11);
    EXPECT_EQ(start->LevelType, LevelType::Normal);
}

// A puzzle left on its pre-level screen was never started: the normal level played next reports its own start
// and no end of an attempt that did not begin.
TEST_F(DailyLevelReports, APuzzleLeftOnItsPreLevelScreenReportsNoAbandonment) {
    ASSERT_NO_FATAL_FAILURE(Launch(10, {{"isAlreadyLoaded", "0"}, {"LastAssignedChallengeId", "6"}}));
    ASSERT_TRUE(play_test::WaitForScreen(d, "GameMenu"));
    d.Wait(3);
    Tap("DailyTeaser/Teaser/Button", 0.3);
    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelBoosters"));
    d.Wait(1);
    Tap("LevelBoosters/Container/ExitButton", 1.5);
    ASSERT_TRUE(IsOpen("GameMenu"));
    d.Wait(1);
    Tap("StartButton");
    ASSERT_TRUE(play_test::WaitForLevel(d));
    ASSERT_FALSE(Game()->IsChallengeLevel());
    ASSERT_EQ(reports.Kinds(), Strings{"start"});
    EXPECT_EQ(reports.At<LevelStartAnalyticsData>(0)->LevelType, LevelType::Normal);
}

// Closed in the middle of the puzzle and opened again: the puzzle comes back as it was, its start reported once,
// and its win counts the hint used before the game was closed.
TEST_F(DailyLevelReports, APuzzleReopenedAfterAClosedGameReportsNoSecondStartAndKeepsItsAttempt) {
    ASSERT_NO_FATAL_FAILURE(
        Launch(10, {{"isAlreadyLoaded", "0"}, {"LastAssignedChallengeId", "6"}, {"LevelBoosterCountKeyHint", "2"}}));
    const auto playThePuzzle = [this] {
        ASSERT_TRUE(play_test::WaitForScreen(d, "GameMenu"));
        d.Wait(3);
        Tap("DailyTeaser/Teaser/Button", 0.3);
        ASSERT_TRUE(play_test::WaitForLevel(d));
        ASSERT_TRUE(Game()->IsChallengeLevel());
        d.Wait(1.5);  // the HUD's entrance
    };
    ASSERT_NO_FATAL_FAILURE(playThePuzzle());
    Tap("HintButton", 3);
    ASSERT_EQ(reports.Kinds(), Strings{"start"});

    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    Listen();
    ASSERT_NO_FATAL_FAILURE(playThePuzzle());
    EXPECT_EQ(reports.Kinds(), Strings{"start"});

    ASSERT_NO_FATAL_FAILURE(play_test::PickEveryToy(d));
    ASSERT_TRUE(play_test::WaitForScreen(d, "DailyChallengeComplete"));
    ASSERT_EQ(reports.Kinds(), (Strings{"start", "complete"}));
    auto complete = reports.At<LevelCompleteAnalyticsData>(1);
    EXPECT_EQ(complete->MissionID, 6);
    EXPECT_EQ(complete->HintsUsed, 1);
}

}  // namespace
