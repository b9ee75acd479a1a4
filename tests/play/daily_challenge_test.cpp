// The daily puzzle in the real game, through taps on the virtual clock: today's puzzle from the home screen's
// teaser and an earlier day's by video, both shown won on the calendar, and the milestone's gift paid once; a normal
// level and a daily one left in progress side by side across a relaunch; a daily level restarted and lost; the
// calendar's play button with no lives to spend; months of four, five and six week rows; and a run that goes on past
// midnight into a new month.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/flow/game_controller.h"
#include "app/zandrill/zandrill_controller.h"
#include "engine/scene/scene.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "meta/daily_challenge/daily_challenge_view.h"
#include "meta/daily_challenge/day.h"
#include "meta/daily_challenge/week.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tests/engine/scoped_zone.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::CalendarSystem::Day;
using Pellun::Casual::CalendarSystem::Week;
using Pellun::Casual::DailyChallenge::DailyChallengeView;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using play_test::Game;
using play_test::IsOpen;
using play_test::Shows;
using quorrel::drive::Driver;

constexpr const char* kPlay = "DailyChallenge/Content/Card/Playable/PlayButton";
constexpr const char* kBadge = "DailyChallenge/Content/Card/Playable/PlayButton/Face/Video";
constexpr const char* kTeaser = "DailyTeaser/Teaser/Button";
// A player past the puzzle's unlock, before the special offers (0-based).
constexpr int kLevel = 8;

quorrel::drive::Options At(int year, int month, int day, int hour = 10, int minute = 0) {
    quorrel::drive::Options o;
    o.now = eng::DateTime::FromParts(year, month, day, hour, minute, 0, eng::DateKind::Utc);
    return o;
}

DailyChallengeView* Calendar() { return eng::SceneManager::FindObjectOfType<DailyChallengeView>(true); }

// The calendar's cell of a day of the month, or nullptr.
Day* Cell(int date) {
    DailyChallengeView* view = Calendar();
    if (!view) return nullptr;
    for (Day* day : view->GetNode().GetComponentsInChildren<Day>(true))
        if (day->AssignedDate() == date && day->GetNode().ActiveInHierarchy()) return day;
    return nullptr;
}

// How many week rows the calendar shows.
int ShownRows() {
    DailyChallengeView* view = Calendar();
    int rows = 0;
    if (view)
        for (Week* week : view->GetNode().GetComponentsInChildren<Week>(true))
            if (week->GetNode().ActiveInHierarchy()) ++rows;
    return rows;
}

int Coins() { return static_cast<int>(CurrencyManager::GetCurrency(Currency::Cash)); }

