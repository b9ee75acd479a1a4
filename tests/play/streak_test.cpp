// The win streak in the real game, through taps: wins counted from the level-complete screen on, the warning on
// the first give-up press of a lost level and on the first restart press of the pause screen, the count gone
// after giving up (also after a relaunch), and the info screen lighting the player's step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "meta/streak/streak_info_view.h"
#include "tests/level_features/revive_fakes.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::ZandrillController;
using PellunKit::Configurations::Configs;
using quorrel::drive::Driver;
using revive_test::FakeAds;
using revive_test::IsOpen;
using revive_test::Showing;
using revive_test::Shown;

using play_test::Game;
int Streak() { return EventManager::DoFireGetCurrentStreakCountEvent(); }

// The colour of a text on an open screen.
eng::Color ColorOf(const std::string& path) {
    auto* screen = eng::SceneManager::FindObjectOfType<Pellun::Casual::Streak::StreakInfoView>();
    eng::Node* node = screen ? screen->GetNode().Find(path) : nullptr;
    auto* text = node ? node->GetComponent<eng::Text>() : nullptr;
    return text ? text->GetColor() : eng::Color(0, 0, 0, 0);
}

class StreakPlay : public ::testing::Test {
  protected:
    void TearDown() override {
        ads.Remove();
        EXPECT_EQ(d.Errors(), 0);
    }
    // A player past the tutorial at level `level` (0-based), the level under way.
    void StartAtLevel(int level, const play_test::SavedValues& extra = {}) {
        play_test::StartAtLevel(d, level, extra);
        if (HasFatalFailure()) return;
        ads.Install();  // the hub starts afresh with each run
    }
    void Tap(const char* name, double wait = 0.6) {
        std::string error;
        ASSERT_TRUE(d.Tap(name, error)) << error;
        d.Wait(wait);
    }
    // Picks every toy, kind by kind, until the win, then claims the stars and continues to the next level.
    void WinAndContinue() {
        play_test::PickEveryToy(d);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(play_test::WaitForScreen(d, "LevelComplete"));
        d.Wait(1.6);  // the star has burst in and the buttons have grown
        Tap("ClaimButton", 3.5);
        ASSERT_TRUE(play_test::PlayOn(d, 0.2));
        ASSERT_TRUE(play_test::WaitForLevel(d));
    }
    void OpenPause() {
        for (double end = d.Seconds() + 5; d.Seconds() < end && !Driver::FindActive("PauseButton");) d.Wait(0.25);
        d.Wait(1.5);  // the HUD's entrance
        Tap("PauseButton");
        ASSERT_TRUE(IsOpen("LevelPause"));
    }
    Driver d{{}};
    FakeAds ads;
};

TEST_F(StreakPlay, TwoWinsAreWarnedOfOnTheFirstGiveUpAndGoneAfterGivingUpAndARelaunch) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(5));  // the sixth level: past the start level
    EXPECT_EQ(Streak(), 0);
    EXPECT_TRUE(EventManager::DoFireIsStreakUnlockedEvent());
    ASSERT_NO_FATAL_FAILURE(WinAndContinue());
    EXPECT_EQ(Streak(), 1);
    ASSERT_NO_FATAL_FAILURE(WinAndContinue());
    EXPECT_EQ(Streak(), 2);
    EXPECT_EQ(Driver::SavedValue("StreakCount"), "2");

    // The third level runs out of time; the first give-up press only warns.
    d.Wait(Game()->GetClock()->RemainingTime() + 2);
    ASSERT_TRUE(IsOpen("OutOfTime"));
    d.Wait(Configs::ViewConfigs->AdButtonDuration + 0.5);  // the give-up buttons come
    Tap("RetryButton");
    EXPECT_TRUE(IsOpen("OutOfTime"));
    ASSERT_NE(Driver::FindActive("StreakInfo"), nullptr);
    EXPECT_TRUE(Showing("Current Streak: <color=#FFCC31>2</color>"));
    EXPECT_EQ(Streak(), 2) << "a warning ends nothing";

    // The second press gives up: the streak is over, and stays over after a relaunch.
    Tap("RetryButton");
    EXPECT_FALSE(IsOpen("OutOfTime"));
    EXPECT_EQ(Streak(), 0);
    EXPECT_EQ(Driver::SavedValue("StreakCount"), "0");
    ASSERT_TRUE(play_test::WaitForLevel(d));
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_EQ(Streak(), 0);
}

