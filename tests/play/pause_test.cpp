// The pause screen in the real game: it stops the level's clock, resumes the same level, restarts it for a life
// (and only with two to spare, unless lives are not being spent), and leaves it for the home screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/flow/game_controller.h"
#include "app/zandrill/zandrill_controller.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "match/clock/clock_controller.h"
#include "match/props/props_controller.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::ZandrillController;
using quorrel::drive::Driver;

using play_test::Game;
int Clock() { return Game()->GetClock()->RemainingTime(); }
int Lives() { return EventManager::DoFireGetCurrentGameLivesEvent(); }
std::vector<std::string> Open() { return Driver::OpenScreens(); }
using play_test::IsOpen;
using play_test::Shows;
std::string Tip() {
    eng::Node* node = Driver::FindActive("LevelPause");
    node = node ? node->Find("Container/Tip/Text") : nullptr;
    auto* text = node ? node->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : "";
}

class PausePlay : public ::testing::Test {
  protected:
    // A player past the tutorial playing level `level` (0-based) with `lives` lives.
    void StartAtLevel(int level, int lives) {
        play_test::LaunchPlayer(d, level, {{"GameLives", std::to_string(lives)}});
        if (HasFatalFailure()) return;
        ASSERT_TRUE(WaitForPlay());
    }
    bool WaitForPlay() {
        for (double end = d.Seconds() + 60; d.Seconds() < end; d.Wait(0.25)) {
            if (play_test::PassLevelBoosters(d)) continue;
            if (play_test::LevelUnderWay() && Driver::FindActive("PauseButton")) {
                d.Wait(1.5);  // the start step and the HUD's entrance
                return true;
            }
        }
        return false;
    }
    void Tap(const char* name, double wait = 0.6) {
        std::string error;
        ASSERT_TRUE(d.Tap(name, error)) << error;
        d.Wait(wait);
    }
    Driver d{{}};
};

TEST_F(PausePlay, PauseStopsTheClockAndResumeGoesOnWithTheSameLevel) {
    StartAtLevel(3, 5);
    d.Wait(2);
    const int toys = Game()->GetProps()->RemainingProps();
    Tap("PauseButton");
    ASSERT_TRUE(IsOpen("LevelPause"));
    EXPECT_TRUE(Shows("PAUSED"));
    EXPECT_TRUE(Shows("RESUME"));
    EXPECT_TRUE(Shows("RESTART"));
    EXPECT_TRUE(Shows("HOME"));
    // A tip, and another one for a tap on it.
    const std::string tip = Tip();
    EXPECT_FALSE(tip.empty());
    Tap("Tip");
    EXPECT_NE(Tip(), tip);
    // The settings switches sit in the screen without close controls of their own.
    EXPECT_NE(Driver::FindActive("SoundRow"), nullptr);
    EXPECT_FALSE(IsOpen("Settings"));

    const int paused = Clock();
    d.Wait(5);
    EXPECT_EQ(Clock(), paused) << "the clock waits while paused";
    Tap("ResumeButton");
    EXPECT_FALSE(IsOpen("LevelPause"));
    EXPECT_TRUE(IsOpen("GameplayHud"));
    d.Wait(3);
    EXPECT_LT(Clock(), paused);
    EXPECT_GE(Clock(), paused - 4);
    EXPECT_EQ(Game()->GetProps()->RemainingProps(), toys);
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(PausePlay, RestartSpendsALifeAndStartsTheLevelAfresh) {
    StartAtLevel(3, 5);
    const int full = Clock();
    d.Wait(4);
    ASSERT_LT(Clock(), full);
    Tap("PauseButton");
    Tap("RestartButton", 0.2);
    EXPECT_FALSE(IsOpen("LevelPause"));
    EXPECT_EQ(Lives(), 4);
    ASSERT_TRUE(WaitForPlay());
    EXPECT_GE(Clock(), full - 2) << "the clock starts again from the level's time";
    EXPECT_EQ(Driver::SavedValue("isAlreadyLoaded"), "1");
    EXPECT_EQ(d.Errors(), 0);
}

// One life left: counted lives offer more and keep the level paused; unlimited or switched-off lives restart.
TEST_F(PausePlay, RestartWithOneLifeOffersLivesUnlessLivesAreUnlimitedOrSwitchedOff) {
    enum class Mode { Counted, Unlimited, Off };
    for (Mode mode : {Mode::Counted, Mode::Unlimited, Mode::Off}) {
        SCOPED_TRACE(static_cast<int>(mode));
        d.Close();
        StartAtLevel(3, 1);
        if (mode == Mode::Unlimited)
            eng::SceneManager::FindObjectOfType<PellunKit::Game::GameController>()->GameLives()->SetUnlimitedLivesState(
                true);
        if (mode == Mode::Off) PellunKit::Configurations::Configs::GameConfigs->IsGameLivesActive = false;
        Tap("PauseButton");
        const int paused = Clock();
        Tap("RestartButton");
        if (mode == Mode::Counted) {
            EXPECT_TRUE(IsOpen("GameLivesBuyView"));
            EXPECT_TRUE(IsOpen("LevelPause"));
            d.Wait(3);
            EXPECT_EQ(Clock(), paused);
            EXPECT_EQ(Lives(), 1);
            // Lives bought here slide the lives widget in for the hearts, and away again; then restart works.
            Tap("BuyButton", 0.8);
            EXPECT_EQ(Lives(), 5);
            EXPECT_EQ(Open(), (std::vector<std::string>{"GameplayHud", "LevelPause"}));
            eng::Node* widget = Driver::FindActive("LivesStatus");
            ASSERT_NE(widget, nullptr);
            auto at = d.ScreenPointOf(*widget);
            ASSERT_TRUE(at.has_value());
            EXPECT_GT(at->y, 0);
            EXPECT_LT(at->y, 150) << "at the top of the screen, above the pause card";
            d.Wait(3);
            EXPECT_EQ(Driver::FindActive("LivesStatus"), nullptr);
            Tap("RestartButton", 0.2);
            EXPECT_EQ(Lives(), 4);
            EXPECT_TRUE(WaitForPlay());
        } else {
            EXPECT_FALSE(IsOpen("GameLivesBuyView"));
            EXPECT_FALSE(IsOpen("LevelPause"));
            EXPECT_TRUE(WaitForPlay());
            EXPECT_EQ(Lives(), 1) << "a restart costs nothing while lives are not being spent";
        }
        PellunKit::Configurations::Configs::GameConfigs->IsGameLivesActive = true;
        EXPECT_EQ(d.Errors(), 0);
    }
}

TEST_F(PausePlay, HomeLeavesTheLevelForTheHomeScreenAndPlayResumesIt) {
    StartAtLevel(3, 5);
    d.Wait(2);
    Tap("PauseButton");
    const int paused = Clock();
    Tap("HomeButton");
    EXPECT_EQ(Open(), std::vector<std::string>{"GameMenu"});
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->Name(), "Gameplay") << "the level is put away";
    EXPECT_NE(Driver::FindActive("WorldCamera"), nullptr) << "the home world shows";
    EXPECT_EQ(Driver::SavedValue("isAlreadyLoaded"), "1");
    EXPECT_TRUE(Shows("RESUME"));
    EXPECT_EQ(Lives(), 5);
    // A screen that resumes the clock while the level is put away starts nothing there.
    EventManager::DoFireResumeClockEvent();
    d.Wait(3);

    Tap("StartButton");
    ASSERT_TRUE(WaitForPlay());
    EXPECT_LE(Clock(), paused);
    EXPECT_GE(Clock(), paused - 3) << "the same level goes on where it was left";
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
