// The piggy bank in the real game: won levels pay into it, its popup on the home screen, its payout on the
// level-complete screen and its slot in the shop offer its crack through the store, and every crack pays what the
// piggy held exactly once, through the counter on screen, also when the game is closed between the tap and the end
// of the count-up.
#include <gtest/gtest.h>

#include <functional>

#include <string>

#include "economy/cash/owed_cash.h"
#include "economy/piggy_bank/bank_animation_view.h"
#include "economy/piggy_bank/piggy_bank_controller.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "kit/util/value_range.h"
#include "platform/platform_services.h"
#include "platform/store/local_store.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Cash::OwedCash;
using Pellun::Casual::Market::BankAnimationState;
using Pellun::Casual::Market::BankAnimationView;
using Pellun::Casual::Market::PiggyBankController;
using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using play_test::kSheetBuy;
using play_test::kSheetCancel;
using play_test::Store;
using quorrel::drive::Driver;

constexpr const char* kPayout = "LevelComplete/Production/Bank";
constexpr const char* kPayoutBuy = "LevelComplete/Production/Bank/BuyButton";
constexpr const char* kPayoutNoThanks = "LevelComplete/Production/Bank/NoThanksButton";
constexpr const char* kPopupCrack = "Bank/Container/CrackButton";
constexpr const char* kPiggy = "piggy_bank";

double Coins() { return CurrencyManager::GetCurrency(Currency::Cash); }
double Piggy() { return CurrencyManager::GetCurrency(Currency::BankCash); }
void SetPiggy(double coins) {
    CurrencyManager::DeductCurrency(Currency::BankCash, Piggy(), false, "", 1);
    CurrencyManager::AddCurrency(Currency::BankCash, coins);
}
BankAnimationView* Payout() { return eng::SceneManager::FindObjectOfType<BankAnimationView>(true); }
bool Shown(const char* name) { return Driver::FindActive(name) != nullptr; }
// The level index from which wins pay into the piggy and the home screen shows its button.
int Unlock() { return play_test::GameSetting("BankUnlockLevel"); }

class PiggyBank : public ::testing::Test {
  protected:
    // A player at home on level index `level` with 100 coins and `piggy` coins in the piggy.
    void LaunchHome(int level, double piggy) {
        play_test::LaunchPlayer(d, level, {{"isAlreadyLoaded", "0"}, {"Cash", "100"}, {"BankCash", Num(piggy)}});
        if (HasFatalFailure()) return;
        d.Wait(3);
        ASSERT_TRUE(play_test::IsOpen("GameMenu"));
    }
    // A player on the level index of the unlock level, which pays into the piggy, who wins it and claims its
    // stars; the payout then shows.
    void WinUnlockLevel(double piggy, int offersAsked = 0) {
        play_test::StartAtLevel(d, Unlock(),
                                {{"Cash", "100"},
                                 {"BankCash", Num(piggy)},
                                 {PiggyBankController::kCrackOptionCounterKey, std::to_string(offersAsked)}});
        if (HasFatalFailure()) return;
        ASSERT_EQ(Configs::GameConfigs->PiggyMaxCashLimit, 5000);
        play_test::PickEveryToy(d);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(play_test::WaitForScreen(d, "LevelComplete"));
        d.Wait(1.6);  // the star has burst in and the buttons have grown
        ASSERT_TRUE(play_test::Tap(d, "LevelComplete/ClaimButton", 0.1));
        // The payout follows the stars; a premium-prop offer may come between them, and is declined.
        for (int i = 0; i < 120 && !Shown(kPayout); ++i) {
            if (play_test::IsOpen("PremiumPropRvOffer")) EventManager::DoFireHideViewEvent();
            d.Wait(1.0 / 30);
        }
        ASSERT_TRUE(Shown(kPayout));
    }
    static std::string Num(double v) { return std::to_string(static_cast<long long>(v)); }
    // After `setUp`, opens a crack's sheet with `openSheet`, confirms it, closes the game `after` seconds later and
    // relaunches: the piggy of `held` coins is then either cracked and its coins paid (at once or owed, then counted
    // up), or untouched with no purchase, never both or half.
    void CheckACloseHoldsTheCrackOrNeither(const std::function<void()>& setUp, const std::function<void()>& openSheet,
                                           double after, double held) {
        SCOPED_TRACE(after);
        setUp();
        if (HasFatalFailure()) return;
        const int before = Store().GrantedCount(kPiggy);
        openSheet();
        if (HasFatalFailure()) return;
        std::string error;
        ASSERT_TRUE(d.Tap(kSheetBuy, error)) << error;
        d.Wait(after);
        ASSERT_TRUE(d.Relaunch(error)) << error;
        d.Wait(1);
        const int bought = Store().GrantedCount(kPiggy) - before;
        ASSERT_TRUE(bought == 0 || bought == 1) << bought;
        EXPECT_DOUBLE_EQ(Coins() + OwedCash::Total(), bought ? 100 + held : 100);
        EXPECT_DOUBLE_EQ(Piggy(), bought ? 0 : held);
        d.Wait(5);
        EXPECT_DOUBLE_EQ(Coins(), bought ? 100 + held : 100);
    }
    Driver d{{}};
};

