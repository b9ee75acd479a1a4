/*
 * Checks which device events the haptic calls lead to, and that they lead to none while vibration
 * is off. The tests set the switch through HapticState, call presets, patterns or controllers,
 * then read the events that Haptics has recorded, in the order they came. Vibration starts out
 * off, so a test that expects events has to switch it on first. Controllers hold intensity and
 * sharpness on a scale of 0 to 100, while the recorded events use 0 to 1, so 75 on a controller
 * shows up as 0.75 in the record.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/haptics/haptics.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/node.h"
#include "kit/data/database_json_manager.h"
#include "kit/data/database_manager.h"
#include "kit/feedback/base_haptics_controller.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/haptic_state.h"
#include "tests/engine/fixture.h"

namespace {

using eng::HapticEvent;
using eng::Haptics;
using K = HapticEvent::Kind;

// Adds nothing to its base, so the tests see the base controller's own behaviour. The same goes
// for Hold.
class Drag : public BaseDragInputHapticsController {};
class Hold : public BaseContinuousHapticsController {};

class FeedbackHapticsTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
        PellunKit::Database::DatabaseJsonManager::Reset();
        HapticPatternPreset::RegisterLoader();
        // Three steps with times in milliseconds and two amplitude lists of the same length. A
        // step plays at the larger of its two amplitudes, which is why the first favours the low
        // list and the last the high one.
        WriteContent("haptics/beat.json",
                     R"({"RumbleWaveFormAsset": {"pattern": [100, 50, 200], "lowAmplitudes": [0.8, 0, 0.2],
                                                 "highAmplitudes": [0.3, 0, 0.5]}})");
        // The tests index the record from 0, so events from before the test must not be in it.
        Haptics::ClearRecord();
    }
    static std::vector<K> Kinds() {
        std::vector<K> kinds;
        for (const auto& e : Haptics::Record()) kinds.push_back(e.kind);
        return kinds;
    }
    // Everything the kit can ask of the device, once.
    void PlayEverything() {
        // The order of these calls matters: the first test compares the recorded events with it
        // one by one.
        HapticImpact::MediumHapticImpact();
        HapticImpact::SoftImpact();
        HapticImpact::SuccessImpact();
        HapticImpact::FailureImpact();
        HapticImpact::LowHapticImpact();
        HapticImpact::HeavyHapticImpact();
        AdvanceHapticImpact::PlayHaptic(eng::Assets::Load<HapticPatternPreset>("haptics/beat"));
        auto* drag = eng::Node::Create("drag")->AddComponent<Drag>();
        // Starts the continuous haptic, so the transient that follows comes after a
        // ContinuousStart in the record.
        drag->PlayHaptic(0.5f);
        drag->PlayTransientImpact(80, 50);
        drag->PlayCustomImpact(20, 80, 0, 30, 0.2f);
        // Longer than the 0.2 s of the custom impact, so it has ended before its node is
        // destroyed.
        Run(0.3f);
        eng::Node::Destroy(&drag->GetNode());
        Frames(1);
    }
};

TEST_F(FeedbackHapticsTest, SilentUntilVibrationIsSwitchedOnAndAfterItIsOff) {
    EXPECT_FALSE(HapticState::GetHapticState());  // fresh install
    PlayEverything();
    EXPECT_TRUE(Haptics::Record().empty());

    HapticState::SetHapticState(true);
    // The default of -1 would show up if nothing had been stored, so this proves that the switch
    // was saved.
    EXPECT_EQ(PellunKit::Database::DatabaseManager::GetInt(HapticState::_key, -1), 1);
    PlayEverything();
    std::vector<K> kinds = Kinds();
    // The custom impact adds further events whose number depends on the frames, so only the first
    // nine are compared. This must be an ASSERT, since begin() + 9 would run past the end of a
    // shorter list.
    ASSERT_GE(kinds.size(), 9u);
    EXPECT_EQ(std::vector<K>(kinds.begin(), kinds.begin() + 9),
              (std::vector<K>{K::Preset, K::Preset, K::Preset, K::Preset, K::Preset, K::Preset, K::Pattern,
                              K::ContinuousStart, K::Transient}));
    using P = eng::HapticPreset;
    std::vector<P> presets;
    // The six presets come first, in call order; LowHapticImpact is the one recorded as Light.
    for (size_t i = 0; i < 6; ++i) presets.push_back(Haptics::Record()[i].preset);
    EXPECT_EQ(presets, (std::vector<P>{P::Medium, P::Soft, P::Success, P::Failure, P::Light, P::Heavy}));

    HapticState::SetHapticState(false);
    // Cleared after the switch, so that an event caused by switching off would not count against
    // the calls below.
    Haptics::ClearRecord();
    PlayEverything();
    EXPECT_TRUE(Haptics::Record().empty());
}

TEST_F(FeedbackHapticsTest, PatternPlaysItsWaveformAndStops) {
    HapticState::SetHapticState(true);
    AdvanceHapticImpact::PlayHaptic(eng::Assets::Load<HapticPatternPreset>("haptics/beat"));
    AdvanceHapticImpact::PlayHaptic(nullptr);  // a missing pattern plays nothing
    // Still one event after two calls, so the null pattern left no trace.
    ASSERT_EQ(Haptics::Record().size(), 1u);
    const auto& steps = Haptics::Record()[0].steps;
    ASSERT_EQ(steps.size(), 3u);
    // 100 ms becomes 0.1 s. The amplitudes are max(0.8, 0.3) = 0.8, max(0, 0) = 0 and max(0.2,
    // 0.5) = 0.5.
    EXPECT_FLOAT_EQ(steps[0].seconds, 0.1f);
    EXPECT_FLOAT_EQ(steps[0].amplitude, 0.8f);
    EXPECT_FLOAT_EQ(steps[1].amplitude, 0);
    EXPECT_FLOAT_EQ(steps[2].amplitude, 0.5f);
    // No frame has run since the start, so the device is still in the first step.
    EXPECT_FLOAT_EQ(Haptics::CurrentAmplitude(), 0.8f);
    AdvanceHapticImpact::StopHaptic();
    EXPECT_EQ(Kinds().back(), K::StopAll);
    EXPECT_FLOAT_EQ(Haptics::CurrentAmplitude(), 0);
}

TEST_F(FeedbackHapticsTest, DragControllerFollowsTheDragWithinItsRange) {
    HapticState::SetHapticState(true);
    auto* drag = eng::Node::Create("drag")->AddComponent<Drag>();
    // Intensity runs from 50 to 100 and sharpness from 0 to 30.
    drag->Initialize(50, 100, 1, 0, 30, 0.5f);
    drag->StopHaptic();  // inactive: nothing reaches the device
    EXPECT_TRUE(Haptics::Record().empty());

    drag->PlayHaptic(0.5f);  // the first starts at the start values
    EXPECT_TRUE(drag->IsHapticActive());
    EXPECT_FLOAT_EQ(drag->HapticIntensityCurrentValue(), 50);
    drag->PlayHaptic(0.5f);  // the second computes and updates
    // Half way through each range: 50 + 0.5 * (100 - 50) = 75 and 0 + 0.5 * (30 - 0) = 15.
    EXPECT_FLOAT_EQ(drag->HapticIntensityCurrentValue(), 75);
    EXPECT_FLOAT_EQ(drag->HapticSharpnessCurrentValue(), 15);
    ASSERT_EQ(Kinds(), (std::vector<K>{K::ContinuousStart, K::ContinuousUpdate}));
    EXPECT_FLOAT_EQ(Haptics::Record()[0].intensity, 0.5f);
    EXPECT_FLOAT_EQ(Haptics::Record()[1].intensity, 0.75f);
    EXPECT_FLOAT_EQ(Haptics::Record()[1].sharpness, 0.15f);

    struct Case {
        float delta, intensity;
    };
    // The drag is held to 0..1 before it is applied: 2 gives the maximum, -1 the start, and 0.25
    // gives 50 + 0.25 * 50 = 62.5.
    for (Case c : {Case{2, 100}, Case{-1, 50}, Case{0.25f, 62.5f}}) {
        drag->PlayHaptic(c.delta);
        EXPECT_FLOAT_EQ(drag->HapticIntensityCurrentValue(), c.intensity) << c.delta;
    }
    drag->ChangeMaxIntensity(20);  // a maximum below the start holds the start
    drag->PlayHaptic(1);
    EXPECT_FLOAT_EQ(drag->HapticIntensityCurrentValue(), 50);

    drag->StopHaptic();
    EXPECT_FALSE(drag->IsHapticActive());
    EXPECT_EQ(Kinds().back(), K::ContinuousStop);
    // Stopping twice must not send a second ContinuousStop.
    size_t events = Haptics::Record().size();
    drag->StopHaptic();
    EXPECT_EQ(Haptics::Record().size(), events);
}

TEST_F(FeedbackHapticsTest, HoldControllerRisesWithTimeAndCustomImpactGlides) {
    HapticState::SetHapticState(true);
    auto* hold = eng::Node::Create("hold")->AddComponent<Hold>();
    // Intensity climbs from 50 to 60 at 20 a second, sharpness from 0 to 30 at 10 a second.
    hold->Initialize(50, 60, 20, 0, 30, 10);
    hold->PlayHaptic();
    for (int i = 0; i < 30; ++i) {
        Frames(1, 0.05f);
        hold->PlayHaptic();
        // Five frames of 0.05 s make 0.25 s: 50 + 20 * 0.25 = 55 and 10 * 0.25 = 2.5.
        if (i == 4) {
            EXPECT_NEAR(hold->HapticIntensityCurrentValue(), 55, 1e-3f);
            EXPECT_NEAR(hold->HapticSharpnessCurrentValue(), 2.5f, 1e-3f);
        }
    }
    // After 1.5 s the rate alone would give 80, so the maximum holds it at 60.
    EXPECT_FLOAT_EQ(hold->HapticIntensityCurrentValue(), 60);
    hold->ResetHapticState();  // forgets the haptic without stopping it
    EXPECT_TRUE(Haptics::IsContinuousActive());
    EXPECT_FLOAT_EQ(hold->HapticIntensityCurrentValue(), 50);
    // The reset left the device running, so it has to be stopped here before the custom impact is
    // measured.
    Haptics::StopAll();

    Haptics::ClearRecord();
    // Glides from intensity 20 to 100 and sharpness 0 to 40 within one second.
    hold->PlayCustomImpact(20, 100, 0, 40, 1);
    Run(0.5f);
    const auto& mid = Haptics::Record().back();
    EXPECT_EQ(mid.kind, K::ContinuousUpdate);
    EXPECT_NEAR(mid.intensity, 0.2f + 0.8f * 0.25f, 0.03f);  // eases in: a quarter of the way at half time
    // 1.1 s in all, past the end of the glide, which must stop the haptic by itself.
    Run(0.6f);
    EXPECT_FALSE(Haptics::IsContinuousActive());
    EXPECT_FALSE(hold->IsHapticActive());
    EXPECT_EQ(Haptics::Record().front().kind, K::ContinuousStart);
    EXPECT_FLOAT_EQ(Haptics::Record().front().intensity, 0.2f);
}

}  // namespace
