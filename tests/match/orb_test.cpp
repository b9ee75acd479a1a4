// The ball from its shipped template with the shipped tuning, driven by the mouse through the frame loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/app/systems.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/kit_types.h"
#include "match/match_types.h"
#include "match/orb/orb_controller.h"
#include "tests/engine/fixture.h"

namespace {

using namespace Pellun::Casual::Quorrel;
using PellunKit::Configurations::Configs;

// Stands in for the tutorial and records what the ball reports. Starts are only counted, but the
// drags keep their order, so that a test can look at the last two entries.
struct FakeTutorial : IOrbTutorialHandler {
    int started = 0;
    std::vector<float> drags;
    void OrbRotationStarted() override { ++started; }
    void OrbRotationEnded(float drag) override { drags.push_back(drag); }
};

// Kept at namespace scope because the hub is bound to a plain function, which cannot capture the
// fixture. It outlives a single test, so SetUp sets it back to false.
bool miniTray = false;
bool MiniTrayAnswer() { return miniTray; }

// Runs the real prefab inside the engine's frame loop. Tests queue a pointer action, let one frame
// consume it, then read the controller, the turned node or the glass material.
class OrbTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The content folder is found next to the test executable, so the working directory of the
        // run does not matter.
        eng::Assets::SetRoot((std::filesystem::canonical("/proc/self/exe").parent_path() / "content").string());
        PellunKit::RegisterKitTypes();
        RegisterMatchTypes();
        std::string error;
        // A fatal failure here makes the test framework skip the test body, so no test goes on
        // with a missing configuration.
        ASSERT_TRUE(Configs::Load(error)) << error;
        miniTray = false;
        EventManager::IsMiniTrayPurchased += PellunKit::Events::Bind(&MiniTrayAnswer);
        // Input is injected from within the frame, in the physics phase. Clearing the action after
        // its call makes it one-shot: a following Frames or Run adds no pointer event of its own.
        eng::Systems::Add(eng::Phase::Physics, "test.pointer", [this] {
            if (pointer) pointer();
            pointer = nullptr;
        });
        root = eng::Instantiate("prefabs/match/Orb");
        orb = root->GetComponent<OrbController>();
        ASSERT_NE(orb, nullptr);
        spin = orb->GetParentTransform();
        ASSERT_NE(spin, nullptr);
    }
    void TearDown() override {
        // A failed ASSERT returns from a test before its own reset, so the touch flag is switched
        // off here as well.
        eng::Input::SetTouchSupported(false);
        EventManager::ClearAllListeners();
        EngineTest::TearDown();
    }
    void Init() { orb->Initialize(&tutorial); }
    // One frame with the pointer pressed, moved or released at a screen point.
    void Step(std::function<void()> f) {
        // The stored action is consumed by the "test.pointer" system during the single frame that
        // follows, so each Step is one input event batch and one frame.
        pointer = std::move(f);
        Frames(1);
    }
    void Press(eng::Vector2 at) {
        Step([=] { eng::Input::MouseButton(0, true, at); });
    }
    void MoveTo(eng::Vector2 at) {
        Step([=] { eng::Input::MouseMove(at); });
    }
    void Release(eng::Vector2 at) {
        Step([=] { eng::Input::MouseButton(0, false, at); });
    }
    // Presses at the centre and moves `frames` times by `step` pixels; returns where the finger is.
    eng::Vector2 Drag(eng::Vector2 step, int frames) {
        eng::Vector2 at{270, 480};
        Press(at);
        // The position advances before it is sent, so the first move is already one step away from
        // the press. Eight steps of (12, 0) end at (366, 480), and that is the point returned for
        // the release.
        for (int i = 0; i < frames; ++i) MoveTo(at += step);
        return at;
    }
    // Where the point of the glass that faced the camera at the start is now.
    eng::Vector3 Front() const { return spin->Rotation() * eng::Vector3(0, 0, -3); }
    // Degrees the ball turns over the next frame.
    float TurnOverAFrame() {
        // Measuring costs a frame: the ball really advances, so two calls in a row compare
        // consecutive frames. The rotation after, times the inverse of the one before, leaves just
        // the turn between them, whatever its axis.
        eng::Quaternion before = spin->Rotation();
        Frames(1);
        return glm::degrees(glm::angle(spin->Rotation() * glm::inverse(before)));
    }
    // Looks the material up by its asset path instead of through the ball, so the colour can still
    // be read after the ball is destroyed.
    eng::Color Rim() const {
        return eng::Assets::Require<eng::Material>("materials/glass")
            ->GetColor(eng::Material::PropertyToId("_RimColor"));
    }

    eng::Node* root = nullptr;
    // The node the controller rotates and shakes; tests reset its rotation, while root carries the
    // height of the whole ball.
    eng::Node* spin = nullptr;
    OrbController* orb = nullptr;
    FakeTutorial tutorial;
    std::function<void()> pointer;
};