TEST_F(PiggyBank, AWonLevelPaysIntoThePiggyWithinTheRangeAndThePayoutSlidesAwayByItself) {
    WinUnlockLevel(100);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Payout()->State(), BankAnimationState::Fill);
    EXPECT_FALSE(Payout()->IsOfferShown());
    EXPECT_GE(Piggy(), 100 + Configs::GameConfigs->BankPayOutAmount.MinValue);
    EXPECT_LE(Piggy(), 100 + Configs::GameConfigs->BankPayOutAmount.MaxValue);
    EXPECT_EQ(Piggy(), static_cast<int>(Piggy()));
    EXPECT_DOUBLE_EQ(Coins(), 100);
    d.Wait(Configs::GameConfigs->BankDefaultScreenTime + 1.2);
    EXPECT_FALSE(Shown(kPayout));
    EXPECT_TRUE(Shown("LevelComplete/Final"));
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(PiggyBank, AWinBelowTheUnlockLevelPaysNothingIntoThePiggy) {
    play_test::StartAtLevel(d, 5, {{"BankCash", "100"}});
    ASSERT_FALSE(HasFatalFailure());
    play_test::WinAndClaimStars(d);
    ASSERT_FALSE(HasFatalFailure());
    d.Wait(2);
    EXPECT_FALSE(Shown(kPayout));
    EXPECT_DOUBLE_EQ(Piggy(), 100);
}

TEST_F(PiggyBank, AFullPiggyOffersTheCrackWhichPaysTheLimitOnceThroughThePayoutsCounter) {
    // Filled by this payout (the offer comes a second later) or full already (at once).
    for (double piggy : {4990.0, 5000.0}) {
        SCOPED_TRACE(piggy);
        const bool filledNow = piggy < 5000;
        WinUnlockLevel(piggy);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Payout()->State(), filledNow ? BankAnimationState::Full : BankAnimationState::Spill);
        EXPECT_DOUBLE_EQ(Piggy(), 5000);
        if (filledNow) {
            EXPECT_FALSE(Shown(kPayoutBuy));
        }
        d.Wait(2);
        ASSERT_TRUE(Shown(kPayoutBuy));
        EXPECT_TRUE(Shown("LevelComplete/Production/Bank/CashView"));
        ASSERT_TRUE(play_test::Tap(d, kPayoutBuy, 0.5));
        ASSERT_NE(Store().Sheet(), nullptr);
        const int bought = Store().GrantedCount(kPiggy);
        ASSERT_TRUE(play_test::Tap(d, kSheetBuy, 0.3));
        // The crack took the piggy's coins and they count up on the payout's own counter.
        EXPECT_DOUBLE_EQ(Piggy(), 0);
        EXPECT_DOUBLE_EQ(Coins(), 100);
        EXPECT_DOUBLE_EQ(OwedCash::Total(), 5000);
        EXPECT_TRUE(Payout()->IsCracking());
        EXPECT_EQ(Store().GrantedCount(kPiggy), bought + 1);
        d.Wait(5);
        EXPECT_DOUBLE_EQ(Coins(), 5100);
        EXPECT_DOUBLE_EQ(OwedCash::Total(), 0);
        EXPECT_FALSE(Shown(kPayout));
        EXPECT_TRUE(Shown("LevelComplete/Final"));
        EXPECT_EQ(PellunKit::Database::DatabaseManager::GetInt(PiggyBankController::kCrackOptionCounterKey, -1), 0);
        EXPECT_EQ(d.Errors(), 0);
    }
}

