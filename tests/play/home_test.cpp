// The home screen in the real game: it opens for a returning player, the play button starts the level through
// the lives check, and the panels change by tapping the bar and by swiping.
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
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "meta/home/game_menu_view.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::ZandrillController;
using quorrel::drive::Driver;

using play_test::Game;
GameMenuView* Home() { return eng::SceneManager::FindObjectOfType<GameMenuView>(); }
std::vector<std::string> Open() { return Driver::OpenScreens(); }
using play_test::IsOpen;
using play_test::Shows;
// Whether the node's centre is on the screen now.
bool OnScreen(Driver& d, const char* name) {
    eng::Node* node = Driver::FindActive(name);
    if (!node) return false;
    auto p = d.ScreenPointOf(*node);
    return p && p->x > 0 && p->x < 540 && p->y > 0 && p->y < 960;
}

// The hearts in flight on the main panel.
int FlyingHearts() {
    eng::Node* panel = Driver::FindActive("MainMenu");
    eng::Node* pool = panel ? panel->Find("LivesReward/Pool") : nullptr;
    int n = 0;
    if (pool)
        for (auto& c : pool->Children()) n += c->ActiveSelf() ? 1 : 0;
    return n;
}

class HomePlay : public ::testing::Test {
  protected:
    // A player past the tutorial on level `level` (0-based) with no level in progress, `lives` lives left.
    void LaunchHome(int level, int lives) {
        play_test::LaunchPlayer(d, level, {{"isAlreadyLoaded", "0"}, {"GameLives", std::to_string(lives)}});
        if (HasFatalFailure()) return;
        d.Wait(3);
        ASSERT_EQ(Open(), std::vector<std::string>{"GameMenu"});
    }
    void Tap(const char* name, double wait = 0.6) {
        std::string error;
        ASSERT_TRUE(d.Tap(name, error)) << error;
        d.Wait(wait);
    }
    bool LevelStarted() {
        for (double end = d.Seconds() + 20; d.Seconds() < end; d.Wait(0.25))
            if (Game() && Game()->IsAlreadyLoaded()) return true;
        return false;
    }
    Driver d{{}};
};

TEST_F(HomePlay, AReturningPlayerLandsOnTheMainPanelAndPlayStartsTheNextLevel) {
    LaunchHome(8, 5);
    GameMenuView* home = Home();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->CurrentSelected(), GameMenuView::kMainPanel);
    EXPECT_TRUE(Shows("PLAY"));
    EXPECT_TRUE(Shows("09"));
    EXPECT_EQ(Driver::FindActive("HardTag"), nullptr);
    EXPECT_TRUE(OnScreen(d, "StartButton"));
    EXPECT_EQ(Game(), nullptr) << "no level is loaded behind the home screen";
    // The main panel's bar button is the big one, its label a little see-through; the others are small and bare.
    const auto& config = *PellunKit::Configurations::Configs::ViewConfigs;
    for (const auto& [name, selected] : std::map<std::string, bool>{{"BarHome", true}, {"BarTeam", false}}) {
        SCOPED_TRACE(name);
        eng::Node* button = Driver::FindActive(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Rect().sizeDelta, selected ? config.ActionBtnSelectedSize : config.ActionBtnDefaultSize);
        EXPECT_FLOAT_EQ(button->Find("Label")->GetComponent<eng::Text>()->color.a, selected ? 0.75f : 0.0f);
    }
    // A coin gain given at home counts up on the main panel's counter and is paid.
    using PellunKit::Currency::Currency;
    using PellunKit::Currency::CurrencyManager;
    const double coins = CurrencyManager::GetCurrency(Currency::Cash);
    AnimateCashModel gain;
    gain.Cash = 40;
    EXPECT_TRUE(EventManager::DoFireMainMenuAnimateCashEvent(gain));
    d.Wait(3);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Cash), coins + 40);
    EXPECT_TRUE(Shows(std::to_string(static_cast<int>(coins) + 40)));

    // A reward's punch on the play button springs back to its size.
    eng::Node* play = Driver::FindActive("StartButton");
    EventManager::DoFireTweenStartButtonEvent();
    d.Wait(0.05);
    EXPECT_NE(play->LocalScale().x, 1);
    d.Wait(0.3);
    EXPECT_EQ(play->LocalScale().x, 1);

    Tap("StartButton");
    EXPECT_FALSE(IsOpen("GameMenu"));
    ASSERT_TRUE(LevelStarted());
    EXPECT_EQ(EventManager::DoFireGetCurrentLevelEvent(), 8);
    EXPECT_EQ(EventManager::DoFireGetCurrentGameLivesEvent(), 5) << "starting a level spends no life";
    EXPECT_FALSE(EventManager::DoFireMainMenuAnimateCashEvent(gain)) << "the home counter is away during a level";
    EXPECT_EQ(d.Errors(), 0);
}

