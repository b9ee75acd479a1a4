// The special offers in the real game: the sequence of offers on the virtual wall clock, the offer at launch at
// most once per interval, and what a granted offer gives, bought from the home screen (the launch popup or the home
// button) or from inside a level, once, also when the game is closed at any moment after the tap.
#include <gtest/gtest.h>

#include <string>

#include "economy/boosters/level_boosters_state.h"
#include "economy/cash/owed_cash.h"
#include "economy/offers/offer_interfaces.h"
#include "economy/offers/special_offer_state.h"
#include "economy/offers/special_offer_time_controller.h"
#include "economy/offers/special_offer_view.h"
#include "engine/scene/scene.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "meta/home/boosts_reward_view.h"
#include "platform/platform_services.h"
#include "platform/store/local_store.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Cash::OwedCash;
using Pellun::Casual::Market::SpecialOfferState;
using Pellun::Casual::Quorrel::LevelBoostersState;
using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using play_test::kSheetBuy;
using play_test::kSheetCancel;
using play_test::Store;
using quorrel::drive::Driver;

constexpr const char* kPopup = "SpecialOffer";
constexpr const char* kPopupBuy = "SpecialOffer/Container/BuyButton";
constexpr const char* kPopupClose = "SpecialOffer/Container/ExitButton";
constexpr const char* kHomeButton = "SpecialOfferButton/Button";

double Coins() { return CurrencyManager::GetCurrency(Currency::Cash); }
int Boosters(LevelBoostType type) { return LevelBoostersState::GetLevelBoosterCount(type, -1000); }
const std::vector<SpecialOfferItemData>& Offers() { return Configs::GameConfigs->SpecialOfferItemDatas; }

IOffer* Offer() { return EventManager::DoFireGetCurrentOfferModelEvent().Model; }
// The index of the current offer in the configuration, or -1 when none is current.
int CurrentIndex() {
    IOffer* offer = Offer();
    const SpecialOfferItemData* data = offer ? offer->iOfferItemData().OfferItemData() : nullptr;
    return data ? static_cast<int>(data - Offers().data()) : -1;
}
int SavedIndex() { return SpecialOfferState::GetSpecialOfferIndex(-2); }
bool Granted(int index) {
    return SpecialOfferState::GetSpecialOfferPurchased(eng::EnumName(Offers()[index].SpecialOfferType));
}
std::string GrantedKey(int index) {
    return SpecialOfferState::SpecialOffersPurchasedKeyPrefix + eng::EnumName(Offers()[index].SpecialOfferType);
}

// The level index of a player past the level from which the offers show.
int PastOfferLevel() { return play_test::GameSetting("SpecialOfferMinLevelToShow") + 2; }

class SpecialOffers : public ::testing::Test {
  protected:
    // A player on the home screen at level `level` (0-based) with 100 coins and 1 hint, 2 freezes and 3 shuffles,
    // whose last launch offer is long ago.
    void LaunchHome(int level, play_test::SavedValues extra = {}) {
        play_test::SavedValues values{{"isAlreadyLoaded", "0"},
                                      {"LastSpecialOfferTimePrefTime", "2020-01-01T00:00:00"},
                                      {"Cash", "100"},
                                      {"LevelBoosterCountKeyHint", "1"},
                                      {"LevelBoosterCountKeyFreeze", "2"},
                                      {"LevelBoosterCountKeyShuffle", "3"}};
        for (const auto& [key, value] : extra) values[key] = value;
        play_test::LaunchPlayer(d, level, values);
        if (HasFatalFailure()) return;
        d.Wait(3);
        ASSERT_TRUE(play_test::IsOpen("GameMenu"));
    }
    // Lets the offer's time run out on the wall clock; the next check picks the next offer.
    void RunOut() {
        IOffer* offer = Offer();
        ASSERT_NE(offer, nullptr);
        ASSERT_NE(offer->iTimer().Timer(), nullptr);
        d.Skip(offer->iTimer().Timer()->GetRemainingTime().TotalSeconds() + 1);
        d.Wait(1.1);
    }
    // Buys the offer shown on the open popup through the store's test sheet.
    void BuyOnPopup() {
        ASSERT_TRUE(play_test::IsOpen(kPopup));
        ASSERT_TRUE(play_test::Tap(d, kPopupBuy, 0.5));
        ASSERT_NE(Store().Sheet(), nullptr);
        ASSERT_TRUE(play_test::Tap(d, kSheetBuy, 0.3));
    }
    Driver d{{}};
};