TEST_F(PiggyBank, AnotherProductsGrantDuringThePayoutGivesOnlyItsOwnGoodsAndTheOfferCanBeDeclined) {
    WinUnlockLevel(5000);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Payout()->State(), BankAnimationState::Spill);
    d.Wait(1);
    ASSERT_TRUE(Shown(kPayoutBuy));
    EXPECT_TRUE(Shown("LevelComplete/Production/Bank/CashView"));
    Store().GrantLater("coins_small");
    d.Wait(4);
    EXPECT_DOUBLE_EQ(Coins(), 1100);
    EXPECT_DOUBLE_EQ(Piggy(), 5000);
    EXPECT_FALSE(Payout()->IsCracking());
    ASSERT_TRUE(Shown(kPayout));
    ASSERT_TRUE(play_test::Tap(d, kPayoutNoThanks, 1));
    EXPECT_FALSE(Shown(kPayout));
    EXPECT_TRUE(Shown("LevelComplete/Final"));
    EXPECT_DOUBLE_EQ(Piggy(), 5000);
}

TEST_F(PiggyBank, TheCrackOfferFollowsFullPayoutsUntilItsCountIsUsedUp) {
    // With three offers allowed, the first two full payouts after a crack offer it and later ones do not.
    for (int asked : {0, 1, 2, 5}) {
        SCOPED_TRACE(asked);
        WinUnlockLevel(5000, asked);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Payout()->IsOfferShown(), asked + 1 < Configs::GameConfigs->ShowFullBankCount);
        EXPECT_EQ(PellunKit::Database::DatabaseManager::GetInt(PiggyBankController::kCrackOptionCounterKey, -1),
                  asked + 1);
        if (!Payout()->IsOfferShown()) {
            // Without the offer the full tag shows and the pig slides away by itself.
            EXPECT_TRUE(Shown("LevelComplete/Production/Bank/FullTag"));
            d.Wait(Configs::GameConfigs->BankDefaultScreenTime + 1.2);
            EXPECT_FALSE(Shown(kPayout));
        }
    }
}

TEST_F(PiggyBank, AGameClosedBetweenThePayoutsBuyAndTheEndOfItsCountUpHoldsTheCrackAndItsCoinsOrNeither) {
    for (double after : {0.0, 5.0 / 60, 0.1, 7.0 / 60, 0.3, 1.0, 2.0, 3.0})
        CheckACloseHoldsTheCrackOrNeither(
            [this] {
                WinUnlockLevel(4990);
                d.Wait(2);
            },
            [this] { ASSERT_TRUE(play_test::Tap(d, kPayoutBuy, 0.5)); }, after, 5000);
}

