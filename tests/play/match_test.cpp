// The ball game played whole, through the driver: the tutorial, the two ways to lose, and quitting mid-level.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "engine/scene/scene.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/bot.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::ZandrillController;
using quorrel::drive::Driver;

using play_test::Game;
using play_test::StartAtLevel;
using play_test::WaitForLevel;

// Picks every toy, kind by kind, until the win is reported.
void EmptyTheBall(Driver& d, ZandrillController* g) {
    while (g->Flow()->Wins() == 0 && g->GetProps()->RemainingProps() > 0) {
        const int kind = g->GetProps()->RemainingPropsIds().front();
        for (auto* p : g->GetProps()->PropsOf(kind)) {
            g->GetProps()->PropSelected(p);
            if (g->Flow()->Wins() > 0) return;
            d.Wait(0.3);
        }
        d.Wait(1);
    }
}

// What a level in progress is made of: its kinds, each kind's toys in the ball and in the tray, the row, the
// clock and the stars.
struct Snapshot {
    std::map<int, int> inBall, inTray;
    std::vector<int> row;
    int clock = 0, stars = 0;
};

Snapshot Take() {
    Snapshot s;
    ZandrillController* g = Game();
    for (int id : g->GetProps()->RemainingPropsIds()) s.inBall[id] = g->GetProps()->PropsInBall(id);
    s.row = g->GetTray()->GetPropsFromTray();
    for (int id : s.row) ++s.inTray[id];
    s.clock = g->GetClock()->RemainingTime();
    s.stars = g->GetStars()->GetCurrentLevelStars();
    return s;
}

TEST(Match, TheFirstLaunchGoesThroughLoadingIntoTheTutorialAndTheBotWinsIt) {
    Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    std::ostringstream out;
    eng::Json summary = quorrel::drive::RunBot(d, 1, out);
    EXPECT_EQ(summary["won"].AsInt(), 1) << out.str();
    EXPECT_EQ(summary["errors"].AsInt(), 0);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->Flow()->Wins(), 1);
    // The bot turned the ball when the tutorial asked, which ended that step.
    EXPECT_GE(Game()->GetTutorial()->Gameplay().CurrentStep(), 2);
    // The bot went on through the level-complete screen into the second level.
    EXPECT_EQ(Driver::SavedValue("CurrentLevel"), "1");
    EXPECT_EQ(Driver::SavedValue("isAlreadyLoaded"), "1");
}

TEST(Match, AFullTrayEndsTheLevelOnceAndTheClockThenStandsStill) {
    Driver d({});
    StartAtLevel(d, 5);  // eight kinds
    ZandrillController* g = Game();
    // One toy of each of seven kinds: no merge, the row fills.
    std::vector<int> kinds = g->GetProps()->RemainingPropsIds();
    ASSERT_GE(kinds.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        for (auto* p : g->GetProps()->PropsOf(kinds[i])) {
            g->GetProps()->PropSelected(p);
            break;
        }
        d.Wait(0.4);
    }
    d.Wait(2);
    EXPECT_EQ(g->Flow()->FullTrays(), 1);
    EXPECT_TRUE(g->Flow()->SlotsFull());
    const int clock = g->GetClock()->RemainingTime();
    d.Wait(30);
    EXPECT_EQ(g->GetClock()->RemainingTime(), clock);
    EXPECT_EQ(g->Flow()->FullTrays() + g->Flow()->TimeOuts(), 1);
    EXPECT_EQ(d.Errors(), 0);
}

TEST(Match, AnExpiredClockEndsTheLevelOnce) {
    Driver d({});
    StartAtLevel(d, 1);
    ZandrillController* g = Game();
    const int time = g->GetClock()->RemainingTime();
    ASSERT_GT(time, 0);
    d.Wait(time + 3);
    EXPECT_EQ(g->Flow()->TimeOuts(), 1);
    // The level is over: picks that would fill the tray now end nothing more.
    for (int id : g->GetProps()->RemainingPropsIds()) {
        for (auto* p : g->GetProps()->PropsOf(id)) {
            g->GetProps()->PropSelected(p);
            break;
        }
        d.Wait(0.4);
    }
    d.Wait(2);
    EXPECT_EQ(g->Flow()->TimeOuts() + g->Flow()->FullTrays(), 1);
    EXPECT_EQ(d.Errors(), 0);
}