TEST_F(SpecialOffers, OffersFollowEachOtherOnTheWallClockAndAGrantedOfferLeadsUp) {
    LaunchHome(4);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(Offers().size(), 3u);
    // The first start-up chose the first offer and saved it.
    EXPECT_EQ(CurrentIndex(), 0);
    EXPECT_EQ(SavedIndex(), 0);
    const auto* timer = Offer()->iTimer().Timer();
    EXPECT_NEAR(timer->GetRemainingTime().TotalSeconds(), Offers()[0].Time, 10);

    // Never granted, the offers alternate between the first two.
    for (int expected : {1, 0, 1, 0}) {
        RunOut();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(CurrentIndex(), expected);
        EXPECT_EQ(SavedIndex(), expected);
    }
    // Offer 1 granted leads to offer 2; offer 2 running out goes back to offer 1 (granted before), which leads up
    // again when it runs out.
    RunOut();
    ASSERT_EQ(CurrentIndex(), 1);
    Store().GrantLater(Offers()[1].Product.ProductId());
    d.Wait(0.5);
    EXPECT_TRUE(Granted(1));
    EXPECT_EQ(CurrentIndex(), 2);
    for (int expected : {1, 2}) {
        RunOut();
        EXPECT_EQ(CurrentIndex(), expected);
    }
    // An offer still has time one second before its end, and is replaced at its end.
    const double left = Offer()->iTimer().Timer()->GetRemainingTime().TotalSeconds();
    d.Skip(left - 1);
    d.Wait(0.5);
    EXPECT_EQ(CurrentIndex(), 2);
    d.Skip(1.5);
    d.Wait(1.1);
    EXPECT_EQ(CurrentIndex(), 1);
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(SpecialOffers, ASavedOfferBeyondTheListIsChosenAnewAndEveryStartUpAfterAllWereGrantedHasNone) {
    LaunchHome(4, {{SpecialOfferState::SpecialOfferIndexKey, "9"}});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(CurrentIndex(), 0);
    EXPECT_EQ(SavedIndex(), 0);
    EXPECT_EQ(d.Errors(), 0);

    // Every kind granted: the next rotation finds nothing left, saves -1, and start-ups after it find none either.
    play_test::SavedValues allGranted;
    for (size_t i = 0; i < Offers().size(); ++i) allGranted[GrantedKey(static_cast<int>(i))] = "1";
    LaunchHome(PastOfferLevel() + 2, allGranted);
    ASSERT_FALSE(HasFatalFailure());
    RunOut();
    EXPECT_EQ(SavedIndex(), -1);
    EXPECT_TRUE(EventManager::DoFireAreAllSpecialOffersPurchasedEvent());
    EXPECT_EQ(CurrentIndex(), -1);
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    d.Wait(3);
    EXPECT_TRUE(EventManager::DoFireAreAllSpecialOffersPurchasedEvent());
    EXPECT_FALSE(play_test::IsOpen(kPopup));
    EXPECT_EQ(Driver::FindActive(kHomeButton), nullptr);
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(SpecialOffers, GrantingTheLastOfferEndsTheOffersAndTheHomeButtonGoes) {
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;  // for the configuration
    const int last = static_cast<int>(Offers().size()) - 1;
    // Every offer below the last was granted, the last is current; the launch offer was shown a minute ago.
    play_test::SavedValues values{{SpecialOfferState::SpecialOfferIndexKey, std::to_string(last)}};
    for (int i = 1; i < last; ++i) values[GrantedKey(i)] = "1";
    LaunchHome(PastOfferLevel() + 2, values);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play_test::WaitForLaunchOffer(d, true));
    ASSERT_EQ(CurrentIndex(), last);
    ASSERT_NE(Driver::FindActive(kHomeButton), nullptr);
    ASSERT_TRUE(play_test::Tap(d, kHomeButton, 1.5));
    BuyOnPopup();
    ASSERT_FALSE(HasFatalFailure());
    d.Wait(0.05);
    // The first offer counts as granted too; the saved offer is the first, but none is current for this run.
    EXPECT_TRUE(Granted(0));
    EXPECT_TRUE(Granted(last));
    EXPECT_EQ(SavedIndex(), 0);
    EXPECT_TRUE(EventManager::DoFireAreAllSpecialOffersPurchasedEvent());
    d.Wait(0.2);
    EXPECT_EQ(Driver::FindActive(kHomeButton), nullptr);
    EXPECT_FALSE(play_test::IsOpen(kPopup));
    d.Wait(4);
    EXPECT_DOUBLE_EQ(Coins(), 100 + Offers()[last].Coins);
    // At the next start-up the first offer is current again, with the saved start time; once it runs out all are
    // found granted.
    ASSERT_TRUE(d.Relaunch(error)) << error;
    d.Wait(2);
    EXPECT_EQ(CurrentIndex(), 0);
    RunOut();
    EXPECT_EQ(SavedIndex(), -1);
    EXPECT_TRUE(EventManager::DoFireAreAllSpecialOffersPurchasedEvent());
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(SpecialOffers, TheOfferOpensAtLaunchFromItsLevelOnAtMostOncePerInterval) {
    LaunchHome(5);  // the sixth level: too early
    ASSERT_FALSE(HasFatalFailure());
    const double interval = Configs::GameConfigs->MinTimeToShowSpecialOfferOnLaunch;
    ASSERT_GT(interval, 60);
    EXPECT_FALSE(play_test::WaitForLaunchOffer(d, false));
    EXPECT_EQ(Driver::FindActive(kHomeButton), nullptr);

    LaunchHome(PastOfferLevel());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play_test::WaitForLaunchOffer(d, true));
    EXPECT_FALSE(play_test::IsOpen(kPopup));
    EXPECT_NE(Driver::FindActive(kHomeButton), nullptr);

    std::string error;
    d.Skip(interval / 2);
    ASSERT_TRUE(d.Relaunch(error)) << error;
    d.Wait(3);
    EXPECT_FALSE(play_test::WaitForLaunchOffer(d, false)) << "within the interval";

    d.Skip(interval / 2 + 1);
    ASSERT_TRUE(d.Relaunch(error)) << error;
    d.Wait(3);
    EXPECT_TRUE(play_test::WaitForLaunchOffer(d, false)) << "the interval has passed";
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(SpecialOffers, ThePopupCountsDownTruncatedAndItsCloseControlWaitsASecondAndAQuarter) {
    LaunchHome(PastOfferLevel());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play_test::WaitForLaunchOffer(d, true));
    // 59 minutes 59.5 seconds left.
    SpecialOfferState::SetStartTime(eng::Clock::UtcNow().AddSeconds(-(Offers()[0].Time - 3599.5)));
    ASSERT_TRUE(play_test::Tap(d, kHomeButton, 0.3));
    EXPECT_TRUE(play_test::Shows("59m 59s"));
    EXPECT_EQ(Driver::FindActive(kPopupClose), nullptr);
    d.Wait(0.7);
    EXPECT_EQ(Driver::FindActive(kPopupClose), nullptr);
    d.Wait(0.4);
    EXPECT_TRUE(play_test::Shows("59m 58s"));
    EXPECT_NE(Driver::FindActive(kPopupClose), nullptr);
    // What the offer gives and its price, from the store.
    EXPECT_TRUE(play_test::Shows(Store().PriceText(Offers()[0].Product.ProductId())));
    EXPECT_TRUE(play_test::Shows("x " + std::to_string(Offers()[0].Coins)));
    EXPECT_TRUE(play_test::Shows(Offers()[0].OfferHeader));
    EXPECT_EQ(d.Errors(), 0);
}

// Bought from the home screen, the boosters are given at once and the coins count up on the home screen's counter;
// the boosters fly in afterwards. Bought from inside a level, the popup pauses the level and the coins count up on
// its own counter.
TEST_F(SpecialOffers, AnOfferBoughtFromTheLaunchPopupOrTheHomeButtonGivesItsGoodsOnce) {
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;  // for the configuration
    for (bool fromButton : {false, true}) {
        SCOPED_TRACE(fromButton ? "home button" : "launch popup");
        LaunchHome(PastOfferLevel(), {{SpecialOfferState::SpecialOfferIndexKey, "0"}, {GrantedKey(0), "0"}});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(CurrentIndex(), 0);
        ASSERT_TRUE(play_test::WaitForLaunchOffer(d, fromButton));
        if (fromButton) {
            ASSERT_TRUE(play_test::Tap(d, kHomeButton, 1.5));
        }
        const int ledger = Store().GrantedCount(Offers()[0].Product.ProductId());
        const SpecialOfferItemData offer = Offers()[0];  // a copy: the configuration is read again at each launch
        auto* flyIn = eng::SceneManager::FindObjectOfType<BoostsRewardView>(true);
        ASSERT_NE(flyIn, nullptr);
        const int arrivals = flyIn->Arrivals();
        // A cancelled purchase changes nothing, and the offer can still be bought.
        ASSERT_TRUE(play_test::Tap(d, kPopupBuy, 0.5));
        ASSERT_TRUE(play_test::Tap(d, kSheetCancel, 1));
        EXPECT_EQ(Store().Sheet(), nullptr);
        EXPECT_EQ(Store().GrantedCount(offer.Product.ProductId()), ledger);
        EXPECT_DOUBLE_EQ(Coins() + OwedCash::Total(), 100);
        EXPECT_EQ(Boosters(LevelBoostType::Hint), 1);
        EXPECT_EQ(CurrentIndex(), 0);
        BuyOnPopup();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Store().GrantedCount(offer.Product.ProductId()), ledger + 1);
        int hint = 1, freeze = 2, shuffle = 3;
        for (const MarketBundleData& b : offer.BundleData) {
            if (b.Type == LevelBoostType::Hint) hint += b.Count;
            if (b.Type == LevelBoostType::Freeze) freeze += b.Count;
            if (b.Type == LevelBoostType::Shuffle) shuffle += b.Count;
        }
        EXPECT_EQ(Boosters(LevelBoostType::Hint), hint);
        EXPECT_EQ(Boosters(LevelBoostType::Freeze), freeze);
        EXPECT_EQ(Boosters(LevelBoostType::Shuffle), shuffle);
        EXPECT_DOUBLE_EQ(Coins() + OwedCash::Total(), 100 + offer.Coins);
        EXPECT_TRUE(Granted(0));
        EXPECT_EQ(CurrentIndex(), 1);
        d.Wait(0.5);
        EXPECT_FALSE(play_test::IsOpen(kPopup)) << "the popup closes once its offer is granted";
        d.Wait(5);
        EXPECT_DOUBLE_EQ(Coins(), 100 + offer.Coins);
        EXPECT_DOUBLE_EQ(OwedCash::Total(), 0);
        EXPECT_EQ(flyIn->Arrivals() - arrivals, static_cast<int>(offer.BundleData.size())) << "one icon per kind";
        EXPECT_EQ(Boosters(LevelBoostType::Hint), hint) << "the fly-in only shows what was given";
        EXPECT_EQ(d.Errors(), 0);
    }
}