TEST_F(OrbTest, TheBallFollowsTheFingerAndCoastsToRest) {
    struct Case {
        eng::Vector2 step;
        eng::Vector3 frontMoves;  // the sign of the facing point's movement on screen
    };
    for (Case c :
         {Case{{12, 0}, {1, 0, 0}}, Case{{-12, 0}, {-1, 0, 0}}, Case{{0, 12}, {0, 1, 0}}, Case{{0, -12}, {0, -1, 0}}}) {
        // The identity rotation, w first. It puts the facing point back at (0, 0, -3), so each
        // direction is measured from the same start.
        spin->SetLocalRotation({1, 0, 0, 0});
        Init();
        eng::Vector2 at = Drag(c.step, 8);
        eng::Vector3 moved = Front() - eng::Vector3(0, 0, -3);
        // The dot product keeps the movement along the expected direction. At radius 3, moving the
        // point by 0.5 takes a turn of about 9.6 degrees, since 3 * sin(9.6) is 0.5.
        EXPECT_GT(glm::dot(moved, c.frontMoves), 0.5f) << c.step.x << "," << c.step.y;
        EXPECT_TRUE(orb->IsDragging());
        Release(at);
        ASSERT_TRUE(orb->IsCoasting());
        // The first coasting frame is the yardstick for the later ones, so the slowdown is checked
        // as a ratio and not against a fixed speed.
        float first = TurnOverAFrame();
        EXPECT_GT(first, 0.5f);
        Run(0.5f);
        float later = TurnOverAFrame();
        EXPECT_LT(later, first * 0.6f);
        Run(4);
        EXPECT_LT(TurnOverAFrame(), 0.01f);
    }
    // The recorder is not reset between the cases, so four presses give four starts.
    EXPECT_EQ(tutorial.started, 4);
    // Every drag step is reported, and the lift ends the rotation with no drag.
    ASSERT_GE(tutorial.drags.size(), 2u);
    // The last case moves by (0, -12) and yet reports 12: the tutorial gets the length of the
    // step, not its signed component.
    EXPECT_FLOAT_EQ(tutorial.drags[tutorial.drags.size() - 2], 12);
    EXPECT_FLOAT_EQ(tutorial.drags.back(), 0);
}

TEST_F(OrbTest, APressAndLiftInOneFrameStillEndsTheRotation) {
    Init();
    // Drops anything reported during initialization, so the list compared below belongs to this
    // one frame.
    tutorial.drags.clear();
    Step([] {
        eng::Input::MouseButton(0, true, {270, 480});
        eng::Input::MouseButton(0, false, {270, 480});
    });
    EXPECT_EQ(tutorial.started, 1);
    // The braces build a list with the single element 0, so a missing end and a doubled end both
    // fail.
    EXPECT_EQ(tutorial.drags, std::vector<float>{0});
}

TEST_F(OrbTest, ATapOrASlowReleaseDoesNotTurnOrCoast) {
    Init();
    eng::Quaternion start = spin->Rotation();
    // A tap with a finger's jitter.
    Press({270, 480});
    MoveTo({271, 481});
    MoveTo({270, 480});
    Release({270, 480});
    Run(0.5f);
    EXPECT_FALSE(orb->IsCoasting());
    EXPECT_EQ(spin->Rotation(), start);
    // A drag whose finger stops before it lifts leaves the ball where the finger left it.
    eng::Vector2 at = Drag({15, 0}, 6);
    // A move to the same point is a step of zero, which is how a resting mouse is told apart from
    // one that is still dragging.
    MoveTo(at);
    Frames(5);
    // Taken after the finger has stopped and before it lifts, so any difference later comes from
    // the release alone.
    eng::Quaternion held = spin->Rotation();
    Release(at);
    Run(0.5f);
    EXPECT_FALSE(orb->IsCoasting());
    EXPECT_EQ(spin->Rotation(), held);
}

