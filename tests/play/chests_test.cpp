// The chests of the home screen in the real game: a full chest opens by a tap, pays for itself once (stars, or the
// level counter), and its reward screen credits each opened page exactly once, also when the game is closed at
// any moment between the tap and the end of the claim; the first full level chest locks the home screen behind
// its tutorial until it is opened; and the level-complete screen sends the player home to a full chest.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "economy/boosters/level_boosters_state.h"
#include "economy/cash/owed_cash.h"
#include "engine/fx/animator.h"
#include "engine/scene/scene.h"
#include "kit/config/text_constants.h"
#include "kit/data/currency_manager.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "meta/chests/chest_database.h"
#include "meta/chests/chest_reward_view.h"
#include "meta/chests/chest_view.h"
#include "meta/home/game_menu_view.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/bot.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Cash::OwedCash;
using Pellun::Casual::Quorrel::LevelBoostersState;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using quorrel::drive::Driver;

constexpr const char* kTapToOpen = "ChestRewardView/Container/TapToOpen";
constexpr const char* kClaim = "ChestRewardView/Container/Buttons/ClaimButton";
constexpr const char* kMore = "ChestRewardView/Container/Buttons/RvButton";
constexpr std::array kKinds{LevelBoostType::Magnet, LevelBoostType::ExtendTime, LevelBoostType::Hint,
                            LevelBoostType::Freeze, LevelBoostType::Shuffle};

double Coins() { return CurrencyManager::GetCurrency(Currency::Cash); }
double Stars() { return CurrencyManager::GetCurrency(Currency::Stars); }
std::array<int, 5> Boosters() {
    std::array<int, 5> counts{};
    for (size_t k = 0; k < kKinds.size(); ++k) counts[k] = LevelBoostersState::GetLevelBoosterCount(kKinds[k], -1000);
    return counts;
}
std::array<int, 5> BoostersOf(const std::vector<ChestPage>& pages, int opened) {
    std::array<int, 5> counts{};
    for (int p = 0; p < opened; ++p)
        for (size_t k = 0; k < counts.size(); ++k) counts[k] += pages[static_cast<size_t>(p)][k];
    return counts;
}
int CoinsOf(const std::vector<ChestPage>& pages, int opened) {
    int coins = 0;
    for (int p = 0; p < opened; ++p) coins += pages[static_cast<size_t>(p)][kChestCoinEntry];
    return coins;
}
ChestRewardView* RewardScreen() { return eng::SceneManager::FindObjectOfType<ChestRewardView>(); }

// Waits until the node shows, at most `seconds`.
bool WaitFor(Driver& d, const char* name, double seconds = 5) {
    for (double end = d.Seconds() + seconds; d.Seconds() < end && !Driver::FindActive(name);) d.Wait(0.1);
    return Driver::FindActive(name) != nullptr;
}

class ChestsPlay : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    // A player on the home screen after `level` levels, with 100 coins and no boosters, the level chests before
    // this level not yet opened unless `extra` says otherwise.
    void LaunchHome(int level, play_test::SavedValues extra = {}) {
        play_test::SavedValues values{{"isAlreadyLoaded", "0"}, {"Cash", "100"}, {"CurrentLevelChestId", "0"}};
        for (LevelBoostType kind : kKinds) values["LevelBoosterCountKey" + eng::EnumName(kind)] = "0";
        for (const auto& [key, value] : extra) values[key] = value;
        play_test::LaunchPlayer(d, level, values);
        if (HasFatalFailure()) return;
        d.Wait(3);
        ASSERT_TRUE(play_test::IsOpen("GameMenu"));
    }
    // Taps a chest widget and waits for its reward screen to stand; answers the saved opening.
    ChestOpeningState OpenChest(const char* widget) {
        EXPECT_TRUE(play_test::Tap(d, std::string(widget) + "/Button", 1.2));
        EXPECT_TRUE(play_test::IsOpen("ChestRewardView"));
        std::optional<ChestOpeningState> opening = ChestDatabase::Opening();
        EXPECT_TRUE(opening.has_value());
        return opening.value_or(ChestOpeningState{});
    }
    // Taps the closed chest and waits until the page's rewards are out and the buttons up.
    void OpenPage() {
        ASSERT_TRUE(play_test::Tap(d, kTapToOpen, 0.2));
        ASSERT_TRUE(WaitFor(d, kClaim, 6));
        d.Wait(0.6);
    }
    Driver d{{}};
};