// Whatever is on screen when the grant arrives, and whoever opened the popup, a grant pays its offer once: with no
// coin counter to count them up, the coins go straight to the balance. A product granted again is paid again.
TEST_F(SpecialOffers, EveryGrantPaysItsOfferOnceAlsoWithNoCoinCounterOnScreen) {
    for (bool inLevel : {false, true}) {
        SCOPED_TRACE(inLevel ? "opened in a level" : "opened on the home screen");
        if (inLevel) {
            play_test::StartAtLevel(d, PastOfferLevel(),
                                    {{"Cash", "100"},
                                     {"LevelBoosterCountKeyShuffle", "3"},
                                     {SpecialOfferState::SpecialOfferIndexKey, "0"}});
            ASSERT_FALSE(HasFatalFailure());
            EventManager::DoFireOnShowSpecialOfferInGameEvent();
            d.Wait(1.5);
        } else {
            LaunchHome(PastOfferLevel(), {{SpecialOfferState::SpecialOfferIndexKey, "0"}});
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(play_test::WaitForLaunchOffer(d, false));
        }
        ASSERT_TRUE(play_test::IsOpen(kPopup));
        const SpecialOfferItemData offer = Offers()[0];
        const std::string product = offer.Product.ProductId();
        // Every screen, with every coin counter on it, is put away before the grant arrives.
        EventManager::DoFireHideAllViewsEvent();
        d.Wait(0.5);
        const int shuffle = Boosters(LevelBoostType::Shuffle);
        int inOffer = 0;
        for (const MarketBundleData& b : offer.BundleData)
            if (b.Type == LevelBoostType::Shuffle) inOffer += b.Count;
        Store().GrantLater(product);
        d.Wait(0.5);
        EXPECT_DOUBLE_EQ(Coins() + OwedCash::Total(), 100 + offer.Coins);
        EXPECT_EQ(Boosters(LevelBoostType::Shuffle), shuffle + inOffer);
        EXPECT_EQ(CurrentIndex(), 1);
        d.Wait(5);
        EXPECT_DOUBLE_EQ(Coins(), 100 + offer.Coins);
        // The same product granted once more, now that another offer is current, was paid once more.
        Store().GrantLater(product);
        d.Wait(5);
        EXPECT_DOUBLE_EQ(Coins(), 100 + 2 * offer.Coins);
        EXPECT_EQ(Boosters(LevelBoostType::Shuffle), shuffle + 2 * inOffer);
        EXPECT_EQ(CurrentIndex(), 1) << "the current offer stays";
        EXPECT_DOUBLE_EQ(OwedCash::Total(), 0);
        EXPECT_EQ(d.Errors(), 0);
    }
}

