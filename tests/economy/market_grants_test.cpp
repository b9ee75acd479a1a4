// Products bought through the store's test sheet in the real game: each gives exactly what its shop item holds,
// a cancelled sheet gives nothing, and a game closed at any moment between the tap and the end of the coins'
// count-up holds both the purchase and its goods, or neither.
#include <gtest/gtest.h>

#include <string>

#include "economy/boosters/level_boosters_state.h"
#include "economy/cash/owed_cash.h"
#include "kit/data/currency_manager.h"
#include "platform/platform_services.h"
#include "platform/store/local_store.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Cash::OwedCash;
using Pellun::Casual::Quorrel::LevelBoostersState;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using play_test::kSheetBuy;
using play_test::kSheetCancel;
using play_test::Store;
using quorrel::drive::Driver;

double Coins() { return CurrencyManager::GetCurrency(Currency::Cash); }
int Boosters(LevelBoostType type) { return LevelBoostersState::GetLevelBoosterCount(type, -1000); }

class MarketGrants : public ::testing::Test {
  protected:
    // A player on the home screen with 100 coins and 1 hint, 2 freezes and 3 magnets.
    void LaunchHome() {
        play_test::LaunchPlayer(d, 12,
                                {{"isAlreadyLoaded", "0"},
                                 {"Cash", "100"},
                                 {"LevelBoosterCountKeyHint", "1"},
                                 {"LevelBoosterCountKeyFreeze", "2"},
                                 {"LevelBoosterCountKeyMagnet", "3"}});
        if (HasFatalFailure()) return;
        d.Wait(3);
        ASSERT_TRUE(play_test::IsOpen("GameMenu"));
    }
    Driver d{{}};
};

TEST_F(MarketGrants, ABundleGivesItsCoinsAndBoostersOnceAndACancelledSheetGivesNothing) {
    LaunchHome();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Store().PriceText("booster_bundle"), "$6.99");

    Store().Purchase("booster_bundle");
    d.Wait(0.5);
    ASSERT_TRUE(play_test::Tap(d, kSheetCancel, 1));
    EXPECT_EQ(Store().Sheet(), nullptr);
    EXPECT_EQ(Store().GrantedCount("booster_bundle"), 0);
    EXPECT_DOUBLE_EQ(Coins(), 100);
    EXPECT_EQ(Boosters(LevelBoostType::Hint), 1);

    Store().Purchase("booster_bundle");
    d.Wait(0.5);
    ASSERT_TRUE(play_test::Tap(d, kSheetBuy, 0.3));
    // The boosters are in at once; the coins count up on the home screen's counter, then are in the wallet.
    EXPECT_EQ(Boosters(LevelBoostType::Hint), 4);
    EXPECT_EQ(Boosters(LevelBoostType::Freeze), 5);
    EXPECT_EQ(Boosters(LevelBoostType::Magnet), 5);
    EXPECT_DOUBLE_EQ(Coins() + OwedCash::Total(), 2600);
    d.Wait(5);
    EXPECT_DOUBLE_EQ(Coins(), 2600);
    EXPECT_DOUBLE_EQ(OwedCash::Total(), 0);
    EXPECT_EQ(Store().GrantedCount("booster_bundle"), 1);
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(MarketGrants, AGameClosedAtAnyMomentAfterTheTapHoldsThePurchaseAndItsGoodsOrNeither) {
    for (double after : {0.0, 1.0 / 60, 5.0 / 60, 0.1, 7.0 / 60, 0.2, 0.5, 1.0, 1.5, 2.5}) {
        SCOPED_TRACE(after);
        LaunchHome();
        ASSERT_FALSE(HasFatalFailure());
        const int before = Store().GrantedCount("coins_medium");
        Store().Purchase("coins_medium");
        d.Wait(0.5);
        std::string error;
        ASSERT_TRUE(d.Tap(kSheetBuy, error)) << error;
        d.Wait(after);
        ASSERT_TRUE(d.Relaunch(error)) << error;

        d.Wait(1);
        const int bought = Store().GrantedCount("coins_medium") - before;
        ASSERT_TRUE(bought == 0 || bought == 1) << bought;
        EXPECT_DOUBLE_EQ(Coins() + OwedCash::Total(), bought ? 3100 : 100);
        d.Wait(5);
        EXPECT_DOUBLE_EQ(Coins(), bought ? 3100 : 100);
    }
}

TEST_F(MarketGrants, AProductTheShopDoesNotListGivesNothingAndAPurchaseUnderWayRefusesAnother) {
    LaunchHome();
    ASSERT_FALSE(HasFatalFailure());
    Store().GrantLater("no_such_product");
    d.Wait(1);
    EXPECT_DOUBLE_EQ(Coins(), 100);

    Store().Purchase("coins_small");
    Store().Purchase("coins_large");
    d.Wait(0.5);
    ASSERT_TRUE(play_test::Tap(d, kSheetBuy, 5));
    EXPECT_DOUBLE_EQ(Coins(), 1100);
    EXPECT_EQ(Store().GrantedCount("coins_large"), 0);
    EXPECT_EQ(Store().Sheet(), nullptr);
}

}  // namespace