TEST(Match, AGameClosedAtAnyMomentResumesTheSameLevelAndCanStillBeWon) {
    Driver d({});
    StartAtLevel(d, 3);
    std::string error;
    // Quit at moments of all kinds: just after a tap (a toy in flight), mid-merge, while turning.
    for (int round = 0; round < 4; ++round) {
        for (int moves = 0; moves < 2 + round; ++moves) {
            quorrel::drive::BotMove(d);
            d.Wait(0.55);
        }
        quorrel::drive::BotMove(d);
        d.Wait(0.05 * round);
        Snapshot before = Take();
        ASSERT_TRUE(d.Relaunch(error)) << error;
        ASSERT_TRUE(WaitForLevel(d)) << "round " << round;
        d.Wait(1.5);  // the restored tray settles
        Snapshot after = Take();
        SCOPED_TRACE("round " + std::to_string(round));
        // The same kinds; every kind has three toys or none between ball and tray.
        std::map<int, int> kindsBefore = before.inBall, kindsAfter = after.inBall;
        for (auto [id, n] : before.inTray) kindsBefore[id] += n;
        for (auto [id, n] : after.inTray) kindsAfter[id] += n;
        for (auto [id, n] : kindsAfter) EXPECT_TRUE(n == 3 || n == 0) << "kind " << id << ": " << n;
        for (auto [id, n] : kindsBefore) {
            if (n % 3 == 0 && n > 0) {
                EXPECT_TRUE(kindsAfter.count(id)) << "kind " << id << " was lost";
            }
        }
        EXPECT_LE(after.row.size(), before.row.size());
        EXPECT_NEAR(after.clock, before.clock, 3);
        EXPECT_EQ(after.stars, before.stars);
    }
    std::ostringstream out;
    eng::Json summary = quorrel::drive::RunBot(d, 1, out);
    EXPECT_EQ(summary["won"].AsInt(), 1) << out.str();
    EXPECT_EQ(d.Errors(), 0);
}

TEST(Match, FromAFreshInstallTheBotPlaysOnThroughTheScreensBetweenLevels) {
    Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    std::ostringstream out;
    eng::Json summary = quorrel::drive::RunBot(d, 3, out);
    EXPECT_EQ(summary["won"].AsInt(), 3) << out.str();
    EXPECT_FALSE(summary.Contains("stopped")) << out.str();
    EXPECT_EQ(d.Errors(), 0);
    // Each win's stars were banked on its level-complete screen, and the counter moved on.
    EXPECT_GT(PellunKit::Currency::CurrencyManager::GetCurrency(PellunKit::Currency::Currency::Stars), 0);
    EXPECT_EQ(EventManager::DoFireGetCurrentLevelEvent(), 3);
}

TEST(Match, TheLevelTimeIsAdjustedOnACopyOfTheLevelsRow) {
    Driver d({});
    StartAtLevel(d, 3);
    ZandrillController* g = Game();
    GameLevelDataModel row = EventManager::DoFireGetGameLevelDataEvent(GameDataContainer(GameType{"Zandrill"}, 3));
    auto* table = dynamic_cast<ZandrillLevelData*>(row.Data.get());
    ASSERT_NE(table, nullptr);
    // A returning player without a saved tier starts below the highest, so the clock is longer than the row's.
    const int shipped = table->LevelTime();
    EXPECT_GT(g->LevelData()->LevelTime(), shipped) << "the played copy carries the adjusted time";
    EXPECT_EQ(g->GetClock()->TotalTimeForLevel(), g->LevelData()->LevelTime());
    // Lost and played again: neither the row nor the replay is adjusted a second time.
    const int adjusted = g->LevelData()->LevelTime();
    d.Wait(g->GetClock()->RemainingTime() + 3);
    ASSERT_EQ(g->Flow()->TimeOuts(), 1);
    g->Flow()->GiveExtraTime(false, false);
    EventManager::DoFirePreLoadGameEvent();  // the retry of the fail screen
    ASSERT_TRUE(WaitForLevel(d));
    EXPECT_EQ(table->LevelTime(), shipped);
    EXPECT_EQ(g->LevelData()->LevelTime(), adjusted);
    EXPECT_EQ(g->GetClock()->TotalTimeForLevel(), adjusted);
    EXPECT_EQ(d.Errors(), 0);
}

