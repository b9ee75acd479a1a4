/*
 * Runs tweens through simulated frames of an eighth of a second and compares positions, callback
 * logs and handle states with values worked out by hand. A typical case starts a tween on the
 * fixture's node, advances it with Steps and reads the outcome through X. Durations are multiples
 * of the step, so ends and loop turns fall on whole frames. Tweens live in engine-wide state and
 * read their start from the node, so a case that follows another on the same node first puts the
 * node back or builds on where it was left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/routines/routine.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "tests/engine/fixture.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Node;
using eng::Vector3;
namespace tween = eng::tween;

// Eight steps make one second: a 0.5 second tween takes four.
constexpr float kStep = 0.125f;  // exact in binary, so times land on the frames

class TweenTest : public test::EngineTest {
  protected:
    void Steps(int n) { Frames(n, kStep); }
    float X() const { return node->LocalPosition().x; }
    // Not owned here: two tests destroy it midway and read no position from it afterwards.
    Node* node = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        node = Node::Create("n");
    }
};

struct Group : eng::Component {
    float alpha = 1;
    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
};
// Has no separate alpha, so a fade must change color.a and leave the other channels, while
// tween::Color moves all four.
struct Tinted : eng::Component {
    eng::Color color = eng::Color::White();
    eng::Color GetColor() const { return color; }
    void SetColor(const eng::Color& c) { color = c; }
};

TEST_F(TweenTest, ReachesEveryPointOnTimeWithItsEase) {
    struct Case {
        Ease ease;
        // Expected share of the distance after 0.25 and 0.5 seconds. OutQuad at a quarter gives 1
        // - 0.75 * 0.75 = 0.4375, InOutQuad gives 2 * 0.25 * 0.25 = 0.125.
        float quarter, half;
    };
    for (Case c : {Case{Ease::Linear, 0.25f, 0.5f}, Case{Ease::OutQuad, 0.4375f, 0.75f},
                   Case{Ease::InQuad, 0.0625f, 0.25f}, Case{Ease::InOutQuad, 0.125f, 0.5f}}) {
        // The previous case left the node at 8, and a tween from 8 to 8 would not move.
        node->SetLocalPosition({0, 0, 0});
        bool done = false;
        tween::LocalMoveX(node, 8, 1).Ease(c.ease).OnComplete([&] { done = true; });
        Steps(2);
        EXPECT_NEAR(X(), 8 * c.quarter, 1e-4f) << eng::EnumName(c.ease);
        Steps(2);
        EXPECT_NEAR(X(), 8 * c.half, 1e-4f);
        // Seven steps are 0.875 seconds, so completion must not have fired yet; the eighth reaches
        // the end and must give exactly 8.
        Steps(3);
        EXPECT_FALSE(done);
        Steps(1);
        EXPECT_TRUE(done);
        EXPECT_EQ(X(), 8.0f);
    }
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndLandsExactlyOnOne) {
    // Relies on the eases being numbered from 0 without gaps and on InOutBounce being the last;
    // one added after it would not be visited.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        auto ease = static_cast<Ease>(e);
        EXPECT_EQ(eng::Evaluate(ease, 0), 0.0f) << eng::EnumName(ease);
        EXPECT_EQ(eng::Evaluate(ease, 1), 1.0f) << eng::EnumName(ease);
    }
    EXPECT_GT(eng::Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoot is kept
}

TEST_F(TweenTest, DelayWaitsAndStartValuesAreReadWhenTheTweenStarts) {
    tween::LocalMoveX(node, 4, 0.5f).Ease(Ease::Linear).Delay(0.5f);
    Steps(2);
    node->SetLocalPosition({2, 0, 0});  // moved during the delay: the tween starts from here
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 2);
    // Half way from 2 to 4 is 3. A start read at creation, when the node was at 0, would give 2
    // here.
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 3);
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertAndCallbacksInOrder) {
    std::vector<std::string> log;
    // Logs a name with the engine time of the call, so one comparison covers both order and
    // moment. The name is copied because the callback outlives this call; the log is referenced
    // and must outlive the sequence.
    auto at = [&](std::string what) {
        return [&log, what] { log.push_back(what + "@" + std::to_string(eng::Time::Elapsed())); };
    };
    Node* other = Node::Create("other");
    auto seq = tween::Sequence();
    // Before the pause is prepended, a runs from 0 to 0.25, joined from 0 to 0.5, cb fires at 0.5,
    // b runs from 0.5 to 0.75 and inserted from 0.125 to 0.25. PrependInterval shifts all of them
    // by 0.25, and the closing interval brings the length to 0.25 + 0.75 + 0.25 = 1.25.
    seq.Append(tween::LocalMoveX(node, 1, 0.25f).Ease(Ease::Linear).OnComplete(at("a")))
        .Join(tween::LocalMoveX(other, 1, 0.5f).Ease(Ease::Linear).OnComplete(at("joined")))
        .AppendCallback(at("cb"))
        .Append(tween::LocalMoveX(node, 3, 0.25f).Ease(Ease::Linear).OnComplete(at("b")))
        .Insert(0.125f, tween::Scale(other, 2, 0.125f).OnComplete(at("inserted")))
        .InsertCallback(0, at("first"))
        .PrependInterval(0.25f)
        .AppendInterval(0.25f);
    seq.OnComplete(at("seq"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);
    Steps(2);
    EXPECT_EQ(X(), 0);  // the prepended pause
    // Now at 0.625, which is 0.375 after the pause: the first move is over and the joined one has
    // done 0.375 / 0.5 of its way.
    Steps(3);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_FLOAT_EQ(other->LocalPosition().x, 0.75f);
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 2);  // the second move starts from where the first ended
    Steps(3);
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_FALSE(seq.IsActive());
    // Ties count too: a comes before inserted, which was added later, and cb follows the joined
    // tween that ends at the same moment.
    std::vector<std::string> expected{"first@0.250000", "a@0.500000", "inserted@0.500000", "joined@0.750000",
                                      "cb@0.750000",    "b@1.000000", "seq@1.250000"};
    EXPECT_EQ(log, expected);
}

TEST_F(TweenTest, LoopsRestartYoyoIncrementalAndForever) {
    struct Case {
        LoopType type;
        int loops;
        // Six steps are one and a half rounds. Incremental starts its second round at 2, so it
        // stands at 3 there and ends at 4; an odd number of yoyo rounds ends at the far side, an
        // even number at the start.
        float afterOneAndHalf, atEnd;
    };
    for (Case c : {Case{LoopType::Restart, 2, 1, 2}, Case{LoopType::Yoyo, 2, 1, 0}, Case{LoopType::Yoyo, 3, 1, 2},
                   Case{LoopType::Incremental, 2, 3, 4}}) {
        node->SetLocalPosition({0, 0, 0});
        auto t = tween::LocalMoveX(node, 2, 0.5f).Ease(Ease::Linear).Loops(c.loops, c.type);
        Steps(6);
        EXPECT_FLOAT_EQ(X(), c.afterOneAndHalf) << eng::EnumName(c.type) << c.loops;
        // A round takes four steps, so this runs what is left: two steps for two loops, six for
        // three.
        Steps(4 * c.loops - 6);
        EXPECT_FLOAT_EQ(X(), c.atEnd);
        EXPECT_FALSE(t.IsActive());
    }
    node->SetLocalPosition({0, 0, 0});
    auto forever = tween::LocalMoveX(node, 1, 0.5f).Ease(Ease::Linear).Loops(-1, LoopType::Yoyo);
    // 21 whole rounds and half of the next, where a yoyo stands at 0.5 whichever way it is going.
    Steps(4 * 21 + 2);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_FLOAT_EQ(X(), 0.5f);
}

TEST_F(TweenTest, SequenceLoopsReplayItsItemsFromTheirStart) {
    int calls = 0;
    auto seq = tween::Sequence();
    seq.Append(tween::LocalMoveX(node, 2, 0.5f).Ease(Ease::Linear))
        .Append(tween::LocalMoveX(node, 0, 0.5f).Ease(Ease::Linear))
        .InsertCallback(0, [&] { ++calls; })
        .Loops(3);
    // One round is eight steps, so ten steps lie two into the second round, with the first item
    // half way up. Another 14 complete the third round, and the callback at 0 has run once in
    // each.
    Steps(10);
    EXPECT_FLOAT_EQ(X(), 1);  // round two, going up again
    Steps(14);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(seq.IsActive());

    auto yoyo = tween::Sequence();
    yoyo.Append(tween::LocalMoveX(node, 4, 0.5f).Ease(Ease::Linear)).Loops(2, LoopType::Yoyo);
    // A round is four steps here; after six the sequence is half way back from 4.
    Steps(6);
    EXPECT_FLOAT_EQ(X(), 2);
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(TweenTest, KillByTargetAndControls) {
    Node* other = Node::Create("other");
    int completed = 0;
    tween::LocalMoveX(node, 1, 1).OnComplete([&] { ++completed; });
    tween::Scale(node, 2, 1).OnComplete([&] { ++completed; });
    auto kept = tween::LocalMoveX(other, 1, 1).Ease(Ease::Linear);
    Steps(2);
    // Kill returns how many tweens it ended: both on this node, none on the other. Without the
    // second argument the node stays where it is and OnComplete does not run.
    EXPECT_EQ(tween::Kill(node), 2);
    Steps(8);
    EXPECT_EQ(completed, 0);
    EXPECT_LT(X(), 1);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_EQ(other->LocalPosition().x, 1);

    auto paused = tween::LocalMoveX(node, 5, 1).Ease(Ease::Linear).OnComplete([&] { ++completed; });
    paused.Pause();
    Steps(4);
    EXPECT_TRUE(paused.IsActive());
    EXPECT_FALSE(paused.IsPlaying());
    paused.Play();
    Steps(1);
    // With true the tween jumps to its end value and runs OnComplete, although only one of its
    // eight steps has passed.
    tween::Kill(node, true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(X(), 5);

    // Loops(-1) never ends by itself, yet Complete must still land on the end value and retire the
    // tween.
    auto endless = tween::LocalMoveX(node, 6, 0.5f).Ease(Ease::Linear).Loops(-1);
    Steps(5);
    endless.Complete();
    EXPECT_EQ(X(), 6);
    EXPECT_FALSE(endless.IsActive());
    tween::Scale(node, 3, 1);
    // Has no target, so only KillAll reaches it; completed staying at 1 shows that its callback
    // was dropped.
    tween::DelayedCall(1, [&] { ++completed; });
    tween::KillAll();
    Steps(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, TargetDestroyedMidTweenEndsQuietly) {
    // A child of the node, so destroying the node also takes away the targets of the fade and of
    // the sequence's first item.
    Node* child = Node::Create("child", node);
    auto* group = child->AddComponent<Group>();
    bool ran = false;
    auto t = tween::LocalMoveX(node, 1, 1).OnUpdate([&] { ran = true; }).OnComplete([&] { ADD_FAILURE(); });
    auto fade = tween::Fade(group, 0, 1).OnComplete([&] { ADD_FAILURE(); });
    auto seq = tween::Sequence();
    bool seqDone = false;
    seq.Append(tween::Scale(child, 2, 0.5f)).Append(tween::DelayedCall(0.25f, [] {})).OnComplete([&] {
        seqDone = true;
    });
    Steps(2);
    EXPECT_TRUE(ran);
    Node::Destroy(node);
    // Twelve steps in all pass the end of each tween here, so a late OnComplete would show up as a
    // failure.
    Steps(10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(seqDone);  // the sequence has no target; its dead item is skipped
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(TweenTest, RealTimeRunsWhileTheGameIsStopped) {
    // Engine-wide, so it is set back below to let the game-time call run its 0.5 seconds.
    eng::Time::SetTimeScale(0);
    bool real = false, game = false;
    tween::DelayedCall(
        0.5f, [&] { real = true; }, true);
    tween::DelayedCall(0.5f, [&] { game = true; });
    // Its own speed of 2 makes one second of movement fit into the four steps, in spite of the
    // stopped game clock.
    auto fast = tween::LocalMoveX(node, 1, 1).Ease(Ease::Linear).RealTime().TimeScale(2);
    Steps(4);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_FALSE(fast.IsActive());
    eng::Time::SetTimeScale(1);
    Steps(4);
    EXPECT_TRUE(game);
}

// The stage pointer refers to the caller's local, which must outlive the routine.
eng::Routine AwaitTween(Node* n, int* stage) {
    *stage = 1;
    co_await tween::LocalMoveX(n, 1, 0.5f);
    *stage = 2;
}

TEST_F(TweenTest, RoutineAwaitsATween) {
    int stage = 0;
    node->AddComponent<eng::Component>()->StartRoutine(AwaitTween(node, &stage));
    // 0.375 seconds: the tween is still running and the routine waits. Two more steps pass its end
    // at 0.5.
    Steps(3);
    EXPECT_EQ(stage, 1);
    Steps(2);
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, JumpArcsAndRotationsTakeTheRequestedWay) {
    // One arc of height 2 in one second: half way along it is at its top.
    tween::Jump(node, {4, 0, 0}, 2, 1, 1).Ease(Ease::Linear);
    Steps(4);
    EXPECT_NEAR(node->Position().y, 2, 1e-5f);
    EXPECT_NEAR(node->Position().x, 2, 1e-5f);
    Steps(4);
    EXPECT_EQ(node->Position(), Vector3(4, 0, 0));
    // Two arcs of 0.5 seconds with a negative height, so the first is at its lowest after two
    // steps. The rest of this jump runs on during the rotation checks, which read angles only.
    tween::Jump(node, {0, 0, 0}, -1, 2, 1).Ease(Ease::Linear);
    Steps(2);
    EXPECT_NEAR(node->Position().y, -1, 1e-5f);

    // A full turn passes through every angle; the shortest way to the same angle does not move.
    tween::Rotate(node, {0, 360, 0}, 1, eng::RotateMode::FullTurns).Ease(Ease::Linear);
    Steps(4);
    EXPECT_NEAR(node->EulerAngles().y, 180, 1e-3f);
    Steps(4);
    node->SetEulerAngles({0, 0, 0});
    tween::LocalRotate(node, {0, 270, 0}, 1).Ease(Ease::Linear);
    Steps(4);
    EXPECT_NEAR(node->LocalEulerAngles().y, 315, 1e-3f);  // -45: the short way round
}

TEST_F(TweenTest, ShakesAndPunchesComeBackAndRepeatWithTheSeed) {
    auto path = [&](uint64_t seed) {
        // Seeded right before the shake, so the same seed must give the same path.
        eng::Random::InitState(seed);
        node->SetLocalPosition({1, 1, 1});
        tween::ShakePosition(node, 1, Vector3(0.5f), 10);
        std::vector<Vector3> out;
        float far = 0;
        for (int i = 0; i < 8; ++i) {
            Steps(1);
            out.push_back(node->LocalPosition());
            far = std::max(far, eng::Magnitude(node->LocalPosition() - Vector3(1)));
        }
        // Without a lower bound a shake that never moved would pass.
        EXPECT_GT(far, 0.05f);
        // Each axis strays by at most 0.5, so the distance is at most 0.5 * sqrt(3), with a little
        // room for rounding.
        EXPECT_LE(far, 0.5f * std::sqrt(3.0f) + 1e-4f);
        EXPECT_EQ(node->LocalPosition(), Vector3(1));
        return out;
    };
    EXPECT_EQ(path(3), path(3));
    EXPECT_NE(path(3), path(4));

    node->SetLocalScale(1);
    tween::PunchScale(node, Vector3(0.5f), 1, 4, 1);
    float peak = 0;
    for (int i = 0; i < 8; ++i) {
        Steps(1);
        peak = std::max(peak, node->LocalScale().x);
    }
    EXPECT_GT(peak, 1.2f);
    EXPECT_EQ(node->LocalScale(), Vector3(1));
}

TEST_F(TweenTest, FadesColoursAndValues) {
    auto* group = node->AddComponent<Group>();
    auto* tinted = node->AddComponent<Tinted>();
    int counted = 0;
    tween::Fade(group, 0, 1).Ease(Ease::Linear);
    tween::Fade(tinted, 0.5f, 1).Ease(Ease::Linear);
    // Integers are tweened as well: half way from 0 to 10 the setter receives 5.
    tween::To([] { return 0; }, [&](int v) { counted = v; }, 10, 1).Ease(Ease::Linear);
    Vector3 path;
    tween::Value(Vector3(2), Vector3(4, 0, 2), 1, [&](Vector3 v) { path = v; }).Ease(Ease::Linear);
    Steps(4);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FLOAT_EQ(tinted->color.a, 0.75f);
    EXPECT_EQ(counted, 5);
    EXPECT_EQ(path, Vector3(3, 1, 2));
    // A component can be the target too: only its fade ends, leaving alpha at 0.75, while the
    // group's fade and the counter go on.
    EXPECT_EQ(tween::Kill(tinted), 1);
    tween::Color(tinted, eng::Color(0, 0, 0, 0), 1).Ease(Ease::Linear);
    Steps(4);
    EXPECT_FLOAT_EQ(tinted->color.r, 0.5f);
    EXPECT_FLOAT_EQ(tinted->color.a, 0.375f);  // half way from the 0.75 it had when it started
    EXPECT_EQ(counted, 10);
}

TEST_F(TweenTest, CallbacksMayKillDestroyAndStartTweens) {
    Node* other = Node::Create("other");
    int later = 0;
    auto seq = tween::Sequence();
    seq.Append(tween::LocalMoveX(node, 1, 0.25f))
        .AppendCallback([&] {
            tween::Kill(node, true);  // the sequence has no target: it goes on
            Node::Destroy(node);
            tween::LocalMoveX(other, 2, 0.25f).OnComplete([&] { ++later; });
        })
        .Append(tween::Scale(node, 2, 0.25f))
        .AppendCallback([&] {
            // The call started on the next line did not exist yet when KillAll ran, so it must
            // survive.
            tween::KillAll(true);  // completes this sequence from inside itself
            tween::DelayedCall(0.125f, [&] { ++later; });
        })
        .Append(tween::Scale(other, 3, 1))
        .OnComplete([&] { ++later; });
    Steps(20);
    // One each from the other node's move, the delayed call and the sequence's own OnComplete,
    // which must not run twice.
    EXPECT_EQ(later, 3);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(other->LocalPosition().x, 2);
    EXPECT_EQ(tween::ActiveCount(), 0u);
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndEndsOnlyItsTween) {
    tween::DelayedCall(0.125f, [] { throw std::runtime_error("boom"); });
    auto other = tween::LocalMoveX(node, 1, 0.5f);
    Steps(4);
    EXPECT_EQ(NewErrors(), 1);
    EXPECT_EQ(X(), 1);
    EXPECT_FALSE(other.IsActive());
    // The error was provoked on purpose, so the count and the fixture's baseline are set to zero
    // together.
    eng::log::ResetErrorCount();
    _errorsAtStart = 0;
}

}  // namespace