// Out of lives, play offers lives; while lives are not being spent it plays all the same.
TEST_F(HomePlay, PlayWithNoLivesOffersLivesUnlessLivesAreUnlimitedOrSwitchedOff) {
    enum class Lives { Counted, Unlimited, Off };
    for (Lives mode : {Lives::Counted, Lives::Unlimited, Lives::Off}) {
        SCOPED_TRACE(static_cast<int>(mode));
        d.Close();
        LaunchHome(3, 0);
        if (mode == Lives::Unlimited)
            eng::SceneManager::FindObjectOfType<PellunKit::Game::GameController>()->GameLives()->SetUnlimitedLivesState(
                true);
        if (mode == Lives::Off) PellunKit::Configurations::Configs::GameConfigs->IsGameLivesActive = false;
        Tap("StartButton");
        if (mode == Lives::Counted) {
            EXPECT_TRUE(IsOpen("GameLivesBuyView"));
            EXPECT_TRUE(IsOpen("GameMenu")) << "the home screen stays under the popup";
            d.Wait(2);
            EXPECT_EQ(Game(), nullptr);
            // A free refill fills the lives, the hearts fly into the home screen's widget, and play goes ahead.
            Tap("BuyButton", 0.3);
            EXPECT_EQ(EventManager::DoFireGetCurrentGameLivesEvent(), 5);
            EXPECT_EQ(Open(), std::vector<std::string>{"GameMenu"});
            EXPECT_GT(FlyingHearts(), 0);
            d.Wait(2);
            Tap("StartButton");
            EXPECT_TRUE(LevelStarted());
        } else {
            EXPECT_FALSE(IsOpen("GameLivesBuyView"));
            EXPECT_TRUE(LevelStarted());
        }
        PellunKit::Configurations::Configs::GameConfigs->IsGameLivesActive = true;
        EXPECT_EQ(d.Errors(), 0);
    }
}

