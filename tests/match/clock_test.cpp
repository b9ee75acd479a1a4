// The level clock and the freeze clock through their controller, with the shipped clock view on a canvas and
// a recording level-end flow. Seconds are stepped in quarter seconds, so game time adds up exactly.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "kit/data/database_manager.h"
#include "match/clock/clock_controller.h"
#include "tests/match/match_fixture.h"

namespace {

using namespace Pellun::Casual::Quorrel;
using PellunKit::Database::DatabaseManager;

// One object serves both interfaces that Initialize takes. It only counts calls, so a test can
// tell a call made once from one repeated at each tick.
struct FakeFlow : IClockTimeOutHandler, IHeartBeat {
    int timeOuts = 0, heartBeats = 0, heartStops = 0;
    void ClockTimeOut() override { ++timeOuts; }
    void PlayHeartBeat() override { ++heartBeats; }
    void StopHeartBeat() override { ++heartStops; }
};

class ClockTest : public test::MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        eng::Node* canvas = eng::Node::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        view = eng::Instantiate("prefabs/match/Clock", canvas)->GetComponent<ClockView>();
        // A failed ASSERT ends SetUp and GoogleTest then skips the test body, so no test runs on a
        // null view or clock.
        ASSERT_TRUE(view);
        view->Initialize();
        EventManager::OnFreezeStateChanged += PellunKit::Events::Bind(this, &ClockTest::FreezeChanged);
        clock = NewClock(40);
    }
    void TearDown() override {
        // The time scale is static and outlives the fixture. A test that ended with it at 0 would
        // hold the clocks of the tests after it.
        eng::Time::SetTimeScale(1);
        MatchTest::TearDown();
    }
    // The timer value is only the fallback. The name given to LoadClock picks the saved keys
    // ("Normal" goes with ClockTimeNormal and FreezeTimeNormal), and a time saved there wins over
    // the value set here.
    ClockController* NewClock(int seconds) {
        auto* c = eng::Node::Create("ClockController")->AddComponent<ClockController>();
        c->Initialize(&flow, &flow);
        c->SetTimerValue(seconds);
        c->LoadClock(true, "Normal");
        return c;
    }
    // A quarter is exact in binary floating point, unlike 0.1, so 2.5 s is ten steps with no
    // rounding drift.
    void Seconds(float s) { Run(s, 0.25f); }
    std::string Shown() const { return view->_clockTime->GetText(); }
    eng::Color Outer() const { return view->_clockOuterImage->GetColor(); }
    void FreezeChanged(bool state) { freezeEvents.push_back(state); }

    FakeFlow flow;
    ClockView* view = nullptr;
    ClockController* clock = nullptr;
    std::vector<bool> freezeEvents;
};

TEST_F(ClockTest, CountsDownOnGameTimeWithColoursWarningsAndOneTimeOut) {
    EXPECT_EQ(Shown(), "00:40");
    EXPECT_EQ(Outer(), View().ClockNormalColor.ClockOuterColor);
    clock->StartGame();
    Seconds(1);
    EXPECT_EQ(Shown(), "00:39");
    EXPECT_EQ(DatabaseManager::GetInt("ClockTimeNormal"), 39);
    // Game time: a time scale of 0 holds the clock.
    eng::Time::SetTimeScale(0);
    Seconds(3);
    EXPECT_EQ(clock->RemainingTime(), 39);
    eng::Time::SetTimeScale(1);

    struct Step {
        int left;
        eng::Color outer;
        bool glow;
        int heartBeats;
    };
    // Rows must go down in time, since the loop plays the difference to the next one. The outer
    // colour changes a second ahead of the other signs: at 31 with the glow at 30, and at 11 with
    // the heartbeat at 10. The count staying at 1 down to the last second shows that the heartbeat
    // is started once, not per tick.
    const Step steps[] = {
        {32, View().ClockNormalColor.ClockOuterColor, false, 0},
        {31, View().ClockWarninigColor.ClockOuterColor, false, 0},
        {30, View().ClockWarninigColor.ClockOuterColor, true, 0},
        {11, View().ClockFinalColor.ClockOuterColor, true, 0},
        {10, View().ClockFinalColor.ClockOuterColor, true, 1},
        {1, View().ClockFinalColor.ClockOuterColor, true, 1},
    };
    for (const Step& s : steps) {
        // The first row plays 39 - 32 = 7 s and the second 1 s, so the checks fall right on a
        // tick.
        Seconds(static_cast<float>(clock->RemainingTime() - s.left));
        EXPECT_EQ(clock->RemainingTime(), s.left);
        EXPECT_EQ(Outer(), s.outer) << s.left;
        EXPECT_EQ(view->IsGlowOn(), s.glow) << s.left;
        EXPECT_EQ(flow.heartBeats, s.heartBeats) << s.left;
    }
    EXPECT_EQ(flow.timeOuts, 0);
    Seconds(1);
    EXPECT_EQ(Shown(), "00:00");
    EXPECT_EQ(flow.timeOuts, 1);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(DatabaseManager::GetInt("ClockTimeNormal", -1), 0);
    // A resume over the out-of-time screen runs out again at once; the level has ended only once.
    EventManager::DoFireResumeClockEvent();
    Seconds(2);
    EXPECT_EQ(flow.timeOuts, 1);
}

