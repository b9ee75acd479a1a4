// The settings popup played by taps on the real game: the switches reach the sound player and the haptics,
// survive a relaunch, and both ways of closing behave alike.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/haptics/haptics.h"
#include "engine/scene/node.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_state.h"
#include "kit/feedback/settings_database.h"
#include "kit/feedback/sounds_controller.h"
#include "kit/ui/switch_toggle.h"
#include "tools/drive/driver.h"

namespace {

using quorrel::drive::Driver;

bool PopupOpen() { return Driver::FindActive("Settings") != nullptr; }

bool SwitchShowsOn(const char* row) {
    eng::Node* node = Driver::FindActive(row);
    return node && node->GetComponent<SwitchToggle>()->State();
}

int PlayingSources() {
    SoundsController* sounds = SoundsController::Instance();
    if (!sounds) return -1;
    auto sources = sounds->GetNode().GetComponentsInChildren<eng::AudioSource>();
    return static_cast<int>(std::count_if(sources.begin(), sources.end(), [](auto* s) { return s->IsPlaying(); }));
}

// Opens the popup as the menus' settings buttons do, once the main scene is up.
void Open(Driver& d) {
    while (!SoundsController::Instance() && d.Seconds() < 60) d.Wait(0.5);
    EventManager::DoFireShowViewEvent(UIViewDataModel(PellunKit::UIView::Views::Settings));
    d.Wait(0.6);
    ASSERT_TRUE(PopupOpen());
}

void Tap(Driver& d, const char* name, double wait = 0.8) {
    std::string error;
    ASSERT_TRUE(d.Tap(name, error)) << error;
    d.Wait(wait);
}

TEST(SettingsPopup, SwitchesReachThePlayersAndSurviveARelaunch) {
    Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    d.Wait(0.5);
    Open(d);
    EXPECT_EQ(Driver::FindActive("PrivacyButton"), nullptr);  // opened without the model that allows it
    // A fresh install: sound on, vibration off, hint on.
    EXPECT_TRUE(SwitchShowsOn("SoundRow"));
    EXPECT_FALSE(SwitchShowsOn("VibrationRow"));
    EXPECT_TRUE(SwitchShowsOn("HintRow"));

    // Turning vibration on is felt at once: the click's own haptic obeys the switch just written.
    eng::Haptics::ClearRecord();
    Tap(d, "VibrationRow", 2);
    EXPECT_TRUE(HapticState::GetHapticState());
    EXPECT_TRUE(SettingsDatabase::Vibration());
    EXPECT_FALSE(eng::Haptics::Record().empty());
    EXPECT_TRUE(SwitchShowsOn("VibrationRow"));

    // Turning sound off silences the very click that did it, and writes both saved switches.
    ASSERT_EQ(PlayingSources(), 0);
    Tap(d, "SoundRow", 0);
    d.Frame();
    EXPECT_EQ(PlayingSources(), 0);
    EXPECT_FALSE(SoundsController::Instance()->SoundEffects);
    EXPECT_EQ(PellunKit::Database::DatabaseManager::GetInt(SoundsController::kEffectsKey, 1), 0);
    EXPECT_FALSE(SettingsDatabase::Sound());
    Tap(d, "HintRow");
    EXPECT_FALSE(SettingsDatabase::Hint());
    EXPECT_EQ(PlayingSources(), 0);

    Tap(d, "ExitButton", 0.5);
    EXPECT_FALSE(PopupOpen());

    ASSERT_TRUE(d.Relaunch(error)) << error;
    d.Wait(3);  // a later launch loads without waiting for the remote configuration
    ASSERT_NE(SoundsController::Instance(), nullptr);
    EXPECT_FALSE(SoundsController::Instance()->SoundEffects);
    EXPECT_TRUE(HapticState::GetHapticState());
    Open(d);
    EXPECT_FALSE(SwitchShowsOn("SoundRow"));
    EXPECT_TRUE(SwitchShowsOn("VibrationRow"));
    EXPECT_FALSE(SwitchShowsOn("HintRow"));
    // One click turns sound back on, and that click is heard.
    Tap(d, "SoundRow", 0);
    d.Frame();
    EXPECT_TRUE(SoundsController::Instance()->SoundEffects);
    EXPECT_GT(PlayingSources(), 0);
    EXPECT_EQ(d.Errors(), 0);
}

TEST(SettingsPopup, OverlayTapClosesLikeTheExitButton) {
    Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    d.Wait(0.5);
    for (int round = 0; round < 2; ++round) {
        Open(d);  // the second time this also shows that nothing of the popup was left over the gear
        if (round == 0) {
            Tap(d, "ExitButton", 0);
        } else {
            d.TapAt({270, 820});  // below the frame, on the dimmed overlay above the banner
        }
        EXPECT_TRUE(PopupOpen()) << round;  // the close animation still runs
        // A closing popup takes no more input: a second close or a switch changes nothing.
        bool sound = SettingsDatabase::Sound();
        ASSERT_TRUE(d.Tap("SoundRow", error)) << error;
        d.TapAt({270, 820});
        EXPECT_EQ(SettingsDatabase::Sound(), sound);
        EXPECT_EQ(SettingsDatabase::Sound(), SoundsController::Instance()->SoundEffects);
        d.Wait(0.4);
        EXPECT_FALSE(PopupOpen()) << round;
    }
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