class DailyPlay : public ::testing::Test {
  protected:
    test::ScopedZone _utc{"UTC0"};  // the device's clock is UTC, the wall clock's own zone
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }

    // Starts the game afresh on the home screen of a player on `level` with `extra` saved values, at the wall
    // clock's moment `at` (UTC, which is the device's time here) when given.
    void LaunchHome(const play_test::SavedValues& extra = {}, std::optional<eng::DateTime> at = {},
                    int level = kLevel) {
        d.Close();
        play_test::SavedValues values{{"isAlreadyLoaded", "0"}};
        for (const auto& [key, value] : extra) values[key] = value;
        play_test::LaunchPlayer(d, level, values, [at] {
            if (at) eng::Clock::UseVirtual(*at);
        });
        if (HasFatalFailure()) return;
        ASSERT_TRUE(play_test::WaitForScreen(d, "GameMenu"));
        d.Wait(1);
    }
    ::testing::AssertionResult Tap(const std::string& name, double wait = 0.6) { return play_test::Tap(d, name, wait); }
    void TapDay(int date) {
        Day* cell = Cell(date);
        ASSERT_NE(cell, nullptr) << "day " << date;
        const auto point = d.ScreenPointOf(cell->GetNode());
        ASSERT_TRUE(point.has_value());
        d.TapAt(*point);
        d.Wait(0.4);
    }
    void OpenCalendar() { ASSERT_TRUE(Tap("BarDaily", 1.4)); }
    // Plays the picked day from the calendar: past its pre-level screen, until the level is under way.
    void PlayPickedDay(bool byVideo) {
        ASSERT_TRUE(Tap(kPlay, 0.3));
        if (byVideo) {
            ASSERT_NO_FATAL_FAILURE(play_test::WatchTestVideo(d, 0.3));
        }
        ASSERT_TRUE(play_test::WaitForScreen(d, "LevelBoosters"));
        ASSERT_TRUE(play_test::WaitForLevel(d));
        ASSERT_TRUE(Game()->IsChallengeLevel());
    }
    // Wins the daily level under way and goes home from its completion screen.
    void WinAndGoHome() {
        play_test::PickEveryToy(d);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(play_test::WaitForScreen(d, "DailyChallengeComplete"));
        d.Wait(1);
        ASSERT_TRUE(Tap("DailyChallengeComplete/HomeButton", 1.5));
        ASSERT_TRUE(IsOpen("GameMenu"));
    }
    // Picks every toy of `kinds` kinds of the level under way.
    void PickKinds(int kinds) {
        auto* g = Game();
        ASSERT_NE(g, nullptr);
        for (int k = 0; k < kinds; ++k) {
            const int kind = g->GetProps()->RemainingPropsIds().front();
            for (auto* p : g->GetProps()->PropsOf(kind)) {
                g->GetProps()->PropSelected(p);
                d.Wait(0.3);
            }
            d.Wait(1);
        }
    }
    void FillTheTray() { ASSERT_NO_FATAL_FAILURE(play_test::FillTheTray(d)); }
    void GoHomeFromLevel() {
        for (double end = d.Seconds() + 5; d.Seconds() < end && !Driver::FindActive("PauseButton");) d.Wait(0.25);
        d.Wait(1.5);  // the HUD's entrance
        ASSERT_TRUE(Tap("PauseButton"));
        ASSERT_TRUE(Tap("LevelPause/Container/HomeButton", 1.5));
        ASSERT_TRUE(IsOpen("GameMenu"));
    }

    Driver d{At(2026, 3, 20)};
};

