// The booster purchase screen over a level being played: its coin page sells a pack for coins, closing it turns to
// the video page (one booster per video within the kind's daily limit), and closing that shows the special offer.
// The in-level kinds hold the level while the screens are open; the shuffle does not.
#include <gtest/gtest.h>

#include "economy/boosters/level_boosters_state.h"
#include "engine/scene/scene.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "level_features/boosters/purchase/buy_level_booster_view.h"
#include "platform/ads/local_ads.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::LevelBoostersState;
using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::UIView::Views;
using quorrel::drive::Driver;

constexpr const char* kBuy = "BuyLevelBooster/Container/CoinGroup/BuyButton";
constexpr const char* kVideo = "BuyLevelBooster/Container/AdGroup/Active/WatchAdButton";
constexpr const char* kClose = "BuyLevelBooster/Container/ExitButton";

int Count(LevelBoostType type) { return LevelBoostersState::GetLevelBoosterCount(type, -1000); }

class BuyLevelBooster : public ::testing::Test {
  protected:
    void Open(LevelBoostType type) {
        const LevelBoostModel* model = Configs::Zandrill().GetLevelBoostModel(type);
        ASSERT_NE(model, nullptr);
        EventManager::DoFireShowViewEvent(UIViewDataModel(Views::BuyLevelBooster, model));
        d.Wait(0.6);
        ASSERT_TRUE(play_test::IsOpen("BuyLevelBooster"));
    }
    BuyLevelBoosterView* View() { return eng::SceneManager::FindObjectOfType<BuyLevelBoosterView>(); }
    Driver d{{}};
};

TEST_F(BuyLevelBooster, TheCoinPageSellsAPackAndTheVideoPageOneBoosterPerVideoWithinTheDailyLimit) {
    play_test::StartAtLevel(d, 12, {{"Cash", "100"}, {"LevelBoosterCountKeyHint", "1"}});
    ASSERT_FALSE(HasFatalFailure());
    const LevelBoostModel hint = *Configs::Zandrill().GetLevelBoostModel(LevelBoostType::Hint);
    auto* clock = play_test::Game()->GetClock();
    Open(LevelBoostType::Hint);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(play_test::Shows(std::to_string(hint.Price)));
    const int time = clock->RemainingTime();

    // Too few coins: nothing is bought, the shop opens over the page, and closing it leaves the page.
    ASSERT_TRUE(play_test::Tap(d, kBuy));
    EXPECT_TRUE(play_test::Shows("Out Of Coins"));
    EXPECT_TRUE(play_test::IsOpen("Shop"));
    EXPECT_EQ(Count(LevelBoostType::Hint), 1);
    EXPECT_DOUBLE_EQ(CurrencyManager::GetCurrency(Currency::Cash), 100);
    ASSERT_TRUE(play_test::Tap(d, "Shop/Container/ExitButton", 0.8));
    EXPECT_FALSE(play_test::IsOpen("Shop"));
    EXPECT_FALSE(View()->IsVideoPageShown());
    CurrencyManager::AddCurrency(Currency::Cash, 400);
    ASSERT_TRUE(play_test::Tap(d, kBuy));
    EXPECT_EQ(Count(LevelBoostType::Hint), 1 + hint.RewardAmountOnPurchase);
    EXPECT_DOUBLE_EQ(CurrencyManager::GetCurrency(Currency::Cash), 500 - hint.Price);
    EXPECT_EQ(clock->RemainingTime(), time) << "the level waits under the screen";

    // Closing the coin page turns to the video page.
    ASSERT_TRUE(play_test::Tap(d, kClose, 0.8));
    EXPECT_TRUE(View()->IsVideoPageShown());
    EXPECT_TRUE(play_test::Shows(std::to_string(hint.DailyLimit) + " LEFT"));
    int count = Count(LevelBoostType::Hint);
    for (int left = hint.DailyLimit - 1; left >= 0; --left) {
        d.Wait(Pellun::Platform::Local().Settings.LoadSeconds + 1.2f);  // the next video has loaded
        ASSERT_TRUE(play_test::Tap(d, kVideo, 0.3));
        play_test::WatchTestVideo(d);
        ASSERT_FALSE(HasFatalFailure());
        count += hint.RewardAmountOnAd;
        EXPECT_EQ(Count(LevelBoostType::Hint), count);
        if (left > 0) {
            EXPECT_TRUE(play_test::Shows(std::to_string(left) + " LEFT"));
        }
    }
    // The limit is used up: the greyed button counts down to the refill, and no video is offered.
    EXPECT_EQ(Driver::FindActive(kVideo), nullptr);
    EXPECT_NE(Driver::FindActive("BuyLevelBooster/Container/AdGroup/Waiting"), nullptr);
    EXPECT_TRUE(play_test::Shows("NEXT IN"));
    EXPECT_FALSE(play_test::Shows("1 LEFT")) << "the count of videos left goes with the video button";
    View()->OnWatchAdButtonClicked();
    d.Wait(1);
    EXPECT_EQ(Pellun::Platform::Local().Card(), nullptr);
    EXPECT_EQ(Count(LevelBoostType::Hint), count);

    // Closing the video page shows the special offer, and the level still waits until that closes too.
    ASSERT_TRUE(play_test::Tap(d, kClose, 0.6));
    EXPECT_FALSE(play_test::IsOpen("BuyLevelBooster"));
    EXPECT_TRUE(play_test::IsOpen("SpecialOffer"));
    d.Wait(2);
    EXPECT_EQ(clock->RemainingTime(), time);
    ASSERT_TRUE(play_test::Tap(d, "SpecialOffer/Container/ExitButton", 0.6));
    EXPECT_FALSE(play_test::IsOpen("SpecialOffer"));
    d.Wait(2.5);
    EXPECT_LT(clock->RemainingTime(), time) << "the level goes on";
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(BuyLevelBooster, TheShuffleScreenLetsTheLevelRunAndTheOfferAfterItDoesToo) {
    play_test::StartAtLevel(d, 12);
    ASSERT_FALSE(HasFatalFailure());
    auto* clock = play_test::Game()->GetClock();
    Open(LevelBoostType::Shuffle);
    ASSERT_FALSE(HasFatalFailure());
    const int time = clock->RemainingTime();
    d.Wait(2.2);
    EXPECT_LT(clock->RemainingTime(), time);
    ASSERT_TRUE(play_test::Tap(d, kClose, 0.8));
    ASSERT_TRUE(play_test::Tap(d, kClose, 0.6));
    EXPECT_TRUE(play_test::IsOpen("SpecialOffer"));
    const int later = clock->RemainingTime();
    d.Wait(2.2);
    EXPECT_LT(clock->RemainingTime(), later);
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