TEST_F(OrbTest, WithTouchOnlyTheFirstFingerTurnsTheBall) {
    eng::Input::SetTouchSupported(true);
    Init();
    auto finger = [this](int id, eng::TouchPhase phase, eng::Vector2 at) {
        Step([=] { eng::Input::Finger(id, phase, at); });
    };
    eng::Vector2 at{270, 480};
    finger(1, eng::TouchPhase::Began, at);
    // Each move adds 15 pixels to the shared position, so the finger ends at x = 345, and the
    // cancel further down is sent from there.
    for (int i = 0; i < 5; ++i) finger(1, eng::TouchPhase::Moved, at += eng::Vector2(15, 0));
    ASSERT_TRUE(orb->IsDragging());
    // A finger that stops without reporting a move keeps the ball turning at the last speed.
    Frames(1);
    float held = TurnOverAFrame();
    EXPECT_GT(held, 1);
    // Two consecutive frames turn by the same amount, which rules out a decay while the finger is
    // still down.
    EXPECT_NEAR(TurnOverAFrame(), held, 1e-3f);
    // A second finger neither restarts the press nor turns the ball.
    int started = tutorial.started;
    Step([] { eng::Input::Finger(2, eng::TouchPhase::Began, {100, 100}); });
    finger(2, eng::TouchPhase::Moved, {300, 100});
    EXPECT_EQ(tutorial.started, started);
    // The second finger jumped 200 pixels, so a value still at 15 shows that its movement was not
    // taken for the first finger's.
    EXPECT_FLOAT_EQ(orb->DragValue().x, 15);
    // A touch the system cancels lets go: the ball coasts to rest instead of spinning on.
    finger(1, eng::TouchPhase::Canceled, at);
    EXPECT_TRUE(orb->IsCoasting());
    Frames(1);
    // The second finger lifts after the first has gone, and this late end must not disturb the
    // coast.
    finger(2, eng::TouchPhase::Ended, {300, 100});
    Run(4);
    EXPECT_LT(TurnOverAFrame(), 0.01f);
    eng::Input::SetTouchSupported(false);
}

TEST_F(OrbTest, DragThresholdsComeFromTheConfiguration) {
    auto& config = *Configs::ZandrillGameConfigs;
    struct Case {
        float startThreshold, maxDrag, step;
        bool turns;
    };
    // A step below the start threshold is no turn; the maximum caps a fling.
    for (Case c :
         {Case{config.OrbDragStartThreshold, config.OrbMaxDrag, 2 * config.OrbDragStartThreshold, true},
          Case{30, config.OrbMaxDrag, 20, false}, Case{30, config.OrbMaxDrag, 40, true}, Case{1, 5, 40, true}}) {
        // The rows were built before the loop began, so the values they took from the
        // configuration are the loaded ones, whatever is written here.
        config.OrbDragStartThreshold = c.startThreshold;
        config.OrbMaxDrag = c.maxDrag;
        // Initialized after the edit, so the case holds whether the controller reads the
        // thresholds now or during the drag.
        Init();
        spin->SetLocalRotation({1, 0, 0, 0});
        eng::Vector2 at = Drag({c.step, 0}, 3);
        EXPECT_EQ(orb->IsDragging(), c.turns) << c.startThreshold << " " << c.step;
        // In the last row a step of 40 has to come out as at most 5. The small slack allows for
        // float rounding.
        EXPECT_LE(orb->DragValue().x, c.maxDrag + 1e-4f);
        Release(at);
        Run(4);
    }
}