TEST_F(ChestsPlay, AFullLevelChestOpensOnceAndEachPageIsPaidOnceTheVideoPageToo) {
    LaunchHome(10);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(play_test::Shows("UNLOCK!"));
    const ChestOpeningState opening = OpenChest("LevelChest");
    ASSERT_EQ(opening.Pages.size(), 2u);
    EXPECT_EQ(opening.OpenedPages, 0);
    EXPECT_EQ(Driver::SavedValue("CurrentLevelChestId"), "1") << "paid for at the tap";
    EXPECT_TRUE(play_test::Shows("10 / 25")) << "the next level chest is already behind the screen";
    EXPECT_TRUE(play_test::Shows("TAP TO OPEN!"));

    OpenPage();
    EXPECT_EQ(Boosters(), BoostersOf(opening.Pages, 1)) << "the page's boosters are in as it opens";
    EXPECT_DOUBLE_EQ(Coins(), 100) << "the coins wait for the claim, and none leave the wallet";
    EXPECT_TRUE(play_test::Shows("1 LEFT"));

    ASSERT_TRUE(play_test::Tap(d, kMore, 0.3));
    play_test::WatchTestVideo(d, 0.2);
    ASSERT_FALSE(HasFatalFailure());
    d.Wait(4);
    EXPECT_EQ(Boosters(), BoostersOf(opening.Pages, 2));
    EXPECT_DOUBLE_EQ(Coins(), 100);
    EXPECT_FALSE(Driver::FindActive(kMore)) << "no video is left";

    ASSERT_TRUE(play_test::Tap(d, kClaim, 0.3));
    EXPECT_FALSE(ChestDatabase::Opening().has_value());
    EXPECT_DOUBLE_EQ(Coins() + OwedCash::Total(), 100 + CoinsOf(opening.Pages, 2));
    d.Wait(5);
    EXPECT_DOUBLE_EQ(Coins(), 100 + CoinsOf(opening.Pages, 2)) << "the home counter has counted them in";
    EXPECT_DOUBLE_EQ(OwedCash::Total(), 0);
    EXPECT_EQ(Boosters(), BoostersOf(opening.Pages, 2));
    EXPECT_EQ(Driver::OpenScreens(), std::vector<std::string>{"GameMenu"});
    EXPECT_TRUE(play_test::Shows("10 / 25"));
}

TEST_F(ChestsPlay, ThePlayButtonStillsWhileAFullChestWaitsAndCallsAgainOnceItIsOpened) {
    auto playButton = [] {
        eng::Node* button = Driver::FindActive("StartButton");
        return button ? button->GetComponent<eng::Animator>() : nullptr;
    };
    LaunchHome(10);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(playButton(), nullptr);
    EXPECT_TRUE(playButton()->IsInState("Inactive")) << "the full level chest calls instead";
    OpenChest("LevelChest");
    OpenPage();
    EXPECT_TRUE(playButton()->IsInState("Default")) << "the page revealed, no chest is full any more";
}

TEST_F(ChestsPlay, AStarChestTakesItsPriceOnlyWhenFullAndTheNextCostsTheNextRow) {
    LaunchHome(3, {{"Stars", "799"}});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(play_test::Shows("799 / 800"));
    ASSERT_TRUE(play_test::Tap(d, "StarChest/Button", 1));
    EXPECT_FALSE(play_test::IsOpen("ChestRewardView")) << "a chest that is not full does not open";
    EXPECT_DOUBLE_EQ(Stars(), 799);

    LaunchHome(3, {{"Stars", "850"}});
    ASSERT_FALSE(HasFatalFailure());
    const ChestOpeningState opening = OpenChest("StarChest");
    EXPECT_EQ(opening.Type, ChestType::Star);
    EXPECT_DOUBLE_EQ(Stars(), 50);
    EXPECT_EQ(Driver::SavedValue("CurrentStarChestId"), "1");
    EXPECT_TRUE(play_test::Shows("50 / 1000"));
    EXPECT_TRUE(play_test::Shows("STAR CHEST"));
    OpenPage();
    ASSERT_TRUE(play_test::Tap(d, kClaim, 5));
    EXPECT_DOUBLE_EQ(Coins(), 100 + CoinsOf(opening.Pages, 1));
    EXPECT_EQ(Boosters(), BoostersOf(opening.Pages, 1));
    EXPECT_DOUBLE_EQ(Stars(), 50);
}

// The moments between the tap on the full chest and the end of the claim at which the game is closed: after which
// step, and how long after it.
struct Moment {
    int step;  // 0: the tap on the chest, 1: the tap that opens its first page, 2: a video asked for, 3: the claim
    double after;
};