TEST_F(HomePlay, TheBarAndSwipesMoveBetweenPanels) {
    LaunchHome(2, 5);
    GameMenuView* home = Home();
    ASSERT_NE(home, nullptr);
    // Every panel is in the game; the daily puzzle's page shows its locked card before its level.
    for (int panel = 0; panel < 5; ++panel) EXPECT_TRUE(home->IsPanelOpen(panel)) << panel;
    Tap("BarDaily", 1.2);
    EXPECT_EQ(home->CurrentSelected(), 3);
    EXPECT_TRUE(OnScreen(d, "DailyChallenge"));
    EXPECT_TRUE(Shows("UNLOCKS AT LEVEL 8"));
    EXPECT_FALSE(OnScreen(d, "StartButton"));
    Tap("BarHome", 1.2);
    // The shop's button and the coin counter's plus both lead to the shop panel.
    Tap("BarShop", 1.2);
    EXPECT_EQ(home->CurrentSelected(), 0);
    EXPECT_TRUE(OnScreen(d, "Market"));
    EXPECT_FALSE(OnScreen(d, "StartButton"));
    Tap("BarHome", 1.2);
    EXPECT_EQ(home->CurrentSelected(), GameMenuView::kMainPanel);
    Tap("MainMenu/Top/CashView/ShopButton", 1.2);
    EXPECT_EQ(home->CurrentSelected(), 0);
    EXPECT_FALSE(IsOpen("Shop"));
    Tap("BarHome", 1.2);

    Tap("BarTeam", 1.2);
    EXPECT_EQ(home->CurrentSelected(), 4);
    EXPECT_TRUE(Shows("Teams are coming soon!"));
    EXPECT_TRUE(OnScreen(d, "Team"));
    EXPECT_FALSE(OnScreen(d, "StartButton"));

    // A quick swipe to the right turns back one page at a time.
    d.Drag({120, 500}, {420, 500}, 0.15);
    d.Wait(1.2);
    EXPECT_EQ(home->CurrentSelected(), 3);
    d.Drag({120, 500}, {420, 500}, 0.15);
    d.Wait(1.2);
    EXPECT_EQ(home->CurrentSelected(), GameMenuView::kMainPanel);
    EXPECT_TRUE(OnScreen(d, "StartButton"));
    d.Drag({120, 500}, {420, 500}, 0.15);
    d.Wait(1.2);
    EXPECT_EQ(home->CurrentSelected(), 1);
    EXPECT_TRUE(Shows("Leaderboards are coming soon!"));
    // The shop is the first page; swiping past it stays there, swiping left comes back.
    d.Drag({120, 500}, {420, 500}, 0.15);
    d.Wait(1.2);
    EXPECT_EQ(home->CurrentSelected(), 0);
    d.Drag({120, 500}, {420, 500}, 0.15);
    d.Wait(1.2);
    EXPECT_EQ(home->CurrentSelected(), 0);
    d.Drag({420, 500}, {120, 500}, 0.15);
    d.Wait(1.2);
    EXPECT_EQ(home->CurrentSelected(), 1);
    d.Drag({420, 500}, {120, 500}, 0.15);
    d.Wait(1.2);
    EXPECT_EQ(home->CurrentSelected(), GameMenuView::kMainPanel);

    // Locked while a tutorial must not be left: neither the bar nor a swipe moves; unlocked, both do again.
    EventManager::DoFireShowChestTutorialEvent();
    Tap("BarTeam", 1.2);
    d.Drag({420, 500}, {120, 500}, 0.15);
    d.Wait(1.2);
    EXPECT_EQ(home->CurrentSelected(), GameMenuView::kMainPanel);
    EXPECT_TRUE(OnScreen(d, "StartButton"));
    EventManager::DoFireOpenTutorialChestEvent();
    d.Drag({420, 500}, {120, 500}, 0.15);
    d.Wait(1.2);
    EXPECT_EQ(home->CurrentSelected(), 3);

    // The home screen opens on the main panel again after a level, whichever panel was left.
    Tap("BarLeaderboard", 1.2);
    EXPECT_FALSE(OnScreen(d, "StartButton"));
    EventManager::DoFireHideViewEvent();
    EventManager::DoFireLoadGameEvent(LevelType::Normal);
    EXPECT_TRUE(LevelStarted());
    d.Wait(2);
    EventManager::DoFireStopGameEvent();
    d.Wait(0.5);
    ASSERT_TRUE(IsOpen("GameMenu"));
    EXPECT_EQ(home->CurrentSelected(), GameMenuView::kMainPanel);
    EXPECT_TRUE(OnScreen(d, "StartButton"));
    EXPECT_TRUE(Shows("RESUME")) << "the level left is still in progress";
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(HomePlay, AHardLevelIsTaggedAndTheSettingsButtonOpensTheSettings) {
    LaunchHome(9, 5);  // the tenth level is a hard one
    EXPECT_NE(Driver::FindActive("HardTag"), nullptr);
    EXPECT_TRUE(Shows("10"));
    Tap("SettingsButton");
    EXPECT_TRUE(IsOpen("Settings"));
    Tap("ExitButton");
    EXPECT_EQ(Open(), std::vector<std::string>{"GameMenu"});
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