TEST_F(OrbTest, PauseFreezesTheCoastAndResumeGoesOnAtTheSameSpeed) {
    Init();
    Release(Drag({20, 0}, 5));
    Frames(3);
    // Sampled a few frames into the coast, when the value would go on falling if time were not
    // frozen.
    float speed = orb->DragValue().x;
    EventManager::DoFirePauseOrbMovementEvent();
    Run(1);
    EXPECT_FLOAT_EQ(orb->DragValue().x, speed);
    EXPECT_LT(TurnOverAFrame(), 1e-4f);
    EventManager::DoFireResumeOrbMovementEvent();
    EXPECT_GT(TurnOverAFrame(), 0.3f);
}

TEST_F(OrbTest, TheLoadSpinTurnsTheBallAndSlowsDown) {
    Init();
    orb->LoadOrb();
    float first = TurnOverAFrame();
    EXPECT_GT(first, 1);
    Run(1);
    EXPECT_LT(TurnOverAFrame(), first * 0.5f);
}

TEST_F(OrbTest, TheBallSitsAboveTheTrayTheExtraSlotsOrTheBanner) {
    const auto& config = *Configs::ZandrillGameConfigs;
    Init();
    EXPECT_FLOAT_EQ(root->Position().y, config.OrbNormalYPosition);
    EventManager::DoFireBannerAdStateUpdatedEvent(true);
    EXPECT_FLOAT_EQ(root->Position().y, config.OrbBannerYPosition);
    // Set before the event fires, so a handler that asks the hub whether the tray is owned gets
    // the new answer.
    miniTray = true;
    EventManager::DoFireMiniTrayPurchasedEvent();
    // With both the banner and the extra slots present, the extra slots decide the height;
    // removing the banner afterwards therefore changes nothing.
    EXPECT_FLOAT_EQ(root->Position().y, config.OrbExtraTrayYPosition);
    EventManager::DoFireBannerAdStateUpdatedEvent(false);
    EXPECT_FLOAT_EQ(root->Position().y, config.OrbExtraTrayYPosition);
    miniTray = false;
    EventManager::DoFireMiniTrayRemovedEvent();
    EXPECT_FLOAT_EQ(root->Position().y, config.OrbNormalYPosition);
}

TEST_F(OrbTest, TheRimStepsTowardsTheWarningColoursAndAMergeCalmsIt) {
    const auto& colors = Configs::ZandrillGameConfigs->OrbFresnelColors;
    ASSERT_GE(colors.size(), 2u);
    Init();
    orb->ShowOrb();
    EXPECT_EQ(Rim(), colors[0]);
    // From the first colour, size - 1 steps reach the last one. The two calls beyond that must
    // stay there: with three colours, two of the four calls move and two do nothing.
    for (size_t i = 0; i < colors.size() + 1; ++i) orb->CloseToFailEffect();
    EXPECT_EQ(Rim(), colors.back());
    // A merge goes straight back to the first colour, not one step down.
    orb->ShowMergeEffect(5);
    EXPECT_EQ(Rim(), colors[0]);
}

TEST_F(OrbTest, MergesAndWarningsGlowBehindTheBallAndFadeOut) {
    const auto& config = *Configs::ZandrillGameConfigs;
    Init();
    orb->ShowOrb();
    auto* glow = root->Find("Ball/Circle")->GetComponent<eng::SpriteRenderer>();
    // A longer combo glows brighter, up to the configured most.
    float last = 0;
    // The combo of 100 is there to reach the cap. Equal neighbours are allowed, since combos at
    // the cap glow alike.
    for (int combo : {0, 2, 4, 100}) {
        orb->ShowMergeEffect(combo);
        EXPECT_TRUE(glow->GetNode().ActiveSelf());
        EXPECT_GE(glow->color.a, last);
        EXPECT_LE(glow->color.a, config.OrbEffectOnMergeAlphaRange.MaxValue);
        last = glow->color.a;
    }
    EXPECT_FLOAT_EQ(last, config.OrbEffectOnMergeAlphaRange.MaxValue);
    Run(config.OrbEffectTimeOnMerge + 0.1f);
    EXPECT_FALSE(glow->GetNode().ActiveSelf());
    orb->CloseToFailEffect();
    // Alpha is levelled on both sides because it fades with time. The merges had put the rim back
    // to colour 0, so one warning gives colour 1.
    EXPECT_EQ(glow->color.WithAlpha(1), config.OrbFresnelColors[1].WithAlpha(1));
    Run(config.OrbEffectTimeOnWarning / 2);
    EXPECT_TRUE(glow->GetNode().ActiveSelf());
    Run(config.OrbEffectTimeOnWarning / 2 + 0.1f);
    EXPECT_FALSE(glow->GetNode().ActiveSelf());
}