TEST_F(DailyPlay, TodaysPuzzleAndAnEarlierDaysAreWonAndShownOnTheCalendarAndTheMilestonePaysOnce) {
    ASSERT_NO_FATAL_FAILURE(LaunchHome({{"ChallengeMonth", "3"}, {"DailyChallengesCompleted", "5"}}));
    // Today's puzzle from the home screen's teaser, while another day is picked on the calendar: its pre-level
    // screen shows the puzzle in the streak's place.
    ASSERT_NO_FATAL_FAILURE(OpenCalendar());
    ASSERT_NO_FATAL_FAILURE(TapDay(12));
    ASSERT_TRUE(Tap("BarHome", 1.2));
    ASSERT_TRUE(Driver::FindActive(kTeaser));
    ASSERT_TRUE(Tap(kTeaser, 0.3));
    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelBoosters"));
    d.Wait(1);
    EXPECT_TRUE(Driver::FindActive("LevelBoosters/Container/DailyChallenge/Teaser"));
    EXPECT_FALSE(Driver::FindActive("LevelBoosters/Container/Streak"));
    EXPECT_TRUE(Shows("MAR")) << "the header names the day";
    EXPECT_TRUE(Shows("20"));
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_TRUE(Shows("MAR 20"));
    ASSERT_NO_FATAL_FAILURE(WinAndGoHome());
    EXPECT_EQ(Driver::SavedValue("DailyChallengesCompleted"), "5,20");
    EXPECT_EQ(Driver::SavedValue("ChallengeInProgress"), "0");
    EXPECT_FALSE(Driver::FindActive(kTeaser)) << "today's puzzle is solved";
    EXPECT_FALSE(IsOpen("DailyChallengeRewardView")) << "two wins are no milestone";

    // The calendar shows today won and picks the latest unsolved day, which costs a video.
    ASSERT_NO_FATAL_FAILURE(OpenCalendar());
    ASSERT_NE(Cell(20), nullptr);
    EXPECT_EQ(Cell(20)->State(), DayState::Completed);
    EXPECT_EQ(Cell(12)->State(), DayState::Default);
    EXPECT_EQ(Calendar()->SelectedChallengeId(), 19);
    EXPECT_TRUE(Driver::FindActive(kBadge));
    ASSERT_NO_FATAL_FAILURE(TapDay(12));
    EXPECT_EQ(Calendar()->SelectedChallengeId(), 12);
    EXPECT_TRUE(Shows("MARCH 12"));
    // Later days and won days cannot be picked.
    ASSERT_NO_FATAL_FAILURE(TapDay(21));
    ASSERT_NO_FATAL_FAILURE(TapDay(5));
    EXPECT_EQ(Calendar()->SelectedChallengeId(), 12);

    ASSERT_NO_FATAL_FAILURE(PlayPickedDay(true));
    const int coinsBefore = Coins();
    ASSERT_NO_FATAL_FAILURE(WinAndGoHome());
    EXPECT_EQ(Driver::SavedValue("DailyChallengesCompleted"), "5,20,12");
    // The third win is a milestone: its gift opens over the home screen, its coins already credited.
    ASSERT_TRUE(play_test::WaitForScreen(d, "DailyChallengeRewardView", 2));
    const int paid = Coins() - coinsBefore;
    EXPECT_GE(paid, 70);
    EXPECT_LE(paid, 105);
    EXPECT_EQ(Driver::SavedValue("ChallengeRewardIndex"), "1");
    d.Wait(0.6);
    ASSERT_TRUE(Tap("DailyChallengeRewardView/Container/OpenButton", 1.8));
    EXPECT_TRUE(Shows(std::to_string(paid)));
    ASSERT_TRUE(Tap("DailyChallengeRewardView/Container/ClaimButton", 0.6));
    EXPECT_FALSE(IsOpen("DailyChallengeRewardView"));
    ASSERT_NO_FATAL_FAILURE(OpenCalendar());
    EXPECT_EQ(Cell(12)->State(), DayState::Completed);
    EXPECT_EQ(Coins(), coinsBefore + paid);

    // Home again and after a relaunch: the calendar keeps the wins, and the gift does not come back.
    ASSERT_TRUE(Tap("BarHome", 1.2));
    ASSERT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(play_test::WaitForLevel(d));
    ASSERT_NO_FATAL_FAILURE(GoHomeFromLevel());
    d.Wait(1);
    EXPECT_FALSE(IsOpen("DailyChallengeRewardView"));
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    ASSERT_TRUE(play_test::WaitForLevel(d));
    ASSERT_NO_FATAL_FAILURE(GoHomeFromLevel());
    ASSERT_NO_FATAL_FAILURE(OpenCalendar());
    d.Wait(1);
    EXPECT_FALSE(IsOpen("DailyChallengeRewardView"));
    EXPECT_EQ(Cell(5)->State(), DayState::Completed);
    EXPECT_EQ(Cell(12)->State(), DayState::Completed);
    EXPECT_EQ(Cell(20)->State(), DayState::Completed);
    EXPECT_EQ(Coins(), coinsBefore + paid);
}

TEST_F(DailyPlay, ANormalLevelAndADailyOneStayInProgressSideBySideAcrossARelaunch) {
    play_test::StartAtLevel(d, kLevel);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(PickKinds(1));
    const int normalLeft = Game()->GetProps()->RemainingProps();
    ASSERT_NO_FATAL_FAILURE(GoHomeFromLevel());
    EXPECT_TRUE(Shows("RESUME"));

    ASSERT_NO_FATAL_FAILURE(OpenCalendar());
    ASSERT_NO_FATAL_FAILURE(PlayPickedDay(false));
    ASSERT_NO_FATAL_FAILURE(PickKinds(2));
    const int dailyLeft = Game()->GetProps()->RemainingProps();
    EXPECT_NE(dailyLeft, normalLeft);
    ASSERT_NO_FATAL_FAILURE(GoHomeFromLevel());
    EXPECT_EQ(Driver::SavedValue("ChallengeInProgress"), "20");

    // The relaunch resumes the normal level where it stopped.
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_FALSE(Game()->IsChallengeLevel());
    EXPECT_EQ(Game()->GetProps()->RemainingProps(), normalLeft);
    ASSERT_NO_FATAL_FAILURE(GoHomeFromLevel());
    // The daily one comes back where it stopped too, from the calendar and with no pre-level screen.
    ASSERT_NO_FATAL_FAILURE(OpenCalendar());
    EXPECT_EQ(Calendar()->SelectedChallengeId(), 20);
    ASSERT_TRUE(Tap(kPlay, 0.3));
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_TRUE(Game()->IsChallengeLevel());
    EXPECT_EQ(Game()->GetProps()->RemainingProps(), dailyLeft);
}

