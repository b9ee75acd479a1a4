// The booster tutorials in the real game, answered by taps: an in-level overlay stops the clock and the ball until
// it goes, and however it goes the play goes on; a level that ends under an overlay stays ended until a revive,
// and the overlay waits for the next launch; the pre-level overlays block the screen until their toggle is chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "level_features/boosters/level_boost.h"
#include "level_features/boosters/menu/base_menu_level_boost_view.h"
#include "match/clock/clock_controller.h"
#include "match/orb/orb_controller.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::ZandrillController;
using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using quorrel::drive::Driver;

using play_test::Game;
using play_test::IsOpen;

constexpr const char* kHintOverlay = "BoostTutorials/Hint/View";
constexpr const char* kFreezeOverlay = "BoostTutorials/Freeze/View";
constexpr const char* kMagnetOverlay = "LevelBoosters/Container/BoostTutorials/Magnet/View";
constexpr const char* kMagnetToggle = "LevelBoosters/Container/Boosters/MagnetBoost/Unlocked";

// The levels (0-based) where the hint and the freeze unlock, and the first where the magnet is both unlocked and at
// its second tutorial level.
constexpr int kHintLevel = 3;
constexpr int kFreezeLevel = 6;
constexpr int kMagnetLevel = 12;
int Unlock(LevelBoostType type) { return Configs::Zandrill().GetLevelBoostModel(type)->UnlockLevel; }
int Count(LevelBoostType type) { return EventManager::DoFireGetLevelBoostEvent(type).LevelBoost->Count(); }
bool Shown(const char* overlay) { return Driver::FindActive(overlay) != nullptr; }

class BoostTutorials : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    void Tap(const std::string& name) {
        std::string error;
        ASSERT_TRUE(d.Tap(name, error)) << error;
        d.Wait(0.2);
    }
    // Plays on until the overlay shows, at most `seconds`.
    bool WaitForOverlay(const char* overlay, double seconds) {
        for (double end = d.Seconds() + seconds; d.Seconds() < end && !Shown(overlay);) d.Wait(0.5);
        return Shown(overlay);
    }
    // The clock and the ball stopped, and they stay so for a while.
    void ExpectPlayPaused() {
        ZandrillController* g = Game();
        const int clock = g->GetClock()->RemainingTime();
        d.Wait(2.5);
        EXPECT_FALSE(g->GetClock()->IsClockRunning());
        EXPECT_EQ(g->GetClock()->RemainingTime(), clock);
        EXPECT_TRUE(g->GetOrb()->IsMovementPaused());
    }
    // The clock counts down again and the ball turns.
    void ExpectPlayGoesOn() {
        ZandrillController* g = Game();
        const int clock = g->GetClock()->RemainingTime();
        d.Wait(2.5);
        EXPECT_TRUE(g->GetClock()->IsClockRunning());
        EXPECT_LT(g->GetClock()->RemainingTime(), clock);
        EXPECT_FALSE(g->GetOrb()->IsMovementPaused());
    }
    // One toy of each of `kinds` kinds goes to the tray, no two alike.
    void PickDistinct(int kinds) {
        ZandrillController* g = Game();
        const std::vector<int> ids = g->GetProps()->RemainingPropsIds();
        ASSERT_GE(static_cast<int>(ids.size()), kinds);
        for (int i = 0; i < kinds && !g->Flow()->SlotsFull(); ++i) {
            g->GetProps()->PropSelected(g->GetProps()->PropsOf(ids[static_cast<size_t>(i)]).front());
            d.Wait(0.4);
        }
    }
    Driver d{{}};
};

