/*
 * These tests drive coroutine routines through a component's StartRoutine and then step the
 * fixture's frames, checking how far each routine has come. The small coroutines at the top either
 * append to the shared steps list or set a caller's flag after a wait. The list outlives a single
 * test, so a test that reads it has to clear it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "tests/engine/fixture.h"

namespace {

std::vector<std::string> steps;

// The name is taken by value, so the coroutine frame holds its own copy, still valid when it is
// read after the wait.
eng::Routine Child(std::string name) {
    steps.push_back(name + " begins");
    co_await eng::Seconds(0.5f);
    steps.push_back(name + " ends");
}

eng::Routine Parent() {
    steps.push_back("parent begins");
    co_await Child("child");
    co_await eng::NextFrame();
    steps.push_back("parent ends");
}

eng::Routine Thrower() {
    co_await eng::NextFrame();
    throw std::runtime_error("boom");
}

// The frame writes through done after the wait, so the caller's flag has to outlive the routine.
eng::Routine RealTimer(float seconds, bool* done) {
    co_await eng::RealSeconds(seconds);
    *done = true;
}

eng::Routine GameTimer(float seconds, bool* done) {
    co_await eng::Seconds(seconds);
    *done = true;
}

using RoutineTest = test::EngineTest;

TEST_F(RoutineTest, RunsAtOnceThenNestsAndWaits) {
    steps.clear();
    auto* c = eng::Node::Create("n")->AddComponent<eng::Component>();
    auto h = c->StartRoutine(Parent());
    // StartRoutine runs the parent, and the child nested in it, up to the first wait before it
    // returns; no frame has passed yet.
    EXPECT_EQ(steps, (std::vector<std::string>{"parent begins", "child begins"}));
    EXPECT_TRUE(h.IsRunning());
    // 0.45 s is short of the child's 0.5 s wait, so the list still holds its two entries.
    Run(0.45f);
    EXPECT_EQ(steps.size(), 2u);
    while (steps.size() < 3) Frames(1);
    EXPECT_EQ(steps.back(), "child ends");  // the parent goes on in the same frame, up to its own wait
    Frames(1);
    EXPECT_EQ(steps.back(), "parent ends");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, RealTimeRunsWhileGameTimeIsStopped) {
    auto* c = eng::Node::Create("n")->AddComponent<eng::Component>();
    bool real = false, game = false;
    c->StartRoutine(RealTimer(1, &real));
    c->StartRoutine(GameTimer(1, &game));
    eng::Time::SetTimeScale(0);
    Run(1.5f);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    eng::Time::SetTimeScale(1);
    // The 1.5 s spent at scale 0 added nothing to the game timer, so it still needs its whole
    // second; 1.1 s covers that.
    Run(1.1f);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, StopsWithItsNodeAndLogsErrors) {
    eng::Node* n = eng::Node::Create("n");
    auto* c = n->AddComponent<eng::Component>();
    bool done = false;
    auto h = c->StartRoutine(GameTimer(1, &done));
    // Deactivating the node ends the routine instead of pausing it: the 1.5 s after reactivation
    // would be enough for the 1 s timer, yet done stays false.
    n->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    n->SetActive(true);
    Run(1.5f);
    EXPECT_FALSE(done);

    c->StartRoutine(Thrower());
    // Thrower gets past its one-frame wait inside the frame loop, so its exception shows up as one
    // logged error and does not reach the test.
    Frames(2);
    EXPECT_EQ(NewErrors(), 1);
    // That error was expected; the count and the baseline go back to zero together so that they
    // still agree.
    eng::log::ResetErrorCount();
    _errorsAtStart = 0;

    // A destroyed owner takes its routine with it, frame and locals included.
    auto h2 = c->StartRoutine(GameTimer(1, &done));
    eng::Node::Destroy(n);
    Frames(1);
    EXPECT_FALSE(h2.IsRunning());
    EXPECT_EQ(eng::RoutineScheduler::Count(), 0u);
}

}  // namespace