TEST_F(DailyPlay, TheCalendarsPlayButtonAsksForALifeOnlyWhileLivesAreSpent) {
    struct Case {
        const char* name;
        bool livesActive;
        bool unlimited;
        const char* inProgress;
        bool starts;
    };
    const Case cases[] = {{"no life left", true, false, "0", false},
                          {"the day in progress needs none", true, false, "20", true},
                          {"lives switched off", false, false, "0", true},
                          {"unlimited lives", true, true, "0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(
            LaunchHome({{"GameLives", "0"}, {"ChallengeMonth", "3"}, {"ChallengeInProgress", c.inProgress}}));
        if (c.unlimited)
            eng::SceneManager::FindObjectOfType<PellunKit::Game::GameController>()->GameLives()->SetUnlimitedLivesState(
                true);
        PellunKit::Configurations::Configs::GameConfigs->IsGameLivesActive = c.livesActive;
        ASSERT_NO_FATAL_FAILURE(OpenCalendar());
        ASSERT_TRUE(Tap(kPlay, 1));
        EXPECT_EQ(IsOpen("GameLivesBuyView"), !c.starts);
        EXPECT_EQ(IsOpen("LevelBoosters") || IsOpen("GameplayHud"), c.starts);
        PellunKit::Configurations::Configs::GameConfigs->IsGameLivesActive = true;
    }
}

TEST_F(DailyPlay, ARestartKeepsTheDayInProgressALossEndsItAndSendsThePlayerHome) {
    ASSERT_NO_FATAL_FAILURE(LaunchHome({{"ChallengeMonth", "3"}}));
    ASSERT_NO_FATAL_FAILURE(OpenCalendar());
    ASSERT_NO_FATAL_FAILURE(PlayPickedDay(false));
    const int lives = EventManager::DoFireGetCurrentGameLivesEvent();
    const int kinds = Game()->GetProps()->RemainingProps();
    d.Wait(1.5);  // the HUD's entrance
    ASSERT_TRUE(Tap("PauseButton"));
    ASSERT_TRUE(Tap("RestartButton", 0.2));
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_TRUE(Game()->IsChallengeLevel());
    EXPECT_EQ(EventManager::DoFireGetCurrentGameLivesEvent(), lives - 1);
    EXPECT_EQ(Driver::SavedValue("ChallengeInProgress"), "20");

    // A full tray and the revive declined: a life goes, the day is no longer in progress, and the player is home.
    ASSERT_NO_FATAL_FAILURE(FillTheTray());
    d.Wait(PellunKit::Configurations::Configs::ViewConfigs->AdButtonDuration + 0.5);
    ASSERT_TRUE(Tap("RetryButton", 1));
    EXPECT_TRUE(IsOpen("GameMenu"));
    EXPECT_FALSE(IsOpen("GameplayHud"));
    EXPECT_EQ(EventManager::DoFireGetCurrentGameLivesEvent(), lives - 2);
    EXPECT_EQ(Driver::SavedValue("ChallengeInProgress"), "0");
    EXPECT_EQ(Driver::SavedValue("DailyChallengesCompleted"), "");
    // The same day is picked again and starts afresh.
    ASSERT_NO_FATAL_FAILURE(OpenCalendar());
    EXPECT_EQ(Calendar()->SelectedChallengeId(), 20);
    ASSERT_NO_FATAL_FAILURE(PlayPickedDay(false));
    EXPECT_TRUE(Game()->GetTray()->IsTrayEmpty());
    EXPECT_EQ(Game()->GetProps()->RemainingProps(), kinds);
}