TEST_F(PiggyBank, ThePopupCracksThePiggyThroughTheHomeCounterOnceAndACancelledSheetChangesNothing) {
    LaunchHome(Unlock() + 2, 3000);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Shown("MainMenu/Top/BankButton/Coins"));
    ASSERT_TRUE(play_test::Tap(d, "MainMenu/Top/BankButton", 0.6));
    ASSERT_TRUE(play_test::IsOpen("Bank"));
    EXPECT_TRUE(play_test::Shows("3000"));
    EXPECT_TRUE(play_test::Shows(Store().PriceText(kPiggy)));

    ASSERT_TRUE(play_test::Tap(d, kPopupCrack, 0.5));
    ASSERT_TRUE(play_test::Tap(d, kSheetCancel, 0.5));
    EXPECT_DOUBLE_EQ(Piggy(), 3000);
    EXPECT_DOUBLE_EQ(Coins(), 100);
    EXPECT_TRUE(play_test::IsOpen("Bank"));
    // The cancelled sheet leaves no purchase marked as the popup's.
    EXPECT_FALSE(EventManager::DoFireIsPiggyPurchasedFromMenuEvent());

    ASSERT_TRUE(play_test::Tap(d, kPopupCrack, 0.5));
    ASSERT_TRUE(play_test::Tap(d, kSheetBuy, 0.15));
    EXPECT_DOUBLE_EQ(Piggy(), 0);
    EXPECT_DOUBLE_EQ(Coins(), 100);
    EXPECT_DOUBLE_EQ(OwedCash::Total(), 3000);
    d.Wait(0.6);
    EXPECT_FALSE(play_test::IsOpen("Bank"));  // it closes on its own after the crack
    d.Wait(4);
    EXPECT_DOUBLE_EQ(Coins(), 3100);
    EXPECT_DOUBLE_EQ(OwedCash::Total(), 0);
    EXPECT_FALSE(Shown("MainMenu/Top/BankButton/Coins"));
    EXPECT_EQ(Store().GrantedCount(kPiggy), 1);
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(PiggyBank, AGameClosedBetweenThePopupsBuyAndTheEndOfItsCountUpHoldsTheCrackAndItsCoinsOrNeither) {
    for (double after : {0.0, 5.0 / 60, 0.1, 7.0 / 60, 0.5, 1.5, 2.5})
        CheckACloseHoldsTheCrackOrNeither([this] { LaunchHome(Unlock() + 2, 3000); },
                                          [this] {
                                              ASSERT_TRUE(play_test::Tap(d, "MainMenu/Top/BankButton", 0.6));
                                              ASSERT_TRUE(play_test::Tap(d, kPopupCrack, 0.5));
                                          },
                                          after, 3000);
}

TEST_F(PiggyBank, TheShopsPiggySlotPaysWhatThePiggyHeldOnceOnTheShopsCounterAlsoWhenTheGameCloses) {
    // A full piggy sells itself in the shop. The popup's sheet is opened and cancelled first, which must not send
    // the shop's crack to the home screen's counter. A negative time plays on; the others close the game that long
    // after BUY.
    const std::string slot = "Market/Body/List/Content/PiggyBank";
    for (double after : {-1.0, 0.0, 5.0 / 60, 0.1, 0.5, 1.5, 2.5}) {
        SCOPED_TRACE(after);
        LaunchHome(Unlock() + 2, 5000);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(play_test::Tap(d, "MainMenu/Top/BankButton", 0.6));
        ASSERT_TRUE(play_test::Tap(d, kPopupCrack, 0.5));
        ASSERT_TRUE(play_test::Tap(d, kSheetCancel, 0.5));
        ASSERT_TRUE(play_test::Tap(d, "Bank/Container/ExitButton", 0.6));
        ASSERT_TRUE(play_test::Tap(d, "BarShop", 1.2));
        ASSERT_TRUE(Shown(slot.c_str()));
        EXPECT_TRUE(play_test::Shows("x5000"));
        const int before = Store().GrantedCount(kPiggy);
        ASSERT_TRUE(play_test::Tap(d, slot + "/Buy", 0.5));
        std::string error;
        ASSERT_TRUE(d.Tap(kSheetBuy, error)) << error;
        if (after < 0) {
            d.Wait(1.6);  // part-way through the count-up on the shop's own counter
            EXPECT_DOUBLE_EQ(Piggy(), 0);
            const auto* count = Driver::FindActive("Market/CashView/Plate/Count");
            ASSERT_NE(count, nullptr);
            const double shown = std::stod(count->GetComponent<eng::Text>()->text);
            EXPECT_GT(shown, 100);
            EXPECT_LT(shown, 5100);
            d.Wait(4);
            EXPECT_DOUBLE_EQ(Coins(), 5100);
            EXPECT_DOUBLE_EQ(OwedCash::Total(), 0);
            EXPECT_EQ(Store().GrantedCount(kPiggy), before + 1);
            // The cracked piggy gives its place back to the mini tray.
            EXPECT_FALSE(Shown(slot.c_str()));
            EXPECT_TRUE(Shown("Market/Body/List/Content/MiniTray"));
            EXPECT_EQ(d.Errors(), 0);
            continue;
        }
        d.Wait(after);
        ASSERT_TRUE(d.Relaunch(error)) << error;
        d.Wait(1);
        const int bought = Store().GrantedCount(kPiggy) - before;
        ASSERT_TRUE(bought == 0 || bought == 1) << bought;
        EXPECT_DOUBLE_EQ(Coins() + OwedCash::Total(), bought ? 5100 : 100);
        EXPECT_DOUBLE_EQ(Piggy(), bought ? 0 : 5000);
        d.Wait(5);
        EXPECT_DOUBLE_EQ(Coins(), bought ? 5100 : 100);
    }
}