TEST_F(ClockTest, PauseHoldsTheTimeAndResumeGoesOnWithoutLosingASecond) {
    clock->StartGame();
    // Two ticks pass, 40 to 38, and half of a third. Were that half kept over the pause, the 0.75
    // s after the resume would complete a tick (0.5 + 0.75 = 1.25) and show 37.
    Seconds(2.5f);
    EXPECT_EQ(clock->RemainingTime(), 38);
    EventManager::DoFirePauseClockEvent();
    Seconds(5);
    EXPECT_EQ(clock->RemainingTime(), 38);
    EventManager::DoFireResumeClockEvent();
    EXPECT_EQ(clock->RemainingTime(), 38);
    Seconds(0.75f);
    EXPECT_EQ(clock->RemainingTime(), 38);  // the part of a second before the pause is not counted
    Seconds(0.25f);
    EXPECT_EQ(clock->RemainingTime(), 37);

    // A daily challenge is untimed: nothing starts it.
    clock->ResetTimers();
    clock->LoadClock(false, "DailyChallenge");
    clock->StartGame();
    clock->ResumeClock();
    Seconds(3);
    EXPECT_FALSE(clock->IsClockRunning());
    EXPECT_FALSE(DatabaseManager::HasKey("ClockTimeDailyChallenge"));
}

TEST_F(ClockTest, AFreezeLastsFreezeClockTimeAlsoAfterAReset) {
    const int freeze = Game().FreezeClockTime;
    // A level played and restarted: the reset leaves the freeze clock at -1.
    clock->StartGame();
    Seconds(3);
    clock->ResetTimers();
    EXPECT_EQ(clock->FreezeRemainingTime(), -1);
    EXPECT_EQ(DatabaseManager::GetInt("FreezeTimeNormal"), -1);

    // After the reset the set value counts again: 12 less 4 ticks gives 8, while the first run had
    // stopped at 37.
    clock->SetTimerValue(12);
    clock->LoadClock(true, "Normal");
    clock->StartGame();
    Seconds(4);
    ASSERT_EQ(clock->RemainingTime(), 8);
    ASSERT_EQ(flow.heartBeats, 1);
    // The resets and loads before this may have stopped the heartbeat too, so only the difference
    // made by the freeze is checked.
    const int stops = flow.heartStops;
    clock->FreezeTime();
    EXPECT_EQ(clock->FreezeRemainingTime(), freeze);
    EXPECT_EQ(DatabaseManager::GetInt("FreezeTimeNormal"), freeze);
    EXPECT_EQ(freezeEvents, std::vector<bool>{true});
    EXPECT_EQ(flow.heartStops, stops + 1);
    EXPECT_FALSE(view->IsGlowOn());
    // This stops half a second short of the end of the freeze and the next step goes half a second
    // past it, so neither check falls on the tick that ends it. The clock still shows 8 after the
    // thaw because it needs a whole second of its own first.
    Seconds(static_cast<float>(freeze) - 0.5f);
    EXPECT_TRUE(clock->IsTimeFreezed());
    EXPECT_EQ(clock->RemainingTime(), 8);
    Seconds(1);
    EXPECT_FALSE(clock->IsTimeFreezed());
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((freezeEvents), (std::vector<bool>{true, false}));
    EXPECT_EQ(clock->RemainingTime(), 8);
    EXPECT_EQ(flow.heartBeats, 1);
    // One tick later the final warning and the heartbeat come back.
    Seconds(1);
    EXPECT_EQ(clock->RemainingTime(), 7);
    EXPECT_EQ(flow.heartBeats, 2);
    EXPECT_TRUE(view->IsGlowOn());
}