TEST_F(ChestsPlay, AGameClosedAtAnyMomentBetweenTheTapAndTheClaimsEndPaysEachGoodExactlyOnce) {
    const std::vector<Moment> moments{{0, 0},        {0, 1.0 / 60}, {0, 0.5}, {1, 0},   {1, 1.0 / 60},
                                      {1, 0.4},      {1, 1.0},      {1, 3.5}, {2, 1.0}, {3, 0},
                                      {3, 1.0 / 60}, {3, 0.5},      {3, 1.5}, {3, 3.0}};
    for (const Moment& m : moments) {
        SCOPED_TRACE(testing::Message() << "step " << m.step << " + " << m.after << " s");
        LaunchHome(10);
        ASSERT_FALSE(HasFatalFailure());
        std::string error;
        ASSERT_TRUE(d.Tap("LevelChest/Button", error)) << error;
        const std::optional<ChestOpeningState> opening = ChestDatabase::Opening();
        ASSERT_TRUE(opening.has_value()) << "saved in the frame of the tap";
        if (m.step >= 1) {
            d.Wait(1.2);
            ASSERT_TRUE(d.Tap(kTapToOpen, error)) << error;
        }
        if (m.step >= 2) {
            ASSERT_TRUE(WaitFor(d, kClaim, 6));
            d.Wait(0.6);
            ASSERT_TRUE(d.Tap(m.step == 2 ? kMore : kClaim, error)) << error;
        }
        d.Wait(m.after);
        ASSERT_TRUE(d.Relaunch(error)) << error;
        d.Wait(3);

        // Whatever is left is finished as a player would: the screen is back over the home screen.
        if (play_test::IsOpen("ChestRewardView")) {
            if (Driver::FindActive(kTapToOpen)) OpenPage();
            ASSERT_TRUE(WaitFor(d, kClaim, 6));
            d.Wait(0.6);
            ASSERT_TRUE(play_test::Tap(d, kClaim, 0.3));
        }
        d.Wait(5);
        EXPECT_FALSE(play_test::IsOpen("ChestRewardView"));
        EXPECT_FALSE(ChestDatabase::Opening().has_value());
        EXPECT_EQ(Driver::SavedValue("CurrentLevelChestId"), "1");
        EXPECT_EQ(Boosters(), BoostersOf(opening->Pages, 1));
        EXPECT_DOUBLE_EQ(Coins(), 100 + CoinsOf(opening->Pages, 1));
        EXPECT_DOUBLE_EQ(OwedCash::Total(), 0);
    }
}

TEST_F(ChestsPlay, APageOfAllSixRewardsShowsEachInASlotOfItsOwn) {
    // An opening left unclaimed, whose first page gives one of every booster and coins.
    LaunchHome(3, {{"ChestOpening", "0;0;1,1,1,1,1,50|0,0,2,0,0,20"}, {"CurrentLevelChestId", "1"}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play_test::IsOpen("ChestRewardView")) << "the opening comes back over the home screen";
    OpenPage();
    ASSERT_NE(RewardScreen(), nullptr);
    const auto& items = RewardScreen()->RewardList();
    ASSERT_EQ(items.size(), 6u);
    std::vector<int> indices;
    for (const auto& item : items) {
        ASSERT_TRUE(item);
        indices.push_back(item->Index());
        EXPECT_TRUE(item->GetNode().ActiveInHierarchy());
    }
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Boosters(), (std::array<int, 5>{1, 1, 1, 1, 1}));
    ASSERT_TRUE(play_test::Tap(d, kClaim, 5));
    EXPECT_DOUBLE_EQ(Coins(), 150);
}