TEST(Match, RevivesPutTheLevelBackInPlayAndItCanEndAgain) {
    Driver d({});
    StartAtLevel(d, 5);
    ZandrillController* g = Game();
    auto fillTray = [&] {
        std::vector<int> kinds = g->GetProps()->RemainingPropsIds();
        for (size_t i = 0; i < 7 && i < kinds.size(); ++i) {
            for (auto* p : g->GetProps()->PropsOf(kinds[i])) {
                g->GetProps()->PropSelected(p);
                break;
            }
            d.Wait(0.4);
        }
        d.Wait(2);
    };
    fillTray();
    ASSERT_EQ(g->Flow()->FullTrays(), 1);
    // The space-full revive: every toy flies back and the clock goes on.
    g->Flow()->ClearTray(true, false);
    d.Wait(2);
    EXPECT_TRUE(g->GetTray()->IsTrayEmpty());
    EXPECT_FALSE(g->Flow()->SlotsFull());
    const int clock = g->GetClock()->RemainingTime();
    d.Wait(3);
    EXPECT_LT(g->GetClock()->RemainingTime(), clock);
    fillTray();
    EXPECT_EQ(g->Flow()->FullTrays(), 2) << "a revived level can fill up again";

    // The out-of-time revive on a level that ran out: extra seconds, and the clock runs again.
    Driver e({});
    StartAtLevel(e, 1);
    g = Game();
    e.Wait(g->GetClock()->RemainingTime() + 3);
    ASSERT_EQ(g->Flow()->TimeOuts(), 1);
    g->Flow()->GiveExtraTime(true, false);
    e.Wait(5);
    EXPECT_GT(g->GetClock()->RemainingTime(), 0);
    EXPECT_FALSE(g->Flow()->IsLevelFailed());
    e.Wait(g->GetClock()->RemainingTime() + 3);
    EXPECT_EQ(g->Flow()->TimeOuts(), 2);
    EXPECT_EQ(d.Errors() + e.Errors(), 0);
}

TEST(Match, ALevelWhoseBallWasEmptiedIsWonAtTheNextStart) {
    Driver d({});
    StartAtLevel(d, 1);
    ZandrillController* g = Game();
    // Every toy to the tray, kind by kind, then the game is closed before the win has played out.
    const std::vector<int> kinds = g->GetProps()->RemainingPropsIds();
    for (size_t k = 0; k < kinds.size(); ++k) {
        for (auto* p : g->GetProps()->PropsOf(kinds[k])) g->GetProps()->PropSelected(p);
        d.Wait(k + 1 < kinds.size() ? 1.5 : 0.3);
    }
    EXPECT_EQ(g->Flow()->Wins(), 1);
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    for (double end = d.Seconds() + 30; d.Seconds() < end && Driver::SavedValue("CurrentLevel") != "2";) d.Wait(0.5);
    EXPECT_EQ(Driver::SavedValue("CurrentLevel"), "2");
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->Flow()->Wins(), 1) << "won once, in the new run";
    EXPECT_EQ(d.Errors(), 0);
}

TEST(Match, ALevelLeftBeforeItsStartStepDoesNotRunAtHomeAndStartsWhenResumed) {
    Driver d({});
    play_test::LaunchPlayer(d, 1);  // back as soon as the level is loaded, before its start step
    for (double end = d.Seconds() + 60; d.Seconds() < end && !(Game() && Game()->IsAlreadyLoaded());) d.Frame();
    ASSERT_TRUE(Game() && Game()->IsAlreadyLoaded());
    ZandrillController* g = Game();
    EventManager::DoFireStopGameEvent();  // home, before the level's start step
    const int time = g->GetClock()->RemainingTime();
    ASSERT_GT(time, 0);
    d.Wait(time + 3);
    EXPECT_EQ(g->GetClock()->RemainingTime(), time) << "the clock ran at home";
    EXPECT_EQ(g->Flow()->TimeOuts(), 0);
    // Back to the level: it starts now, and its clock then runs out once.
    EventManager::DoFireLoadGameEvent(LevelType::Normal);
    ASSERT_TRUE(WaitForLevel(d));
    d.Wait(2);
    EXPECT_LT(g->GetClock()->RemainingTime(), time);
    d.Wait(time + 3);
    EXPECT_EQ(g->Flow()->TimeOuts(), 1);
    EXPECT_EQ(d.Errors(), 0);
}

TEST(Match, ALevelLeftDuringItsWinIsWonOnlyWhenResumed) {
    Driver d({});
    StartAtLevel(d, 1);
    ZandrillController* g = Game();
    // Leave as soon as the win is reported.
    EmptyTheBall(d, g);
    ASSERT_EQ(g->Flow()->Wins(), 1);
    EventManager::DoFireStopGameEvent();
    d.Wait(10);
    EXPECT_EQ(Driver::SavedValue("CurrentLevel"), "1") << "the level was completed at home";
    EventManager::DoFireLoadGameEvent(LevelType::Normal);
    d.Wait(10);
    EXPECT_EQ(Driver::SavedValue("CurrentLevel"), "2");
    EXPECT_EQ(Driver::SavedValue("isAlreadyLoaded"), "0");
    EXPECT_EQ(g->Flow()->Wins(), 1);
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