// The popup keeps the offer it opened with: when that offer runs out while the store's sheet is up, the purchase
// still buys and gives what was shown, and the next offer stays current.
TEST_F(SpecialOffers, AnOfferThatRunsOutWhileItsPurchaseIsUnderWayStillGivesWhatWasShown) {
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;  // for the configuration
    LaunchHome(PastOfferLevel(), {{SpecialOfferState::SpecialOfferIndexKey, "0"}, {GrantedKey(0), "0"}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play_test::WaitForLaunchOffer(d, false));
    const SpecialOfferItemData offer = Offers()[0];
    auto* popup = eng::SceneManager::FindObjectOfType<Pellun::Casual::Market::SpecialOfferView>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(play_test::Tap(d, kPopupBuy, 0.5));
    ASSERT_NE(Store().Sheet(), nullptr);
    RunOut();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(CurrentIndex(), 1);
    EXPECT_EQ(popup->ShownOffer(), &Offers()[0]) << "the popup keeps its offer";
    EXPECT_TRUE(play_test::Shows(offer.OfferHeader));
    const int shuffle = Boosters(LevelBoostType::Shuffle);
    ASSERT_TRUE(play_test::Tap(d, kSheetBuy, 0.3));
    EXPECT_EQ(Store().GrantedCount(offer.Product.ProductId()), 1);
    int inOffer = 0;
    for (const MarketBundleData& b : offer.BundleData)
        if (b.Type == LevelBoostType::Shuffle) inOffer += b.Count;
    EXPECT_EQ(Boosters(LevelBoostType::Shuffle), shuffle + inOffer);
    EXPECT_DOUBLE_EQ(Coins() + OwedCash::Total(), 100 + offer.Coins);
    EXPECT_TRUE(Granted(0));
    EXPECT_EQ(CurrentIndex(), 1);
    d.Wait(0.5);
    EXPECT_FALSE(play_test::IsOpen(kPopup));
    d.Wait(5);
    EXPECT_DOUBLE_EQ(Coins(), 100 + offer.Coins);
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(SpecialOffers, AnOfferOpenedInALevelPausesItAndGivesBoostersAndCoinsThroughThePopup) {
    play_test::StartAtLevel(
        d, PastOfferLevel(),
        {{"Cash", "100"}, {SpecialOfferState::SpecialOfferIndexKey, "0"}, {"LevelBoosterCountKeyHint", "1"}});
    ASSERT_FALSE(HasFatalFailure());
    auto* clock = play_test::Game()->GetClock();
    EventManager::DoFireOnShowSpecialOfferInGameEvent();
    d.Wait(1);
    ASSERT_TRUE(play_test::IsOpen(kPopup));
    const int time = clock->RemainingTime();
    d.Wait(3);
    EXPECT_EQ(clock->RemainingTime(), time) << "the level waits under the popup";
    BuyOnPopup();
    ASSERT_FALSE(HasFatalFailure());
    int hint = 1;
    for (const MarketBundleData& b : Offers()[0].BundleData)
        if (b.Type == LevelBoostType::Hint) hint += b.Count;
    EXPECT_EQ(Boosters(LevelBoostType::Hint), hint);
    EXPECT_DOUBLE_EQ(Coins() + OwedCash::Total(), 100 + Offers()[0].Coins);
    d.Wait(1);
    EXPECT_FALSE(play_test::IsOpen(kPopup));
    d.Wait(4);
    EXPECT_DOUBLE_EQ(Coins(), 100 + Offers()[0].Coins);
    EXPECT_LT(clock->RemainingTime(), time) << "the level goes on once the popup is closed";
    EXPECT_EQ(d.Errors(), 0);
}

// Bought on the home screen or inside a level, and closed at any moment from the confirming tap until the coins have
// counted up and the boosters flown in.
TEST_F(SpecialOffers, AGameClosedAtAnyMomentAfterBuyHoldsTheOfferAndItsGoodsOrNeither) {
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;           // for the configuration
    const SpecialOfferItemData offer = Offers()[0];  // a copy: the configuration is read again at each launch
    const std::string product = offer.Product.ProductId();
    int hintInOffer = 0;
    for (const MarketBundleData& b : offer.BundleData)
        if (b.Type == LevelBoostType::Hint) hintInOffer += b.Count;
    const play_test::SavedValues saved{{"Cash", "100"},
                                       {"LevelBoosterCountKeyHint", "1"},
                                       {SpecialOfferState::SpecialOfferIndexKey, "0"},
                                       {GrantedKey(0), "0"}};
    for (bool inLevel : {false, true}) {
        for (double after : {0.0, 1.0 / 60, 5.0 / 60, 0.1, 7.0 / 60, 0.5, 1.5, 2.5, 3.5}) {
            SCOPED_TRACE(testing::Message() << (inLevel ? "in a level, " : "on the home screen, ") << after);
            if (inLevel) {
                play_test::StartAtLevel(d, PastOfferLevel(), saved);
                ASSERT_FALSE(HasFatalFailure());
                EventManager::DoFireOnShowSpecialOfferInGameEvent();
                d.Wait(1.5);
            } else {
                LaunchHome(PastOfferLevel(), saved);
                ASSERT_FALSE(HasFatalFailure());
                ASSERT_TRUE(play_test::WaitForLaunchOffer(d, false));
            }
            const int before = Store().GrantedCount(product);
            ASSERT_TRUE(play_test::Tap(d, kPopupBuy, 0.5));
            ASSERT_TRUE(d.Tap(kSheetBuy, error)) << error;
            d.Wait(after);
            ASSERT_TRUE(d.Relaunch(error)) << error;
            d.Wait(1);
            const int bought = Store().GrantedCount(product) - before;
            ASSERT_TRUE(bought == 0 || bought == 1) << bought;
            EXPECT_EQ(Granted(0), bought == 1);
            EXPECT_EQ(SavedIndex(), bought ? 1 : 0);
            EXPECT_EQ(Boosters(LevelBoostType::Hint), 1 + (bought ? hintInOffer : 0));
            EXPECT_DOUBLE_EQ(Coins() + OwedCash::Total(), bought ? 100 + offer.Coins : 100);
            d.Wait(5);
            EXPECT_DOUBLE_EQ(Coins(), bought ? 100 + offer.Coins : 100);
            EXPECT_EQ(d.Errors(), 0);
        }
    }
}

}  // namespace
