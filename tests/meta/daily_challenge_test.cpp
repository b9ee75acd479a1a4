// The daily puzzle's rules without screens: the month grid, which row a day plays, the saved month and its lists,
// what starting a day needs, which day the calendar picks, what a win files and when a milestone's gift opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/date.h"
#include "kit/config/configs.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "meta/daily_challenge/calendar.h"
#include "meta/daily_challenge/daily_challenge_controller.h"
#include "meta/daily_challenge/daily_challenge_menu_view.h"
#include "meta/daily_challenge/daily_challenge_progress_view.h"
#include "meta/daily_challenge/daily_challenge_reward_controller.h"
#include "tests/engine/scoped_zone.h"
#include "tests/kit/kit_fixture.h"

namespace {

using Pellun::Casual::CalendarSystem::Calendar;
using Pellun::Casual::DailyChallenge::DailyChallengeController;
using Pellun::Casual::DailyChallenge::DailyChallengeData;
using Pellun::Casual::DailyChallenge::DailyChallengeDataModel;
using PellunKit::Configurations::Configs;
using PellunKit::Database::DatabaseManager;
using PellunKit::Events::AdEventData;
using PellunKit::Events::Bind;
using PellunKit::UIView::Views;

// The world around the daily puzzle: the player's level, the game flow that starts levels, the ads and the screens.
struct World : IDailyChallenge {
    // Above the unlock level of 8 set in SetUp, so the puzzle is open unless a test lowers it.
    int level = 20;
    std::vector<std::shared_ptr<DailyChallengeData>> started;
    std::vector<AdEventData> ads;
    std::vector<Views> shown;

    void StartDailyChallenge(std::shared_ptr<ILevelData> data) override {
        // The cast yields null for any other kind of level data, so a wrong type shows up as a
        // null entry in `started`.
        started.push_back(std::dynamic_pointer_cast<DailyChallengeData>(data));
    }
    int Level() { return level; }
    bool ShowAd(AdEventData data) {
        // The request is kept with its callback and not answered here, so a test can look at the
        // state before it ends the video through EndVideo.
        ads.push_back(std::move(data));
        return true;
    }
    void Show(UIViewDataModel model) { shown.push_back(model.ViewId); }
    // Ends the last video asked for, watched to its reward or not.
    void EndVideo(bool watched) {
        // Guards back() on an empty list. The assertion leaves this function but not the calling
        // test, which goes on with the failure recorded.
        ASSERT_FALSE(ads.empty());
        // The request stays in the list after its callback has run, so ads.size() counts all
        // videos asked for so far.
        ads.back().CallBack(watched);
    }
    int Opened(Views id) const { return static_cast<int>(std::count(shown.begin(), shown.end(), id)); }
};

class DailyChallengeTest : public test::KitTest {
  protected:
    test::ScopedZone _utc{"UTC0"};  // the device's clock is UTC, the wall clock's own zone
    void SetUp() override {
        KitTest::SetUp();
        // The tests build on this date: a Saturday in a month of 28 days that starts on a Sunday,
        // so the grid has exactly four full rows.
        SetNow(2026, 2, 14);
        Configs::GameConfigs = std::make_shared<GameConfig>();
        Configs::GameConfigs->DailyChallengeUnlockLevel = 8;
        // Win counts at which a gift opens, used by the milestone test below.
        Configs::GameConfigs->DailyChallengeRewardLevel = {3, 7, 14, 21};
        // The world answers these events before any controller exists, so a controller made by
        // Start finds its handlers in place from the beginning.
        EventManager::OnGetCurrentLevel += Bind(&world, &World::Level);
        EventManager::OnShowAd += Bind(&world, &World::ShowAd);
        EventManager::OnShowView += Bind(&world, &World::Show);
    }
    void TearDown() override {
        // The controller was built over `world` and works through the kit's events and database,
        // so it is destroyed before the kit is taken down.
        controller.reset();
        KitTest::TearDown();
    }
    static void SetNow(int year, int month, int day, int hour = 10, int minute = 0) {
        eng::Clock::UseVirtual(eng::DateTime::FromParts(year, month, day, hour, minute, 0, eng::DateKind::Utc));
    }
    // A controller over `rows` rows (row k has the level id 100 + k), as after start-up.
    DailyChallengeController& Start(int rows = 31) {
        // On a second call the new controller is built before the assignment destroys the old one.
        // Tests that play a relaunch reset `controller` first, so that the old one is gone by
        // then.
        controller = std::make_unique<DailyChallengeController>(world);
        // Rows count from 1 and arrive through the event, so the controller has to exist before
        // the loop. The first row handed to a day is thus level 101.
        for (int k = 1; k <= rows; ++k)
            EventManager::DoFireAddDailyChallengeDataEvent(
                DailyChallengeDataModel{std::make_shared<DailyChallengeData>(100 + k, false, GameType{"Zandrill"})});
        return *controller;
    }
    // Wins the day `day` as the calendar plays it: started (by video unless it is today), then won.
    void Win(int day) {
        // `day` must be today or earlier: a later day asks for no video, so EndVideo would have
        // nothing of its own to end. Only a start that went through leaves a day in progress for
        // ChallengeCompleted to file.
        controller->StartChallenge(day);
        if (day != eng::Clock::Now().Day()) world.EndVideo(true);
        controller->ChallengeCompleted();
    }
    // A key never written and a saved empty text read the same here, while SavedInt tells a
    // missing key (-1) from a saved 0.
    static std::string Saved(const char* key) { return DatabaseManager::GetString(key, ""); }
    static int SavedInt(const char* key) { return DatabaseManager::GetInt(key, -1); }