TEST_F(DailyPlay, BeforeItsLevelThePuzzleShowsLockedAndTheHomeScreenHasNoTeaser) {
    ASSERT_NO_FATAL_FAILURE(LaunchHome({}, {}, 6));
    EXPECT_FALSE(Driver::FindActive("DailyTeaser/Teaser"));
    ASSERT_NO_FATAL_FAILURE(OpenCalendar());
    EXPECT_TRUE(Driver::FindActive("DailyChallenge/Locked"));
    EXPECT_TRUE(Shows("UNLOCKS AT LEVEL 8"));
    EXPECT_FALSE(Driver::FindActive(kPlay));
    EXPECT_EQ(Driver::SavedValue("DailyChallengesAssigned"), "") << "no row is handed out while locked";
    // From the unlock level on, the teaser shows today's puzzle.
    ASSERT_NO_FATAL_FAILURE(LaunchHome({}, {}, 7));
    EXPECT_TRUE(Driver::FindActive("DailyTeaser/Teaser"));
    EXPECT_EQ(Driver::SavedValue("DailyChallengesAssigned"), "1_20");
}

TEST_F(DailyPlay, MonthsOfFourFiveAndSixWeekRowsAreDrawnWhole) {
    const struct { int month, day, rows, days; } months[] = {{2, 14, 4, 28}, {3, 20, 5, 31}, {8, 31, 6, 31}};
    for (const auto& m : months) {
        SCOPED_TRACE(m.month);
        ASSERT_NO_FATAL_FAILURE(
            LaunchHome({}, eng::DateTime::FromParts(2026, m.month, m.day, 10, 0, 0, eng::DateKind::Utc)));
        ASSERT_NO_FATAL_FAILURE(OpenCalendar());
        EXPECT_EQ(ShownRows(), m.rows);
        for (int day = 1; day <= m.days; ++day) EXPECT_NE(Cell(day), nullptr) << "day " << day;
        EXPECT_EQ(Cell(m.days + 1), nullptr);
        EXPECT_EQ(Cell(m.day)->State(), DayState::Default);
        EXPECT_EQ(Calendar()->SelectedChallengeId(), m.day);
        EXPECT_FALSE(Driver::FindActive(kBadge)) << "today is free";
    }
}

TEST_F(DailyPlay, ARunThatGoesOnPastMidnightIntoANewMonthFilesTheWinUnderTheNewMonth) {
    ASSERT_NO_FATAL_FAILURE(LaunchHome({{"ChallengeMonth", "1"}, {"DailyChallengesCompleted", "3,4"}},
                                       eng::DateTime::FromParts(2026, 1, 31, 23, 57, 0, eng::DateKind::Utc)));
    ASSERT_NO_FATAL_FAILURE(OpenCalendar());
    EXPECT_TRUE(Shows("JANUARY 2026"));
    EXPECT_EQ(Calendar()->SelectedChallengeId(), 31);

    // A normal level played over midnight, then home: the calendar is February's, with the first day open.
    ASSERT_TRUE(Tap("BarHome", 1.2));
    ASSERT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(play_test::WaitForLevel(d));
    d.Skip(4 * 60);
    ASSERT_NO_FATAL_FAILURE(GoHomeFromLevel());
    ASSERT_NO_FATAL_FAILURE(OpenCalendar());
    EXPECT_TRUE(Shows("FEBRUARY 2026"));
    EXPECT_EQ(ShownRows(), 4);
    EXPECT_EQ(Calendar()->SelectedChallengeId(), 1);
    EXPECT_EQ(Cell(1)->State(), DayState::Default);
    EXPECT_EQ(Driver::SavedValue("ChallengeMonth"), "2");
    EXPECT_EQ(Driver::SavedValue("DailyChallengesCompleted"), "");

    ASSERT_NO_FATAL_FAILURE(PlayPickedDay(false));
    ASSERT_NO_FATAL_FAILURE(WinAndGoHome());
    EXPECT_EQ(Driver::SavedValue("DailyChallengesCompleted"), "1");
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    ASSERT_TRUE(play_test::WaitForLevel(d));
    ASSERT_NO_FATAL_FAILURE(GoHomeFromLevel());
    ASSERT_NO_FATAL_FAILURE(OpenCalendar());
    EXPECT_EQ(Cell(1)->State(), DayState::Completed);
    EXPECT_EQ(Driver::SavedValue("DailyChallengesCompleted"), "1");
}

}  // namespace