TEST_F(ChestsPlay, TheFirstFullLevelChestLocksTheHomeScreenUntilAChestIsOpened) {
    LaunchHome(10, {{"ChestTutorialCompleted", "0"}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitFor(d, "ChestTutorialHand/Hand", 2)) << "the tutorial points at the level chest";
    auto* home = eng::SceneManager::FindObjectOfType<GameMenuView>();
    ASSERT_NE(home, nullptr);
    std::string error;
    EXPECT_FALSE(d.Tap("StartButton", error)) << "the play button lies under the tutorial's mask";
    EXPECT_FALSE(d.Tap("Bar/Buttons/BarLeaderboard", error)) << "the bar lies under its shade";
    d.Wait(1);
    EXPECT_TRUE(Driver::FindActive("Bar/Shade"));
    EXPECT_EQ(home->CurrentSelected(), GameMenuView::kMainPanel) << "the bar does not react";
    d.Drag({450, 500}, {60, 500}, 0.3);
    d.Wait(1);
    EXPECT_EQ(home->CurrentSelected(), GameMenuView::kMainPanel) << "a swipe does not move the strip";

    OpenChest("LevelChest");
    EXPECT_FALSE(Driver::FindActive("ChestTutorial/View"));
    EXPECT_EQ(Driver::SavedValue("ChestTutorialCompleted"), "1");
    OpenPage();
    ASSERT_TRUE(play_test::Tap(d, kClaim, 1));
    EXPECT_FALSE(Driver::FindActive("Bar/Shade"));
    ASSERT_TRUE(play_test::Tap(d, "Bar/Buttons/BarLeaderboard", 1.5));
    EXPECT_EQ(home->CurrentSelected(), 1) << "the bar works again";

    // Done for good: a later full chest shows no tutorial.
    LaunchHome(25, {{"CurrentLevelChestId", "1"}, {"ChestTutorialCompleted", "1"}});
    ASSERT_FALSE(HasFatalFailure());
    d.Wait(0.5);
    EXPECT_FALSE(Driver::FindActive("ChestTutorial/View"));
    EXPECT_TRUE(play_test::Tap(d, "StartButton", 1));
}

TEST_F(ChestsPlay, TheLevelCompleteScreenSendsThePlayerHomeToAFullChest) {
    // The win makes 25 levels: the second level chest's threshold.
    play_test::StartAtLevel(d, 24, {{"CurrentLevelChestId", "1"}});
    ASSERT_FALSE(HasFatalFailure());
    play_test::WinAndClaimStars(d);
    ASSERT_FALSE(HasFatalFailure());
    for (double end = d.Seconds() + 8; d.Seconds() < end && !Driver::FindActive("LevelComplete/HomeButton");)
        d.Wait(0.2);
    d.Wait(1.5);
    EXPECT_TRUE(play_test::Shows(TextConstants::LevelChestReady));
    EXPECT_FALSE(Driver::FindActive("LevelComplete/NextButton")) << "the way on is home";
    ASSERT_TRUE(play_test::Tap(d, "LevelComplete/HomeButton", 2));
    play_test::CloseAnyCard(d, 1);
    ASSERT_TRUE(play_test::IsOpen("GameMenu"));
    EXPECT_TRUE(play_test::Shows("UNLOCK!"));
}

// A damaged save whose counts lie beyond any the game writes, where the next step would wrap them round below
// zero: they are read at their bounds, so the level shows as the last one a player could reach and the next level
// chest stays out of reach rather than full again after every opening.
TEST_F(ChestsPlay, CountsBeyondAnyTheGameWritesAreReadAtTheirBounds) {
    using PellunKit::Database::kMaxSavedCount;
    using PellunKit::Database::kMaxSavedLevel;
    LaunchHome(10, {{"CurrentLevel", "2147483647"},
                    {"CurrentLevelChestId", "2147483647"},
                    {"LevelBoosterCountKeyHint", "2147483647"}});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(play_test::Shows(std::to_string(kMaxSavedLevel + 1)));
    eng::Node* chest = Driver::FindActive("LevelChest");
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(chest->GetComponent<ChestView>()->IsChestFull());
    LevelBoostersState::AddLevelBoosters(LevelBoostType::Hint, 2);
    EXPECT_EQ(LevelBoostersState::GetLevelBoosterCount(LevelBoostType::Hint, 0), kMaxSavedCount);
}

TEST_F(ChestsPlay, TheBotOpensTheChestItFillsAndPlaysOn) {
    // The second of the next two wins fills the first level chest (the first is a VIP level, which the level
    // counter leaves out); its tutorial is still to come. The bot goes home to it from the level-complete screen,
    // opens it and plays the third level.
    play_test::StartAtLevel(d, 9, {{"ChestTutorialCompleted", "0"}});
    ASSERT_FALSE(HasFatalFailure());
    std::ostringstream out;
    const eng::Json summary = quorrel::drive::RunBot(d, 3, out);
    EXPECT_FALSE(summary.Contains("stopped")) << out.str();
    EXPECT_EQ(summary["chests"].AsInt(), 1) << out.str();
    EXPECT_EQ(Driver::SavedValue("CurrentLevelChestId"), "1");
    EXPECT_EQ(Driver::SavedValue("ChestTutorialCompleted"), "1");
    EXPECT_FALSE(ChestDatabase::Opening().has_value()) << "the opening was claimed";
}

}  // namespace