TEST_F(BoostTutorials, TheHintTutorialStopsThePlayOnItsUnlockLevelAndTheHintCompletesIt) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, kHintLevel, {{"HintTutorialState", "0"}}));
    ASSERT_EQ(Unlock(LevelBoostType::Hint), kHintLevel + 1);
    EXPECT_FALSE(Shown(kHintOverlay));
    // The suggestions offer it once the player has gone a while without a merge.
    ASSERT_TRUE(WaitForOverlay(kHintOverlay, Configs::ZandrillViewConfigs->HintBoostTimeSinceMerge + 3));
    ASSERT_NO_FATAL_FAILURE(ExpectPlayPaused());
    // The overlay keeps the rest of the screen from taps.
    std::string error;
    EXPECT_FALSE(d.Tap("PauseButton", error));

    const int hints = Count(LevelBoostType::Hint);
    Tap("HintButton");
    EXPECT_FALSE(Shown(kHintOverlay));
    EXPECT_EQ(Count(LevelBoostType::Hint), hints - 1);
    EXPECT_EQ(Driver::SavedValue("HintTutorialState"), "1");
    ASSERT_NO_FATAL_FAILURE(ExpectPlayGoesOn());

    // Shuffle has no tutorial: it counts as done and never stops the play.
    IBoostTutorialTrigger* trigger = EventManager::DoFireGetBoostTutorialTriggerDataEvent().BoostTutorialTrigger;
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsTutorialCompleded(LevelBoostType::Shuffle));
    trigger->ShowTutorial(LevelBoostType::Shuffle, LevelBoostPlacement::InGame);
    ASSERT_NO_FATAL_FAILURE(ExpectPlayGoesOn());
}

TEST_F(BoostTutorials, AStayInTheBackgroundUnderTheOverlayKeepsThePlayStoppedUntilTheHintIsPressed) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, kHintLevel, {{"HintTutorialState", "0"}}));
    ASSERT_TRUE(WaitForOverlay(kHintOverlay, Configs::ZandrillViewConfigs->HintBoostTimeSinceMerge + 3));
    ASSERT_NO_FATAL_FAILURE(ExpectPlayPaused());

    // Away and back, twice, each return met by the resume screen and its resume tapped: the overlay still stands
    // over the hint and the level waits behind it.
    for (int i = 0; i < 2; ++i) {
        d.Background();
        d.Skip(60);
        d.Foreground();
        d.Wait(0.5);
        ASSERT_TRUE(play_test::PassResumeScreen(d));
        EXPECT_TRUE(Shown(kHintOverlay));
        ASSERT_NO_FATAL_FAILURE(ExpectPlayPaused());
    }

    Tap("HintButton");
    EXPECT_FALSE(Shown(kHintOverlay));
    EXPECT_EQ(Driver::SavedValue("HintTutorialState"), "1");
    ASSERT_NO_FATAL_FAILURE(ExpectPlayGoesOn());
}

TEST_F(BoostTutorials, AHintPressTheTrayRefusesTakesTheOverlayAwayAndThePlayGoesOn) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 5, {{"HintTutorialState", "0"}}));  // eight kinds
    ASSERT_TRUE(WaitForOverlay(kHintOverlay, Configs::ZandrillViewConfigs->HintBoostTimeSinceMerge + 3));
    // Six kinds, one of each: one slot is left and no kind can be completed in it.
    ASSERT_NO_FATAL_FAILURE(PickDistinct(6));
    ASSERT_FALSE(EventManager::DoFireCanAddHintPropInTrayEvent());
    const int hints = Count(LevelBoostType::Hint);

    Tap("HintButton");
    EXPECT_FALSE(Shown(kHintOverlay));
    EXPECT_EQ(Count(LevelBoostType::Hint), hints);
    EXPECT_EQ(Driver::SavedValue("HintTutorialState"), "0") << "the hint did not act";
    ASSERT_NO_FATAL_FAILURE(ExpectPlayGoesOn());
}