TEST_F(OrbTest, AShuffleShakesAndFlashesDarkThenReturnsToTheWarningColour) {
    const auto& colors = Configs::ZandrillGameConfigs->OrbFresnelColors;
    Init();
    orb->ShowOrb();
    orb->CloseToFailEffect();
    eng::Color warning = colors[1];
    eng::Vector3 centre = spin->LocalPosition();
    orb->ShuffleProps();
    // A few frames put the check in the middle of the shake, where both the colour and the
    // position are off their resting values.
    Frames(3);
    EXPECT_NE(Rim(), warning);
    EXPECT_NE(spin->LocalPosition(), centre);
    // A second shuffle that cuts the first short still ends on the warning colour, with the ball centred.
    orb->ShuffleProps();
    Frames(6);
    EXPECT_NE(Rim(), warning);
    Run(0.4f);
    EXPECT_EQ(Rim(), warning);
    EXPECT_EQ(spin->LocalPosition(), centre);
    // A merge during the flash shows once the flash is over.
    orb->ShuffleProps();
    Frames(3);
    orb->ShowMergeEffect(1);
    // The merge has already chosen the new colour, but the flash still covers it, so the rim must
    // not show it yet.
    EXPECT_NE(Rim(), colors[0]);
    Run(0.4f);
    EXPECT_EQ(Rim(), colors[0]);
}

TEST_F(OrbTest, CompletionBurstsAndHidesTheBallButASkipKeepsIt) {
    Init();
    orb->ShowOrb();
    eng::Node* ball = root->Find("Ball");
    orb->ShowSkipEffect();
    // The skip sets the ball turning without any drag, and leaves it visible.
    EXPECT_TRUE(orb->IsCoasting());
    Run(1);
    EXPECT_TRUE(ball->ActiveSelf());
    orb->ShowCompletionEffect();
    Frames(2);
    EXPECT_TRUE(root->Find("Effects/Complete")->GetComponent<eng::ParticleSystem>()->IsAlive());
    // The hide is delayed: the ball is still there after this wait and gone after the next, equal
    // one.
    Run(0.2f);
    EXPECT_TRUE(ball->ActiveSelf());
    Run(0.2f);
    EXPECT_FALSE(ball->ActiveSelf());
    orb->ShowOrb();
    EXPECT_TRUE(ball->ActiveSelf());
}

TEST_F(OrbTest, AGoneBallLeavesTheHubAndItsPendingHideDoesNothing) {
    Init();
    // Shows that initialization did subscribe, without which the zero counts below would prove
    // nothing.
    EXPECT_EQ(EventManager::OnPauseOrbMovement.ListenerCount(), 1u);
    orb->ShowCompletionEffect();
    // A shuffle cut short by the ball's end puts the rim back rather than leave it dark.
    eng::Color rim = Rim();
    orb->ShuffleProps();
    Frames(2);
    eng::Node::Destroy(root);
    // Gives the destruction a frame to take effect before the counts are read.
    Frames(1);
    for (size_t count :
         {EventManager::OnPauseOrbMovement.ListenerCount(), EventManager::OnResumeOrbMovement.ListenerCount(),
          EventManager::MiniTrayPurchased.ListenerCount(), EventManager::MiniTrayRemoved.ListenerCount(),
          EventManager::OnBannerAdStateUpdated.ListenerCount()})
        EXPECT_EQ(count, 0u);
    EXPECT_EQ(Rim(), rim);
    EventManager::DoFirePauseOrbMovementEvent();
    EventManager::DoFireBannerAdStateUpdatedEvent(true);
    EventManager::DoFireMiniTrayPurchasedEvent();
    // Runs past the moment the pending hide would have come due, so that a callback touching the
    // destroyed ball would show up here.
    Run(0.5f);
    EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
