// The level-complete screen in the real game, tapped as a player taps it: a won level's stars reach the wallet
// once, CONTINUE starts the next level and HOME leaves for the home world; the win that fills the second pack
// lets the player open it, claim its new toys and meet them in the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "engine/scene/scene.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::ZandrillController;
using PellunKit::Events::AdEventData;
using PellunKit::Events::Bind;
using quorrel::drive::Driver;

using play_test::Game;
double Wallet() { return PellunKit::Currency::CurrencyManager::GetCurrency(PellunKit::Currency::Currency::Stars); }
using play_test::IsOpen;

// Answers every ad request as shown, a rewarded video as watched to its reward; nothing else answers yet.
struct Ads {
    std::vector<std::string> placements;
    bool Show(AdEventData ad) {
        placements.push_back(ad.Placement);
        if (ad.CallBack) ad.CallBack(true);
        return true;
    }
};

class LevelCompletePlay : public ::testing::Test {
  protected:
    void SetUp() override { EventManager::OnShowAd += Bind(&ads, &Ads::Show); }
    void TearDown() override {
        EventManager::OnShowAd -= Bind(&ads, &Ads::Show);
        EXPECT_EQ(d.Errors(), 0);
    }
    // A player past the tutorial at level `level` (0-based), the level under way.
    void StartAtLevel(int level) {
        // The hub starts afresh with the new run; this answers its ad requests ahead of the game's own ads.
        play_test::LaunchPlayer(d, level, {}, [this] { EventManager::OnShowAd += Bind(&ads, &Ads::Show); });
        if (HasFatalFailure()) return;
        ASSERT_TRUE(play_test::WaitForLevel(d));
    }
    // Picks every toy, kind by kind, until the win; then waits for the level-complete screen, or only for the
    // win to be counted.
    void WinTheLevel(bool waitForScreen = true) {
        play_test::PickEveryToy(d);
        if (HasFatalFailure()) return;
        if (!waitForScreen) {
            const int level = EventManager::DoFireGetCurrentLevelEvent();
            for (double end = d.Seconds() + 20;
                 d.Seconds() < end && EventManager::DoFireGetCurrentLevelEvent() == level;)
                d.Wait(0.02);
            ASSERT_EQ(EventManager::DoFireGetCurrentLevelEvent(), level + 1);
            return;
        }
        ASSERT_TRUE(play_test::WaitForScreen(d, "LevelComplete"));
    }
    void Tap(const char* name) {
        std::string error;
        ASSERT_TRUE(d.Tap(name, error)) << error;
    }
    Driver d{{}};
    Ads ads;
};

TEST_F(LevelCompletePlay, AWinIsBankedOnceAndContinueStartsTheNextLevel) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(3));
    const double before = Wallet();
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    const int stars = EventManager::DoFireGetLevelStarsEvent();
    EXPECT_GT(stars, 0);
    EXPECT_EQ(Wallet(), before) << "banked only by the screen";
    EXPECT_EQ(EventManager::DoFireGetCurrentLevelEvent(), 4);

    d.Wait(1.6);  // the star has burst in and the buttons have grown
    Tap("ClaimButton");
    d.Wait(2);
    EXPECT_EQ(Wallet(), before + stars);
    d.Wait(1.5);  // the gift box fills and the buttons come
    Tap("NextButton");
    EXPECT_FALSE(IsOpen("LevelComplete"));
    EXPECT_EQ(ads.placements.back(), "inter_level_complete_continue");
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_EQ(Driver::SavedValue("CurrentLevel"), "4");
    EXPECT_EQ(Wallet(), before + stars);
}