TEST_F(BoostTutorials, AFreezeTutorialEndedByAFullTrayWaitsForTheNextLaunchAndTheReviveRunsTheClock) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, kFreezeLevel, {{"FreezeTutorialState", "0"}}));
    ASSERT_EQ(Unlock(LevelBoostType::Freeze), kFreezeLevel + 1);
    CurrencyManager::AddCurrency(Currency::Cash, 1000);
    ZandrillController* g = Game();
    // Near the end of the clock the suggestions offer the freeze.
    ASSERT_TRUE(WaitForOverlay(kFreezeOverlay, g->GetClock()->RemainingTime()));
    ASSERT_NO_FATAL_FAILURE(ExpectPlayPaused());

    ASSERT_NO_FATAL_FAILURE(PickDistinct(7));
    d.Wait(2);
    ASSERT_TRUE(IsOpen("SpaceFull"));
    EXPECT_FALSE(Shown(kFreezeOverlay));
    EXPECT_EQ(Driver::SavedValue("FreezeTutorialState"), "0");
    // The level stays ended: the clock the end stopped stays stopped behind the screen.
    const int clock = g->GetClock()->RemainingTime();
    d.Wait(2.5);
    EXPECT_FALSE(g->GetClock()->IsClockRunning());
    EXPECT_EQ(g->GetClock()->RemainingTime(), clock);

    Tap("BuyButton");
    d.Wait(1.5);
    ASSERT_FALSE(IsOpen("SpaceFull"));
    ASSERT_NO_FATAL_FAILURE(ExpectPlayGoesOn());
    // The freeze is still suggested every second, but its overlay does not come back in this run.
    d.Wait(3);
    EXPECT_FALSE(Shown(kFreezeOverlay));

    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    ASSERT_TRUE(play_test::WaitForLevel(d));
    g = Game();
    ASSERT_TRUE(WaitForOverlay(kFreezeOverlay, g->GetClock()->RemainingTime()));
    const int freezes = Count(LevelBoostType::Freeze);
    Tap("FreezeButton");
    EXPECT_FALSE(Shown(kFreezeOverlay));
    EXPECT_EQ(Count(LevelBoostType::Freeze), freezes - 1);
    EXPECT_TRUE(g->GetClock()->IsTimeFreezed());
    EXPECT_EQ(Driver::SavedValue("FreezeTutorialState"), "1");
    EXPECT_FALSE(g->GetOrb()->IsMovementPaused());
}

TEST_F(BoostTutorials, TheMagnetTutorialShowsOnceAndOnceMoreFromItsSecondLevel) {
    struct Case {
        const char* name;
        int level;           // 0-based
        const char* first;   // saved "MagnetTutorialState"
        const char* second;  // saved "MagnetSecondTutorialState"
        bool shown;
        const char* secondAfter;
    };
    const int secondLevel = play_test::GameSetting("SecondLevelOfMagnetTutorial") - 1;
    ASSERT_GT(secondLevel, kMagnetLevel);
    const Case cases[] = {
        {"never shown", kMagnetLevel, "0", "0", true, "0"},
        {"done once, before its second level", secondLevel - 1, "1", "0", false, "0"},
        {"done once, from its second level", secondLevel, "1", "0", true, "1"},
        {"done twice", secondLevel, "1", "1", false, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(play_test::LaunchPlayer(d, c.level,
                                                        {{"OfferedLevelBoosterKeyNormal", "-1"},
                                                         {"LevelBoosterCountKeyMagnet", "1"},
                                                         {"MagnetTutorialState", c.first},
                                                         {"MagnetSecondTutorialState", c.second}}));
        ASSERT_TRUE(play_test::WaitForScreen(d, "LevelBoosters"));
        ASSERT_GE(c.level + 1, Unlock(LevelBoostType::Magnet));
        d.Wait(0.5);
        EXPECT_EQ(Shown(kMagnetOverlay), c.shown);
        EXPECT_EQ(Driver::SavedValue("MagnetSecondTutorialState"), c.secondAfter);
        if (c.shown) {
            // Play waits behind the overlay until the magnet is chosen.
            d.Wait(Configs::ViewConfigs->PlayButtonDelay + 0.5);
            std::string error;
            EXPECT_FALSE(d.Tap(play_test::kLevelBoostersPlay, error));
            Tap(kMagnetToggle);
            EXPECT_FALSE(Shown(kMagnetOverlay));
            eng::Node* toggle = Driver::FindActive("LevelBoosters/Container/Boosters/MagnetBoost");
            ASSERT_NE(toggle, nullptr);
            EXPECT_TRUE(toggle->GetComponent<BaseMenuLevelBoostView>()->IsSelected());
        }
        ASSERT_TRUE(play_test::WaitForLevel(d));
        EXPECT_EQ(Driver::SavedValue("MagnetTutorialState"), "1");
        EXPECT_EQ(Count(LevelBoostType::Magnet), c.shown ? 0 : 1);
        d.Close();
    }
}

}  // namespace