    World world;
    std::unique_ptr<DailyChallengeController> controller;
};

TEST_F(DailyChallengeTest, AMonthHasFourFiveOrSixWeekRowsByItsLengthAndFirstWeekday) {
    struct Case {
        const char* name;
        int start, days, rows;
    };
    // The rows are start + days divided by 7, rounded up, with 0 for Sunday: 0 + 28 = 28 fills 4
    // rows, 1 + 28 = 29 spills into a fifth, 4 + 31 = 35 just fits 5, and 5 + 31 = 36 needs 6.
    const Case cases[] = {{"28 days from a Sunday", 0, 28, 4},   {"28 days from a Monday", 1, 28, 5},
                          {"31 days from a Friday", 5, 31, 6},   {"31 days from a Saturday", 6, 31, 6},
                          {"30 days from a Saturday", 6, 30, 6}, {"30 days from a Friday", 5, 30, 5},
                          {"29 days from a Saturday", 6, 29, 5}, {"31 days from a Thursday", 4, 31, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Calendar::GetTotalWeeksInMonth(c.start, c.days), c.rows);
    }
    // Real months built from the clock: February and August 2026, and March 2026 (31 days from a Sunday).
    const struct { int month, active; } months[] = {{2, 4}, {3, 5}, {8, 6}};
    for (const auto& m : months) {
        SetNow(2026, m.month, 1);
        Calendar calendar;
        calendar.CreateCalendarData({});
        const auto& weeks = calendar.GetCalendarViewData().WeeksData;
        // The view data holds six rows for any of these months. Rows the month doesn't reach are
        // marked Deactive and carry no days, so code that draws them must not index into DaysData.
        ASSERT_EQ(weeks.size(), 6u);
        for (size_t i = 0; i < weeks.size(); ++i) {
            const bool active = static_cast<int>(i) < m.active;
            EXPECT_EQ(weeks[i].State, active ? WeekState::Active : WeekState::Deactive) << m.month << " row " << i;
            EXPECT_EQ(weeks[i].DaysData.size(), active ? 7u : 0u);
        }
    }
}

TEST_F(DailyChallengeTest, TheGridMarksLaterDaysWonDaysAndTheCellsOutsideTheMonth) {
    SetNow(2025, 10, 10);  // October 2025 starts on a Wednesday
    Calendar calendar;
    calendar.CreateCalendarData({3, 7});
    const auto& weeks = calendar.GetCalendarViewData().WeeksData;
    for (int c = 0; c < 3; ++c) {
        // Wednesday is column 3, so three cells come before the first. They are Disabled and show
        // the date 1, which means a date alone doesn't identify a real day.
        EXPECT_EQ(weeks[0].DaysData[c].State, DayState::Disabled);
        EXPECT_EQ(weeks[0].DaysData[c].Date, 1);
    }
    // Indexed by date, with entry 0 left over. A day missing from the grid stays Disabled here and
    // fails the comparison below.
    std::vector<DayState> states(32, DayState::Disabled);
    for (const WeekData& week : weeks)
        for (const DayData& day : week.DaysData)
            if (day.State != DayState::Disabled) {
                // Stops the test before an out-of-range date would write past the end of `states`.
                ASSERT_LE(day.Date, 31);
                states[day.Date] = day.State;
                EXPECT_EQ(day.Week, calendar.GetWeekNumberOfMonth(day.Date));
            }
    for (int d = 1; d <= 31; ++d) {
        // Today is the 10th: it still counts as open, and the 11th is the first Inactive day.
        const DayState expected = d > 10               ? DayState::Inactive
                                  : (d == 3 || d == 7) ? DayState::Completed
                                                       : DayState::Default;
        EXPECT_EQ(states[d], expected) << "day " << d;
    }
    // Three leading cells and 31 days fill 34 of the 35 cells, which leaves this one after the
    // 31st.
    EXPECT_EQ(weeks[4].DaysData[6].Date, 32) << "the cells past the last day go on counting";
    EXPECT_EQ(weeks[4].DaysData[6].State, DayState::Disabled);
    // In a month starting on a Saturday the second day opens the second row.
    SetNow(2026, 8, 1);
    calendar.CreateCalendarData({});
    EXPECT_EQ(calendar.GetWeekNumberOfMonth(1), 1);
    EXPECT_EQ(calendar.GetWeekNumberOfMonth(2), 2);
    // Six cells lie before the first, so the 9th is cell 15, the first cell of the third row.
    EXPECT_EQ(calendar.GetWeekNumberOfMonth(9), 3);
    SetNow(2024, 3, 5);
    calendar.CreateCalendarData({});
    EXPECT_EQ(calendar.GetCalendarViewData().HeaderText, "MARCH 2024");
}

TEST_F(DailyChallengeTest, DaysTakeTheNextRowWhenFirstAskedForAndKeepIt) {
    DailyChallengeController& daily = Start(30);
    // Rows go out in the order in which days are asked for, not by date: day 9 comes first and
    // takes row 1, day 3 takes row 2. Asking for day 9 again changes nothing.
    EXPECT_EQ(daily.GetChallengeForSelectedDate(9), 1);
    EXPECT_EQ(daily.GetChallengeForSelectedDate(3), 2);
    EXPECT_EQ(daily.GetChallengeForSelectedDate(9), 1);
    // Each saved pair is the row, an underscore and the day.
    EXPECT_EQ(Saved("DailyChallengesAssigned"), "1_9,2_3");
    EXPECT_EQ(SavedInt("LastAssignedChallengeId"), 2);
    // After the last row comes the first again.
    DatabaseManager::SetInt("LastAssignedChallengeId", 30);
    EXPECT_EQ(daily.GetChallengeForSelectedDate(4), 1);
    // A row that the table no longer has is given up for the next one, in its place.
    DatabaseManager::SetString("DailyChallengesAssigned", "31_5,1_4");
    EXPECT_EQ(daily.GetChallengeForSelectedDate(5), 2);
    EXPECT_EQ(Saved("DailyChallengesAssigned"), "2_5,1_4");
    // Today's row is the row of today's date, once the puzzle is unlocked.
    world.level = 6;
    EXPECT_EQ(EventManager::DoFireGetTodaysChallengeIndexEvent(), 0);
    world.level = 7;
    EXPECT_EQ(EventManager::DoFireGetTodaysChallengeIndexEvent(), 3);
    EXPECT_EQ(daily.GetChallengeForSelectedDate(14), 3);
}

TEST_F(DailyChallengeTest, DamagedSavedListsReadAsEmptyAndTheNextWriteRepairsThem) {
    // The saved month matches the clock, so the start doesn't clear the lists as an old month's
    // and the damaged texts are really read.
    DatabaseManager::SetInt("ChallengeMonth", 2);
    DatabaseManager::SetString("DailyChallengesCompleted", "3,x,5");
    // One bad pair discards the whole list: day 3 doesn't keep row 4 from the readable pair but
    // takes a new one, row 1.
    DatabaseManager::SetString("DailyChallengesAssigned", "4_3,7");
    DailyChallengeController& daily = Start();
    EXPECT_TRUE(daily.CompletedChallenges().empty());
    EXPECT_EQ(EventManager::DoFireGetDailyChallengeWinsEvent(), 0);
    EXPECT_EQ(daily.GetChallengeForSelectedDate(3), 1);
    EXPECT_EQ(Saved("DailyChallengesAssigned"), "1_3");
    // The write starts from the empty list, so days 3 and 5 of the damaged text don't come back.
    Win(14);
    EXPECT_EQ(Saved("DailyChallengesCompleted"), "14");
}

TEST_F(DailyChallengeTest, ANewMonthClearsTheMonthsRecordsAndTheRowsGoOn) {
    DatabaseManager::SetInt("ChallengeMonth", 1);
    DatabaseManager::SetString("DailyChallengesCompleted", "3,4");
    DatabaseManager::SetString("DailyChallengesAssigned", "6_3,7_4");
    // The one value here that outlives the month. Day 3 gets row 8 after it, so a new month goes
    // on through the table and doesn't repeat last month's first puzzles.
    DatabaseManager::SetInt("LastAssignedChallengeId", 7);
    DatabaseManager::SetInt("ChallengeInProgress", 9);
    DailyChallengeController& daily = Start();
    EXPECT_EQ(SavedInt("ChallengeMonth"), 2);
    EXPECT_TRUE(daily.CompletedChallenges().empty());
    EXPECT_EQ(Saved("DailyChallengesCompleted"), "");
    EXPECT_EQ(SavedInt("ChallengeInProgress"), 0);
    EXPECT_EQ(daily.GetChallengeForSelectedDate(3), 8);
    // The same month, a relaunch later: nothing is cleared.
    Win(14);
    // `daily` refers to a destroyed controller from here on, so the relaunched one is read through
    // what Start returns.
    controller.reset();
    EXPECT_EQ(Start().CompletedChallenges(), std::vector<int>{14});
}

TEST_F(DailyChallengeTest, TodayStartsAtOnceAnEarlierDayAfterAVideoAndALaterDayNever) {
    DailyChallengeController& daily = Start();
    // Nothing is in progress yet, so this counts as a new challenge. It is the first day to ask
    // for a row and gets row 1, level 101.
    daily.StartChallenge(14);
    ASSERT_EQ(world.started.size(), 1u);
    EXPECT_TRUE(world.started[0]->IsNewChallenge());
    EXPECT_EQ(world.started[0]->LevelId(), 101);
    EXPECT_EQ(world.started[0]->LevelType(), LevelType::DailyChallenge);
    EXPECT_EQ(SavedInt("ChallengeInProgress"), 14);
    EXPECT_TRUE(world.ads.empty());
    // The day in progress again keeps its saved level.
    daily.StartChallenge(14);
    // A start is recorded for the repeat as well, but with the new-challenge flag off, which is
    // what tells the game flow to keep the saved level.
    ASSERT_EQ(world.started.size(), 2u);
    EXPECT_FALSE(world.started[1]->IsNewChallenge());
    // The two starts carry different flags for the same row, so they can't share one object:
    // changing it for the second would change the first as well.
    EXPECT_EQ(world.started[1].get() == world.started[0].get(), false) << "each start hands a copy";

    // An earlier day needs the video; closed before its reward, nothing changes.
    daily.StartChallenge(9);
    ASSERT_EQ(world.ads.size(), 1u);
    EXPECT_EQ(world.ads[0].Placement, "daily_challenge");
    EXPECT_EQ(world.ads[0].AdType, Pellun::Casual::Ads::AdType::RewardedVideo);
    // Day 14 stays in progress: asking for the video must not give it up before the reward is
    // earned.
    world.EndVideo(false);
    EXPECT_EQ(world.started.size(), 2u);
    EXPECT_EQ(SavedInt("ChallengeInProgress"), 14);
    // The unfinished video earned nothing, so the second try asks for another one. That makes the
    // two ads counted further down.
    daily.StartChallenge(9);
    world.EndVideo(true);
    ASSERT_EQ(world.started.size(), 3u);
    EXPECT_TRUE(world.started[2]->IsNewChallenge());
    EXPECT_EQ(SavedInt("ChallengeInProgress"), 9);
    // The index is the row and the id is the day: day 9 was the second day to get a row, so it
    // plays row 2.
    EXPECT_EQ(EventManager::DoFireGetCurrentChallengeIndexEvent(), 2);
    EXPECT_EQ(EventManager::DoFireGetDailyChallengeIdEvent(), 9);

    // A later day is refused before anything is asked: neither the starts nor the ads grow.
    daily.StartChallenge(15);
    EXPECT_EQ(world.started.size(), 3u);
    EXPECT_EQ(world.ads.size(), 2u);
    // The home screen's teaser starts today's.
    EventManager::DoFireStartTodaysChallengeEvent();
    ASSERT_EQ(world.started.size(), 4u);
    EXPECT_EQ(SavedInt("ChallengeInProgress"), 14);
}

TEST_F(DailyChallengeTest, ALossEndsTheDayInProgressAndAWinFilesItOnce) {
    DailyChallengeController& daily = Start();
    daily.StartChallenge(14);
    // A loss clears the day in progress and files nothing, so the day can still be won later.
    daily.ChallengeFailed();
    EXPECT_EQ(SavedInt("ChallengeInProgress"), 0);
    EXPECT_EQ(Saved("DailyChallengesCompleted"), "");
    Win(7);
    EXPECT_EQ(Saved("DailyChallengesCompleted"), "7");
    EXPECT_EQ(SavedInt("ChallengeInProgress"), 0);
    // With no day in progress a completion has nothing to file. The list checked after the next
    // win would show a repeated 7 otherwise.
    daily.ChallengeCompleted();
    Win(14);
    EXPECT_EQ(Saved("DailyChallengesCompleted"), "7,14");
    EXPECT_TRUE(EventManager::DoFireIsTodaysChallengeCompletedEvent());
    // February 2026 has 28 days, so two wins are 2/28 of the month, about 0.07.
    const DailyChallengeProgressViewData progress = EventManager::DoFireDailyChallengeProgressViewDataEvent();
    EXPECT_EQ(progress.DaysCount, 28);
    EXPECT_EQ(progress.WinCount, 2);
    EXPECT_FLOAT_EQ(progress.Progress, 2.0f / 28);
}

TEST_F(DailyChallengeTest, TheCalendarPicksTodayThenTheDayInProgressThenTheLatestUnsolvedDay) {
    struct Case {
        const char* name;
        std::string won;
        int inProgress;
        int picked;  // 0: every day so far is solved
    };
    // Today is the 14th and comes first while it is open, even with day 5 in progress. Once today
    // is won, a day in progress is picked unless it is won too, as in the last row, where the
    // choice falls to the latest open day, the 13th.
    const Case cases[] = {
        {"today open", "13", 5, 14},
        {"today won, day 5 in progress", "14", 5, 5},
        {"today won, yesterday open", "14", 0, 13},
        {"today and yesterday won", "13,14", 0, 12},
        {"the day in progress was won", "5,14", 5, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The saved state is written before Start, and with the current month, so that the new
        // controller keeps it.
        DatabaseManager::SetInt("ChallengeMonth", 2);
        DatabaseManager::SetString("DailyChallengesCompleted", c.won);
        DatabaseManager::SetInt("ChallengeInProgress", c.inProgress);
        Start();
        const DailyChallengeViewData model = EventManager::DoFireLoadDailyChallengeViewEvent();
        EXPECT_FALSE(model.AllChallengesCompleted);
        EXPECT_EQ(model.CalendarSelectionData.Date, c.picked);
        EXPECT_EQ(model.CalendarSelectionData.Week, controller->GetCalendar().GetWeekNumberOfMonth(c.picked));
        // The saved day is reported as it stands, even in the row where that day has already been
        // won and isn't picked.
        EXPECT_EQ(model.LastChallengeInProgressId, c.inProgress);
        EXPECT_EQ(model.CurrentDate, 14);
        EXPECT_EQ(model.Month, "FEBRUARY");
        EXPECT_EQ(model.DailyChallengeViewHandler, controller.get());
    }
    SetNow(2026, 2, 3);
    // The list isn't sorted, so the answer can't depend on the order of wins. Days 1 to 3 are all
    // the days there are on the 3rd; later days don't count as open.
    DatabaseManager::SetString("DailyChallengesCompleted", "2,1,3");
    DatabaseManager::SetInt("ChallengeInProgress", 0);
    Start();
    EXPECT_TRUE(EventManager::DoFireLoadDailyChallengeViewEvent().AllChallengesCompleted);
    // Asked twice, because loading the view must not use this answer up, unlike
    // LastChallengeCompleted.
    EXPECT_TRUE(EventManager::DoFireLoadDailyChallengeViewEvent().AllChallengesCompleted);
}

TEST_F(DailyChallengeTest, AWinReachingAMilestoneOpensTheGiftOnceAtTheNextCalendarShow) {
    struct Case {
        const char* name;
        std::string wonBefore;
        bool opens;
    };
    // With the milestones 3, 7, 14 and 21, a fourth win opens nothing. The last row is the 28th
    // win, which is no listed milestone but completes February and opens the gift all the same.
    const Case cases[] = {
        {"the third win", "1,2", true},
        {"the fourth win", "1,2,3", false},
        {"the seventh win", "1,2,3,4,5,6", true},
        {"every day of the month", "1,2,3,4,5,6,7,8,9,10,11,12,13,15,16,17,18,19,20,21,22,23,24,25,26,27,28", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The length of the text tells the full-month list from the short ones. In that case today
        // is the 28th, so that nearly all the listed days lie in the past, and day 14, the one
        // missing from the list, is won as an earlier day by video.
        SetNow(2026, 2, c.wonBefore.size() > 40 ? 28 : 14);
        DatabaseManager::SetInt("ChallengeMonth", 2);
        DatabaseManager::SetString("DailyChallengesCompleted", c.wonBefore);
        // The openings are counted per case, so those of the case before have to go.
        world.shown.clear();
        Start();
        Win(c.wonBefore.size() > 40 ? 14 : 14);
        const DailyChallengeViewData model = EventManager::DoFireLoadDailyChallengeViewEvent();
        // The win is reported whether or not it reaches a milestone; the gift is decided
        // separately.
        EXPECT_TRUE(model.LastChallengeCompleted);
        // After ten frames the gift is still closed and after twenty it is open, so its delay ends
        // somewhere between the two.
        Frames(10);
        EXPECT_EQ(world.Opened(Views::DailyChallengeRewardView), 0) << "a quarter of a second later";
        Frames(10);
        EXPECT_EQ(world.Opened(Views::DailyChallengeRewardView), c.opens ? 1 : 0);
        // The first load used up the mark. This second one must not report the win again, nor set
        // off a second gift, which the thirty frames below would show.
        EXPECT_FALSE(EventManager::DoFireLoadDailyChallengeViewEvent().LastChallengeCompleted);
        Frames(30);
        EXPECT_EQ(world.Opened(Views::DailyChallengeRewardView), c.opens ? 1 : 0) << "it pays once";
    }
}

TEST_F(DailyChallengeTest, AWinNotYetShownSurvivesAClosedGame) {
    Start();
    Win(14);
    // The win is filed but no calendar has been loaded since, so the mark has to come from the
    // saved data. The new controller reports it once and then clears it, as a running one does.
    controller.reset();
    Start();
    EXPECT_TRUE(EventManager::DoFireLoadDailyChallengeViewEvent().LastChallengeCompleted);
    EXPECT_FALSE(EventManager::DoFireLoadDailyChallengeViewEvent().LastChallengeCompleted);
}

TEST_F(DailyChallengeTest, ARunThatGoesOnPastMidnightTakesTheNewDayAndMonth) {
    SetNow(2026, 1, 31, 23, 58);
    DatabaseManager::SetInt("ChallengeMonth", 1);
    DatabaseManager::SetString("DailyChallengesCompleted", "30");
    DailyChallengeController& daily = Start();
    // The 30th is won and the 31st is today and open, so January's own last day is picked before
    // the clock moves on.
    EXPECT_EQ(EventManager::DoFireLoadDailyChallengeViewEvent().CalendarSelectionData.Date, 31);

    // Past midnight the home screen's questions are answered for the first of February.
    eng::Clock::Skip(5 * 60);
    EXPECT_FALSE(EventManager::DoFireIsTodaysChallengeCompletedEvent());
    const DailyChallengeViewData model = EventManager::DoFireLoadDailyChallengeViewEvent();
    EXPECT_EQ(model.Month, "FEBRUARY");
    EXPECT_EQ(model.CurrentDate, 1);
    EXPECT_EQ(model.CalendarViewData.HeaderText, "FEBRUARY 2026");
    EXPECT_EQ(model.CalendarSelectionData.Date, 1);
    EXPECT_EQ(model.ProgressViewData.DaysCount, 28);
    // January's win on the 30th is gone from the count and, below, from the saved list, as it
    // would be after a relaunch in February.
    EXPECT_EQ(model.ProgressViewData.WinCount, 0);
    EXPECT_EQ(SavedInt("ChallengeMonth"), 2);
    EXPECT_EQ(Saved("DailyChallengesCompleted"), "");
    // The first of February 2026 is a Sunday, so the first cell of the grid is today itself, open
    // to play.
    EXPECT_EQ(model.CalendarViewData.WeeksData[0].DaysData[0].State, DayState::Default);

    // Today's puzzle won now is February's, and stays after a relaunch.
    Win(1);
    EXPECT_EQ(Saved("DailyChallengesCompleted"), "1");
    controller.reset();
    // The saved month was brought up to date at midnight, so this start sees the same month and
    // keeps the win.
    EXPECT_EQ(Start().CompletedChallenges(), std::vector<int>{1});
    (void)daily;
}

TEST_F(DailyChallengeTest, ADayStartedBeforeTheMonthEndedIsNotFiledUnderTheNextMonth) {
    SetNow(2026, 1, 31, 23, 58);
    DailyChallengeController& daily = Start();
    // The 31st is today at this point and starts without a video.
    daily.StartChallenge(31);
    eng::Clock::Skip(5 * 60);
    // The day in progress belongs to January while the clock says February, which has no 31st. The
    // win is dropped: the day in progress is cleared, nothing is filed, and the next calendar load
    // has no win to show.
    daily.ChallengeCompleted();
    EXPECT_EQ(Saved("DailyChallengesCompleted"), "");
    EXPECT_EQ(SavedInt("ChallengeMonth"), 2);
    EXPECT_EQ(SavedInt("ChallengeInProgress"), 0);
    EXPECT_FALSE(EventManager::DoFireLoadDailyChallengeViewEvent().LastChallengeCompleted);
}

TEST_F(DailyChallengeTest, AWinAfterMidnightInTheSameMonthShowsOnTheNewGrid) {
    SetNow(2026, 2, 13, 23, 58);
    DailyChallengeController& daily = Start();
    daily.StartChallenge(13);
    // This time midnight changes the day but not the month, so the saved records stay and the win
    // counts.
    eng::Clock::Skip(5 * 60);
    daily.ChallengeCompleted();
    // The win is filed under the day that was started, not under the day on which it ended.
    EXPECT_EQ(Saved("DailyChallengesCompleted"), "13");
    const DailyChallengeViewData model = EventManager::DoFireLoadDailyChallengeViewEvent();
    EXPECT_EQ(model.CurrentDate, 14);
    EXPECT_EQ(model.CalendarSelectionData.Date, 14);
    // February 2026 starts in column 0, so the second row holds the 8th to the 14th: column 5 is
    // the 13th and column 6 is today. The assertion on the date keeps the next check from reading
    // another day.
    const DayData& thirteenth = model.CalendarViewData.WeeksData[1].DaysData[5];
    ASSERT_EQ(thirteenth.Date, 13);
    EXPECT_EQ(thirteenth.State, DayState::Completed);
    EXPECT_EQ(model.CalendarViewData.WeeksData[1].DaysData[6].State, DayState::Default) << "the new day opens";
}

TEST_F(DailyChallengeTest, TheRewardRowIsTheWinCountRoundTheTableAndItsCoinsStayInTheirRange) {
    DailyChallengeRewardController rewards;
    // Row i pays from 10 * i to 10 * i + 5, so the minimum alone tells which row came back. The
    // rows arrive through the event, after the controller that collects them has been made.
    for (int i = 0; i < 4; ++i)
        EventManager::DoFireAddDailyChallengeRewardDataEvent(DailyChallengeRewardData(
            ValueRange(static_cast<float>(10 * i), static_cast<float>(10 * i + 5)), PropType::Simple));
    // The row is the win count modulo the four rows, counted from 0: 3 and 7 both give row 3 with
    // minimum 30, and 30 gives row 2 with minimum 20.
    EXPECT_EQ(EventManager::DoFireGetDailyChallengeRewardDataEvent(3).Coins.MinValue, 30);
    EXPECT_EQ(EventManager::DoFireGetDailyChallengeRewardDataEvent(7).Coins.MinValue, 30);
    EXPECT_EQ(EventManager::DoFireGetDailyChallengeRewardDataEvent(30).Coins.MinValue, 20);
    const DailyChallengeRewardData row(ValueRange(50, 100), PropType::Simple);
    for (int i = 0; i < 200; ++i) {
        // Both ends of the range are allowed, and each call may give another amount for the same
        // row.
        const int coins = row.GetCoins();
        ASSERT_GE(coins, 50);
        ASSERT_LE(coins, 100);
    }
}

TEST_F(DailyChallengeTest, TheShowcaseCyclesWithTheRowsAndTheWinsReadAsWords) {
    using Pellun::Casual::DailyChallenge::DailyChallengeMenuView;
    using Pellun::Casual::DailyChallenge::DailyChallengeProgressView;
    // Rows count from 1 and showcases from 0, so the showcase is (row - 1) modulo the count: rows
    // 1, 4 and 7 give 0, rows 3 and 6 give 2.
    for (int row : {1, 4, 7}) EXPECT_EQ(DailyChallengeMenuView::ShowcaseOf(row, 3), 0) << row;
    for (int row : {3, 6}) EXPECT_EQ(DailyChallengeMenuView::ShowcaseOf(row, 3), 2) << row;
    // Row 0 steps back to the last showcase. A plain -1 % 3 is -1 in C++, so the remainder has to
    // be brought back into range.
    EXPECT_EQ(DailyChallengeMenuView::ShowcaseOf(0, 3), 2) << "no row yet";
    // Without showcases there is nothing to take a remainder by, and -1 says that none fits.
    EXPECT_EQ(DailyChallengeMenuView::ShowcaseOf(1, 0), -1) << "no showcases";
    EXPECT_EQ(DailyChallengeProgressView::WinsText(1), "1 WIN");
    EXPECT_EQ(DailyChallengeProgressView::WinsText(4), "4 WINS");
    // A fractional count is rounded, not cut off: 3.6 reads as 4. One is singular, while zero
    // takes the plural.
    EXPECT_EQ(DailyChallengeProgressView::WinsText(3.6f), "4 WINS");
    EXPECT_EQ(DailyChallengeProgressView::WinsText(0), "0 WINS");
}

}  // namespace
