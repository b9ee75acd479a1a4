/*
 * Checks vibration through the amplitude reported at each moment and through the record of
 * accepted calls. Tests start a pattern, preset or continuous vibration, let frames pass, and read
 * the amplitude again.
 */
#include <gtest/gtest.h>

#include "engine/haptics/haptics.h"
#include "engine/time/time.h"
#include "tests/engine/fixture.h"

namespace {

using eng::HapticEvent;
using eng::HapticPreset;
using eng::Haptics;

class HapticsTest : public test::EngineTest {};

TEST_F(HapticsTest, PatternsPlayStepByStepInRealTime) {
    // Each step is a duration and an amplitude. The checks fall at 7, 13 and 19 frames, about
    // 0.117, 0.217 and 0.317 s: inside the silent step, inside the third, and past the end at 0.3
    // s.
    Haptics::PlayPattern({{0.1f, 0.8f}, {0.1f, 0}, {0.1f, 0.4f}});
    EXPECT_FLOAT_EQ(Haptics::CurrentAmplitude(), 0.8f);
    eng::Time::SetTimeScale(0);  // haptics follow the player's time, not the game's
    Frames(7, 1.0f / 60);
    EXPECT_FLOAT_EQ(Haptics::CurrentAmplitude(), 0);
    Frames(6, 1.0f / 60);
    EXPECT_FLOAT_EQ(Haptics::CurrentAmplitude(), 0.4f);
    Frames(6, 1.0f / 60);
    EXPECT_FLOAT_EQ(Haptics::CurrentAmplitude(), 0);

    // A preset replaces a running pattern, and each preset is a real, short vibration.
    Haptics::PlayPattern({{1, 0.2f}});
    Haptics::Play(HapticPreset::Heavy);
    EXPECT_FLOAT_EQ(Haptics::CurrentAmplitude(), 1);
    // Counts up to Selection, so a preset declared after it would not be covered.
    for (int p = 0; p <= static_cast<int>(HapticPreset::Selection); ++p) {
        auto steps = Haptics::PresetSteps(static_cast<HapticPreset>(p));
        float total = 0, peak = 0;
        for (auto& s : steps) total += s.seconds, peak = std::max(peak, s.amplitude);
        EXPECT_GT(peak, 0) << p;
        EXPECT_LT(total, 0.5f) << p;
    }
}

TEST_F(HapticsTest, ContinuousVibrationChangesLiveAndStops) {
    Haptics::UpdateContinuous(1, 1);  // nothing runs yet: ignored
    Haptics::StartContinuous(0.5f, 0, 1);
    EXPECT_TRUE(Haptics::IsContinuousActive());
    Frames(3);
    Haptics::UpdateContinuous(0.9f, 0.3f);
    EXPECT_FLOAT_EQ(Haptics::CurrentAmplitude(), 0.9f);
    Haptics::PlayTransient(2, 1);  // clamped to full strength
    Run(1.1f);
    EXPECT_FALSE(Haptics::IsContinuousActive());  // its time ran out
    EXPECT_FLOAT_EQ(Haptics::CurrentAmplitude(), 0);

    Haptics::StartContinuous(0.7f, 0.5f, 100);
    Haptics::Play(HapticPreset::Success);
    // Pausing the application silences everything at once, without a StopAll.
    eng::Application::SetPaused(true);
    EXPECT_FALSE(Haptics::IsContinuousActive());
    EXPECT_FLOAT_EQ(Haptics::CurrentAmplitude(), 0);
    eng::Application::SetPaused(false);
    Haptics::StopAll();

    using K = HapticEvent::Kind;
    std::vector<K> kinds;
    for (auto& e : Haptics::Record()) kinds.push_back(e.kind);
    // The early update that was ignored leaves no entry, and neither does the pause.
    EXPECT_EQ(kinds, (std::vector<K>{K::ContinuousStart, K::ContinuousUpdate, K::Transient, K::ContinuousStart,
                                     K::Preset, K::StopAll}));
    // The strength of 2 was recorded after clamping.
    EXPECT_FLOAT_EQ(Haptics::Record()[2].intensity, 1);
    EXPECT_EQ(Haptics::Record()[4].preset, HapticPreset::Success);
    Haptics::ClearRecord();
    EXPECT_TRUE(Haptics::Record().empty());
}

}  // namespace