TEST_F(PiggyBank, ACrackNotAskedOnAPiggyScreenPaysOnceWhateverIsOnScreenAndLeavesCoinsAboveTheLimit) {
    // A piggy that holds more than the limit (left from a larger one) gives the limit and keeps the rest, in a
    // level (no counter: at once) and at home (the home counter counts it up).
    for (bool home : {false, true}) {
        SCOPED_TRACE(home);
        if (home)
            LaunchHome(Unlock() + 2, 7000);
        else
            play_test::StartAtLevel(d, Unlock() + 2, {{"Cash", "100"}, {"BankCash", "7000"}});
        ASSERT_FALSE(HasFatalFailure());
        // The popup's sheet was opened and cancelled first, which must not change how this crack pays.
        if (home) {
            ASSERT_TRUE(play_test::Tap(d, "MainMenu/Top/BankButton", 0.6));
            ASSERT_TRUE(play_test::Tap(d, kPopupCrack, 0.5));
            ASSERT_TRUE(play_test::Tap(d, kSheetCancel, 0.5));
        }
        Store().GrantLater(kPiggy);
        d.Wait(0.2);
        EXPECT_DOUBLE_EQ(Piggy(), 2000);
        EXPECT_DOUBLE_EQ(Coins() + OwedCash::Total(), 5100);
        d.Wait(5);
        EXPECT_DOUBLE_EQ(Coins(), 5100);
        EXPECT_DOUBLE_EQ(OwedCash::Total(), 0);
    }
}

