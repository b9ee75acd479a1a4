// The settings popup in the real game: its switches write the values the popup shows and the ones the sound
// player and the haptics obey together, the click of a switch obeys the value it has just written, and the
// popup inside the pause screen keeps the same values as the one on the home screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/haptics/haptics.h"
#include "kit/events/event_manager.h"
#include "kit/ui/switch_toggle.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using quorrel::drive::Driver;

class SettingsPlay : public ::testing::Test {
  protected:
    void Tap(const std::string& name, double wait = 0.6) {
        std::string error;
        ASSERT_TRUE(d.Tap(name, error)) << error;
        d.Wait(wait);
    }
    // Whether a medium impact (the click of a button) was asked for since the record was cleared.
    static bool ClickFelt() {
        for (const auto& e : eng::Haptics::Record())
            if (e.kind == eng::HapticEvent::Kind::Preset && e.preset == eng::HapticPreset::Medium) return true;
        return false;
    }
    // The state a switch of the open popup shows.
    static bool Shown(const std::string& row) {
        eng::Node* node = Driver::FindActive(row);
        auto* toggle = node ? node->GetComponent<SwitchToggle>() : nullptr;
        return toggle && toggle->State();
    }
    Driver d{{.captureSound = true}};
};

TEST_F(SettingsPlay, EachSwitchWritesBothItsValuesAndTheClickObeysThem) {
    ASSERT_NO_FATAL_FAILURE(play_test::LaunchPlayer(d, 4, {{"isAlreadyLoaded", "0"}}));
    d.Wait(3);
    ASSERT_NO_FATAL_FAILURE(Tap("MainMenu/SettingsButton", 1));
    ASSERT_TRUE(play_test::IsOpen("Settings"));
    // A new player: sound on, vibration off, the timed hint on.
    EXPECT_TRUE(Shown("Settings/Container/Rows/SoundRow"));
    EXPECT_FALSE(Shown("Settings/Container/Rows/VibrationRow"));
    EXPECT_TRUE(Shown("Settings/Container/Rows/HintRow"));

    // Sound off: its own click is already silent, and nothing is felt while vibration is off.
    d.ResetSoundPeak();
    eng::Haptics::ClearRecord();
    ASSERT_NO_FATAL_FAILURE(Tap("Settings/Container/Rows/SoundRow"));
    EXPECT_EQ(Driver::SavedValue("SoundStatus"), "0");
    EXPECT_EQ(Driver::SavedValue("PREFS_SOUND_EFFECT_KEY"), "0");
    EXPECT_EQ(Driver::SavedValue("PREFS_BACKGROUND_MUSIC_KEY"), "0");
    EXPECT_EQ(d.SoundPeak(), 0);
    EXPECT_FALSE(ClickFelt());
    EXPECT_FALSE(Shown("Settings/Container/Rows/SoundRow"));

    // Vibration on: its own click is felt.
    ASSERT_NO_FATAL_FAILURE(Tap("Settings/Container/Rows/VibrationRow"));
    EXPECT_EQ(Driver::SavedValue("VibrationStatus"), "1");
    EXPECT_EQ(Driver::SavedValue("Vibration"), "1");
    EXPECT_TRUE(ClickFelt());

    // Sound on again: that click is heard.
    ASSERT_NO_FATAL_FAILURE(Tap("Settings/Container/Rows/SoundRow"));
    EXPECT_EQ(Driver::SavedValue("SoundStatus"), "1");
    EXPECT_EQ(Driver::SavedValue("PREFS_SOUND_EFFECT_KEY"), "1");
    EXPECT_GT(d.SoundPeak(), 0);

    ASSERT_NO_FATAL_FAILURE(Tap("Settings/Container/Rows/HintRow"));
    EXPECT_EQ(Driver::SavedValue("TimeStatus"), "0");

    // A tap on the dimmed overlay closes the popup as the exit button does.
    d.TapAt({270, 60});
    d.Wait(1);
    EXPECT_EQ(Driver::OpenScreens(), std::vector<std::string>{"GameMenu"});
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(SettingsPlay, ThePausePopupAndTheHomePopupShowTheSameValues) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 4));
    ASSERT_NO_FATAL_FAILURE(Tap("PauseButton", 1));
    ASSERT_TRUE(play_test::IsOpen("LevelPause"));
    const std::string pauseSound = "LevelPause/Container/Settings/SoundRow";
    EXPECT_TRUE(Shown(pauseSound));
    ASSERT_NO_FATAL_FAILURE(Tap(pauseSound));
    EXPECT_EQ(Driver::SavedValue("SoundStatus"), "0");
    EXPECT_EQ(Driver::SavedValue("PREFS_SOUND_EFFECT_KEY"), "0");

    // Home, and the home screen's popup shows sound off; one click there turns it on again.
    EventManager::DoFireStopGameEvent();
    d.Wait(1);
    ASSERT_NO_FATAL_FAILURE(Tap("MainMenu/SettingsButton", 1));
    EXPECT_FALSE(Shown("Settings/Container/Rows/SoundRow"));
    ASSERT_NO_FATAL_FAILURE(Tap("Settings/Container/Rows/SoundRow"));
    EXPECT_TRUE(Shown("Settings/Container/Rows/SoundRow"));
    EXPECT_EQ(Driver::SavedValue("PREFS_SOUND_EFFECT_KEY"), "1");
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