TEST_F(StreakPlay, TheFirstRestartPressOnAStreakWarnsInPlaceOfTheSettingsAndTheSecondRestartsAndEndsIt) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(6, {{"StreakCount", "2"}}));
    ASSERT_NO_FATAL_FAILURE(OpenPause());
    const int lives = EventManager::DoFireGetCurrentGameLivesEvent();
    Tap("RestartButton");
    EXPECT_TRUE(IsOpen("LevelPause"));
    EXPECT_TRUE(Showing("Current Streak: <color=#FFCC31>2</color>"));
    EXPECT_TRUE(Showing("Restarting ends your streak!"));
    EXPECT_EQ(Driver::FindActive("Settings"), nullptr) << "the warning takes the settings' place";
    EXPECT_EQ(Streak(), 2);

    // Resumed and paused again, the warning comes back first.
    Tap("ResumeButton");
    ASSERT_NO_FATAL_FAILURE(OpenPause());
    EXPECT_FALSE(Showing("Restarting ends your streak!"));
    EXPECT_NE(Driver::FindActive("Settings"), nullptr);
    Tap("RestartButton");
    EXPECT_TRUE(Showing("Restarting ends your streak!"));
    Tap("RestartButton", 0.2);
    EXPECT_FALSE(IsOpen("LevelPause"));
    EXPECT_EQ(Streak(), 0);
    EXPECT_EQ(Driver::SavedValue("StreakCount"), "0");
    EXPECT_EQ(EventManager::DoFireGetCurrentGameLivesEvent(), lives - 1);
    ASSERT_TRUE(play_test::WaitForLevel(d));

    // With no streak left a restart press restarts at once.
    ASSERT_NO_FATAL_FAILURE(OpenPause());
    Tap("RestartButton", 0.2);
    EXPECT_FALSE(IsOpen("LevelPause"));
}

TEST_F(StreakPlay, TheInfoScreenLightsTheCurrentStepOnlyAndClosesFromEitherButton) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(6, {{"StreakCount", "2"}}));
    const eng::Color lit = Configs::GameConfigs->StreakWinInfoTextColor;
    ASSERT_NE(lit, eng::Color::White());
    EventManager::DoFireShowViewEvent(UIViewDataModel(PellunKit::UIView::Views::StreakInfo));
    d.Wait(0.6);
    ASSERT_TRUE(IsOpen("StreakInfo"));
    EXPECT_TRUE(Shown("ContinueButton"));
    EXPECT_EQ(ColorOf("Container/Step1/Text"), eng::Color::White());
    EXPECT_EQ(ColorOf("Container/Step2/Text"), lit);
    EXPECT_EQ(ColorOf("Container/Step3/Text"), eng::Color::White());
    Tap("ContinueButton");
    EXPECT_FALSE(IsOpen("StreakInfo"));
    EXPECT_TRUE(IsOpen("GameplayHud")) << "only the info screen closes";

    // The streak ends (a restart); opened again, no step is lit.
    ASSERT_NO_FATAL_FAILURE(OpenPause());
    Tap("RestartButton");
    Tap("RestartButton", 0.2);
    ASSERT_TRUE(play_test::WaitForLevel(d));
    ASSERT_EQ(Streak(), 0);
    EventManager::DoFireShowViewEvent(UIViewDataModel(PellunKit::UIView::Views::StreakInfo));
    d.Wait(0.6);
    for (const char* step : {"Container/Step1/Text", "Container/Step2/Text", "Container/Step3/Text"})
        EXPECT_EQ(ColorOf(step), eng::Color::White()) << step;
    Tap("ExitButton");
    EXPECT_FALSE(IsOpen("StreakInfo"));
}

}  // namespace