TEST_F(ClockTest, ARestartResumesTheSavedTimeAndFreeze) {
    clock->StartGame();
    Seconds(5);
    clock->FreezeTime();
    Seconds(3);
    EXPECT_EQ(DatabaseManager::GetInt("ClockTimeNormal"), 35);
    EXPECT_EQ(DatabaseManager::GetInt("FreezeTimeNormal"), Game().FreezeClockTime - 3);
    eng::Node::Destroy(&clock->GetNode());
    Frames(1);

    // The new controller is given 40 s, yet it takes up 35 and the rest of the freeze from the
    // saved values.
    ClockController* again = NewClock(40);
    again->StartGame();
    EXPECT_TRUE(again->IsTimeFreezed());
    EXPECT_EQ(again->FreezeRemainingTime(), Game().FreezeClockTime - 3);
    EXPECT_EQ(again->RemainingTime(), 35);
    // The rest of the freeze plus one second leaves room for exactly one clock tick, 35 to 34.
    Seconds(static_cast<float>(Game().FreezeClockTime - 3) + 1);
    EXPECT_FALSE(again->IsTimeFreezed());
    EXPECT_EQ(again->RemainingTime(), 34);

    struct Case {
        int saved;
        int runsFrom;
        int timeOuts;
    };
    // A saved time is kept even above the 40 s that was set, -1 means nothing is saved and falls
    // back to 40, and a saved 0 runs out within StartGame, before any time passes.
    const Case cases[] = {{45, 45, 0}, {-1, 40, 0}, {0, 0, 1}};
    for (const Case& c : cases) {
        // The reset comes before the write so that it cannot replace the value under test, and the
        // write comes before LoadClock and StartGame so that they find it.
        again->ResetTimers();
        flow.timeOuts = 0;
        DatabaseManager::SetInt("ClockTimeNormal", c.saved);
        again->LoadClock(true, "Normal");
        again->StartGame();
        EXPECT_EQ(again->RemainingTime(), c.runsFrom) << c.saved;
        EXPECT_EQ(flow.timeOuts, c.timeOuts) << c.saved;
    }
}

TEST_F(ClockTest, ExtraTimeCountsUpThenRunsAndCanRunOutAgain) {
    clock->SetTimerValue(3);
    clock->LoadClock(true, "Normal");
    clock->StartGame();
    Seconds(3);
    ASSERT_EQ(flow.timeOuts, 1);
    clock->GiveExtraTime();
    const int extra = Game().ExtraTimeToGiveOnRv;
    // The clock view moves first and then the number counts up. Waiting for the move and about
    // half of the count catches a value strictly between 0 and the full extra time, with the
    // ticking still off.
    Seconds(View().ClockMoveTimeOnBoost + 0.3f + View().ClockExtraTimeAnimationTime / 2);
    EXPECT_GT(clock->RemainingTime(), 0);
    EXPECT_LT(clock->RemainingTime(), extra);
    EXPECT_FALSE(clock->IsClockRunning());
    Seconds(View().ClockExtraTimeAnimationTime / 2 + View().ClockMoveTimeOnBoost + 0.5f);
    EXPECT_FALSE(clock->IsClockRunning());  // it resumes once the clock is back in place
    Seconds(1);
    EXPECT_TRUE(clock->IsClockRunning());
    EXPECT_EQ(DatabaseManager::GetInt("ClockTimeNormal"), clock->RemainingTime());
    // The full amount shows that no second was lost to the animation: the first tick is still to
    // come.
    EXPECT_EQ(clock->RemainingTime(), extra);
    EXPECT_EQ(view->_viewContainer->LocalScale().x, 1);
    EXPECT_NEAR(view->_viewContainer->Rect().anchoredPosition.y, 0, 0.5f);  // back at its resting place
    // Extra time also makes a new time-out possible, unlike a plain resume at zero, which reports
    // nothing more.
    Seconds(static_cast<float>(extra));
    EXPECT_EQ(flow.timeOuts, 2);
}

// The developer's shortcut ends the level only while the debug switch is on and S is held, at the next tick.
TEST_F(ClockTest, HoldingSRunsTheTimeOutOnlyWithTheDebugSwitch) {
    auto& game = *PellunKit::Configurations::Configs::GameConfigs;
    clock->StartGame();
    eng::Input::KeyEvent(eng::Key::S, true);
    game.Debug = false;
    Seconds(1);
    EXPECT_EQ(clock->RemainingTime(), 39);
    game.Debug = true;
    // The tick at 39 has just passed, so half a second is mid-tick. The next half completes it,
    // and the time drops from 39 straight to 0 instead of 38.
    Seconds(0.5f);
    EXPECT_EQ(flow.timeOuts, 0) << "the time runs out at a tick, not at once";
    Seconds(0.5f);
    eng::Input::KeyEvent(eng::Key::S, false);
    game.Debug = false;
    EXPECT_EQ(clock->RemainingTime(), 0);
    EXPECT_EQ(DatabaseManager::GetInt("ClockTimeNormal"), 0);
    EXPECT_EQ(flow.timeOuts, 1);
}

}  // namespace