TEST_F(PiggyBank, TheRulesOfPayoutsQueriesAndTheBarsFollowTheConfiguration) {
    LaunchHome(Unlock() + 2, 0);
    ASSERT_FALSE(HasFatalFailure());
    struct Payout {
        double piggy;
        float random;
        BankAnimationState state;
        double after;
    };
    for (Payout p :
         {Payout{950, 80, BankAnimationState::Full, 1000}, Payout{950, 120, BankAnimationState::Full, 1000},
          Payout{1000, 99, BankAnimationState::Spill, 1000}, Payout{1200, 99, BankAnimationState::Spill, 1200},
          Payout{100, 99.97f, BankAnimationState::Fill, 199}, Payout{0, 50, BankAnimationState::Fill, 50},
          Payout{901, 99, BankAnimationState::Full, 1000}}) {
        SCOPED_TRACE(p.piggy);
        SetPiggy(p.piggy);
        EXPECT_EQ(BankAnimationView::AddCurrencyInPiggyBank(1000, p.random), p.state);
        EXPECT_DOUBLE_EQ(Piggy(), p.after);
    }
    // A range of one value always pays it.
    Configs::GameConfigs->BankPayOutAmount = ValueRange(50, 50);
    SetPiggy(0);
    for (int i = 0; i < 5; ++i) BankAnimationView::AddCurrencyInPiggyBank(1000);
    EXPECT_DOUBLE_EQ(Piggy(), 250);

    EXPECT_FLOAT_EQ(BankAnimationView::FillWidth(0, 1000, 700), 50);
    EXPECT_FLOAT_EQ(BankAnimationView::FillWidth(500, 1000, 700), 400);
    EXPECT_FLOAT_EQ(BankAnimationView::FillWidth(1000, 1000, 700), 700);
    EXPECT_FLOAT_EQ(BankAnimationView::FillWidth(0, 1000, 30), 30);

    Configs::GameConfigs->MinimumCashRequired = 500;
    Configs::GameConfigs->PiggyMaxCashLimit = 2000;
    SetPiggy(499);
    EXPECT_FALSE(EventManager::DoFireCanCrackPiggyBankEvent());
    SetPiggy(500);
    EXPECT_TRUE(EventManager::DoFireCanCrackPiggyBankEvent());
    EXPECT_FALSE(EventManager::DoFireIsPiggyBankFullEvent());
    SetPiggy(2000);
    EXPECT_TRUE(EventManager::DoFireIsPiggyBankFullEvent());
    EXPECT_TRUE(EventManager::DoFireIsMiniPiggyPurchasedEvent());
    EXPECT_EQ(EventManager::DoFireGetMinCoinsToCrackPiggyEvent(), 500);
    EXPECT_EQ(EventManager::DoFireGetMaxPiggyLimitEvent(), 2000);

    // The popup: the minimum's marker a quarter along the bar, the fill three quarters for 1500 of 2000.
    SetPiggy(1500);
    EXPECT_FLOAT_EQ(EventManager::DoFireGetPiggyBankProgressEvent(), 0.75f);
    ASSERT_TRUE(play_test::Tap(d, "MainMenu/Top/BankButton", 0.6));
    ASSERT_TRUE(play_test::IsOpen("Bank"));
    EXPECT_FLOAT_EQ(Driver::FindActive("Bank/Container/Bar/Tags/Min")->Rect().anchoredPosition.x, -160);
    EXPECT_FLOAT_EQ(Driver::FindActive("Bank/Container/Bar/Marker")->Rect().anchoredPosition.x, 160);
    EXPECT_FLOAT_EQ(Driver::FindActive("Bank/Container/Bar/Fill")->GetComponent<eng::Image>()->fillAmount, 0.75f);
    EXPECT_TRUE(play_test::Shows("500"));
    EXPECT_TRUE(play_test::Shows("2000"));
    EXPECT_TRUE(Shown(kPopupCrack));
    // Below the minimum there is nothing to offer.
    ASSERT_TRUE(play_test::Tap(d, "Bank/Container/ExitButton", 0.6));
    EXPECT_FALSE(play_test::IsOpen("Bank"));
    SetPiggy(300);
    ASSERT_TRUE(play_test::Tap(d, "MainMenu/Top/BankButton", 0.6));
    EXPECT_FALSE(Shown(kPopupCrack));
}

TEST_F(PiggyBank, TheHomeButtonShowsFromTheUnlockLevelAndCallsOutOnceThePiggyMayBeCracked) {
    struct Case {
        int level;
        double piggy;
        bool button, coins;
    };
    for (Case c : {Case{Unlock() - 2, 3000, false, false}, Case{Unlock() - 1, 100, true, false},
                   Case{Unlock() - 1, 3000, true, true}}) {
        SCOPED_TRACE(c.level);
        LaunchHome(c.level, c.piggy);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Shown("MainMenu/Top/BankButton"), c.button);
        EXPECT_EQ(Shown("MainMenu/Top/BankButton/Coins"), c.coins);
        if (c.coins) {
            EXPECT_TRUE(play_test::Shows("3000"));
        }
    }
}

}  // namespace