TEST_F(LevelCompletePlay, HomeLeavesForTheHomeWorldAndPlayStartsTheNextLevel) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(3));
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    d.Wait(1.6);
    Tap("ClaimButton");
    d.Wait(3.5);  // the star bursts, the part closes, the gift box fills and the buttons come
    Tap("HomeButton");
    EXPECT_EQ(Driver::OpenScreens(), std::vector<std::string>{"GameMenu"});
    EXPECT_EQ(ads.placements.back(), "inter_level_complete_home");
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->Name(), "Gameplay") << "no level stays loaded";
    EXPECT_NE(Driver::FindActive("WorldCamera"), nullptr) << "the home world shows";
    EXPECT_FALSE(Game() && Game()->GetNode().ActiveInHierarchy());
    EXPECT_EQ(Driver::SavedValue("isAlreadyLoaded"), "0");
    d.Wait(1);
    Tap("StartButton");
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_EQ(Driver::SavedValue("CurrentLevel"), "4");
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(LevelCompletePlay, HomeToTheDailyPuzzleThatTheNextLevelOpensAsksForNoInterstitial) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(6));
    ASSERT_EQ(PellunKit::Configurations::Configs::GameConfigs->DailyChallengeUnlockLevel, 8);
    ASSERT_NO_FATAL_FAILURE(play_test::WinAndClaimStars(d));
    if (play_test::WaitForScreen(d, "PremiumPropRvOffer", 1)) {
        ASSERT_TRUE(play_test::Tap(d, "PremiumPropRvOffer/Container/RvGroup/NoThanksButton", 0.5));
    }
    ASSERT_TRUE(play_test::WaitForContinueButton(d));
    Tap("LevelComplete/Final/HomeButton");
    EXPECT_EQ(Driver::OpenScreens(), std::vector<std::string>{"GameMenu"});
    EXPECT_EQ(std::count(ads.placements.begin(), ads.placements.end(), "inter_level_complete_home"), 0);
}

TEST_F(LevelCompletePlay, TheWinThatFillsTheSecondPackOpensItAndTheNextLevelDealsItsToys) {
    // The pack counts won levels from the start of the game; this win is the one that fills it.
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(10));
    ASSERT_EQ(PellunKit::Configurations::Configs::ZandrillGameConfigs->PropsPacksData.at(1).LevelsToUnlock, 11);
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    d.Wait(1.6);
    Tap("MultiplierClaimButton");
    EXPECT_EQ(ads.placements.back(), "stars_multiplier");
    for (double end = d.Seconds() + 10; d.Seconds() < end && !Driver::FindActive("OpenPackButton");) d.Wait(0.1);
    EXPECT_EQ(Driver::FindActive("NextButton"), nullptr) << "the way on waits for the pack";
    Tap("OpenPackButton");
    d.Wait(1.2);
    ASSERT_TRUE(IsOpen("PropsPackUnlocked"));
    d.Wait(1.6);  // the toys fly in and CLAIM rises
    Tap("ContinueButton");
    d.Wait(0.2);
    EXPECT_FALSE(IsOpen("PropsPackUnlocked"));
    d.Wait(1.5);
    Tap("NextButton");
    ASSERT_TRUE(play_test::WaitForLevel(d));
    std::vector<int> kinds = Game()->GetProps()->RemainingPropsIds();
    EXPECT_TRUE(std::any_of(kinds.begin(), kinds.end(), [](int kind) { return kind >= 24; }))
        << "the new toys are dealt first";
}

TEST_F(LevelCompletePlay, StarsLeftUnclaimedWhenTheGameClosesAreBankedAtItsNextStartOnce) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(3));
    const double before = Wallet();
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    const int stars = EventManager::DoFireGetLevelStarsEvent();
    ASSERT_GT(stars, 0);
    d.Wait(1);
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;  // closed with the multiplier still sweeping
    d.Wait(3);
    EXPECT_EQ(Wallet(), before + stars);
    ASSERT_TRUE(d.Relaunch(error)) << error;
    d.Wait(3);
    EXPECT_EQ(Wallet(), before + stars);
}

TEST_F(LevelCompletePlay, StarsOfAWinAreBankedOnceWhenTheGameClosesBeforeTheScreenOpens) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(3));
    const double before = Wallet();
    ASSERT_NO_FATAL_FAILURE(WinTheLevel(false));
    EXPECT_FALSE(IsOpen("LevelComplete")) << "the screen opens a moment after the win";
    const int stars = EventManager::DoFireGetLevelStarsEvent();
    ASSERT_GT(stars, 0);
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    d.Wait(3);
    EXPECT_EQ(Wallet(), before + stars);
    ASSERT_TRUE(d.Relaunch(error)) << error;
    d.Wait(3);
    EXPECT_EQ(Wallet(), before + stars);
}

}  // namespace
