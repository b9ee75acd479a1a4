// A level won by something other than the player's own pick: the hint, a bomb, or the streak UFO taking the last
// kinds. The win holds the player's input until its screen opens, whatever was holding it before lets go on the
// way: no booster can be spent and no pause opened over a level that is already won.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "engine/scene/node.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "match/power_ups/power_ups_controller.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::PowerUp;
using Pellun::Casual::Quorrel::ZandrillController;
using PellunKit::Configurations::Configs;
using quorrel::drive::Driver;

using play_test::Game;

class WinInput : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }

    // Picks every toy of every kind but the last one in the ball; of that one, `inTray` toys go to the tray.
    void PickAllButLastKind(int inTray) {
        ZandrillController* g = Game();
        while (g->GetProps()->RemainingProps() > 1) {
            const int kind = g->GetProps()->RemainingPropsIds().front();
            for (auto* p : g->GetProps()->PropsOf(kind)) {
                g->GetProps()->PropSelected(p);
                d.Wait(0.3);
            }
            d.Wait(0.8);
        }
        const int last = g->GetProps()->RemainingPropsIds().front();
        for (int i = 0; i < inTray; ++i) {
            g->GetProps()->PropSelected(g->GetProps()->PropsOf(last).front());
            d.Wait(0.3);
        }
        d.Wait(1);
    }

    // From the win to the level-complete screen the input stays blocked, frame after frame, and a tap on the
    // freeze button in between spends nothing (the UFO has moved the header and the buttons out of reach).
    void ExpectTheWinHoldsTheInput(int wins, bool buttonsInView = true) {
        ZandrillController* g = Game();
        for (double end = d.Seconds() + 10; d.Seconds() < end && g->Flow()->Wins() == wins;) d.Frame();
        ASSERT_EQ(g->Flow()->Wins(), wins + 1) << "the level was not won";
        const std::string freezes = Driver::SavedValue("LevelBoosterCountKeyFreeze");
        bool tapped = false;
        for (double end = d.Seconds() + 20; d.Seconds() < end && !play_test::IsOpen("LevelComplete"); d.Frame()) {
            if (!Game()->IsAlreadyLoaded()) continue;  // the level is complete and put away
            ASSERT_NE(Driver::FindActive("InputBlocker"), nullptr) << "the input was let go during the win";
            if (!tapped && Driver::FindActive("FreezeButton")) {
                std::string error;
                tapped = true;
                d.Tap("FreezeButton", error);
            }
        }
        EXPECT_TRUE(play_test::IsOpen("LevelComplete"));
        if (buttonsInView) {
            EXPECT_TRUE(tapped) << "the freeze button was not there to tap";
        }
        EXPECT_EQ(Driver::SavedValue("LevelBoosterCountKeyFreeze"), freezes) << "a freeze was spent on a won level";
    }

    Driver d{{}};
};

TEST_F(WinInput, AHintThatCompletesTheLastKindLeavesTheInputToTheWin) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 10));
    PickAllButLastKind(0);
    const int wins = Game()->Flow()->Wins();
    ASSERT_TRUE(play_test::Tap(d, "HintButton", 0));
    ASSERT_NO_FATAL_FAILURE(ExpectTheWinHoldsTheInput(wins));
}

TEST_F(WinInput, ABombThatTakesTheLastKindLeavesTheInputToTheWin) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 10, {{"BombPowerUpInGame", "1"}}));
    PickAllButLastKind(1);
    const auto& powerUps = Game()->GetPowerUps()->PowerUpsInLevel();
    ASSERT_EQ(powerUps.size(), 1u);
    // Brought to the front of the ball, so that no toy covers it, and tapped through the screen.
    eng::Node& node = powerUps.front()->GetNode();
    node.SetPosition(eng::Vector3(0, 0, -2.4f));
    d.Frame();
    const auto point = d.ScreenPointOf(node);
    ASSERT_TRUE(point.has_value());
    const int wins = Game()->Flow()->Wins();
    d.TapAt(*point);
    ASSERT_NO_FATAL_FAILURE(ExpectTheWinHoldsTheInput(wins));
}

TEST_F(WinInput, AUfoThatTakesTheLastKindsLeavesTheInputToTheWin) {
    // A player on a streak of three, on a level whose every kind the UFO takes, and no more.
    play_test::LaunchPlayer(d, 4, {{"StreakCount", "3"}, {"StreakUfoLoaded", "0"}});
    ASSERT_FALSE(HasFatalFailure());
    int dealt = 0;
    for (double end = d.Seconds() + 60; d.Seconds() < end && dealt == 0; d.Frame()) {
        ZandrillController* g = Game();
        if (g && g->IsAlreadyLoaded()) dealt = g->GetProps()->RemainingProps();
    }
    ASSERT_GT(dealt, 0);
    // Read at the start step, which is still to come.
    Configs::GameConfigs->PropsToRemoveByUfo = {1, 1, dealt};
    const int wins = Game()->Flow()->Wins();
    ASSERT_NO_FATAL_FAILURE(ExpectTheWinHoldsTheInput(wins, false));
}

}  // namespace
