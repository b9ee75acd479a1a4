// The shop in the real game, through taps: the home screen's shop panel and the shop popup. Every product bought
// through the store's test sheet gives exactly what its shop item holds, counted up on the shop's own counter; a
// cancelled sheet changes nothing; the timed and the video free coins; the permanent goods one at a time in
// their order; the expansion; the popup over a level, paused while it is open; and a game closed at any moment
// between BUY and the end of the count-up.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/zandrill/zandrill_controller.h"
#include "economy/boosters/level_boosters_state.h"
#include "economy/cash/owed_cash.h"
#include "economy/market/free_coins_in_app_item_view.h"
#include "economy/offers/offer_interfaces.h"
#include "economy/offers/special_offer_state.h"
#include "economy/offers/special_offer_time_controller.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "kit/util/resources_asset.h"
#include "kit/util/utility.h"
#include "match/core/match_interfaces.h"
#include "meta/home/game_menu_view.h"
#include "platform/platform_services.h"
#include "platform/store/local_store.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Cash::OwedCash;
using Pellun::Casual::Market::FreeCoinsInAppItemView;
using Pellun::Casual::Quorrel::LevelBoostersState;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using play_test::kSheetBuy;
using play_test::kSheetCancel;
using play_test::Store;
using quorrel::drive::Driver;

const std::string kPanel = "Market/Body/List/Content/";
const std::string kPopup = "Shop/Container/Body/List/Content/";
constexpr LevelBoostType kKinds[] = {LevelBoostType::Magnet, LevelBoostType::ExtendTime, LevelBoostType::Hint,
                                     LevelBoostType::Freeze, LevelBoostType::Shuffle};

double Coins() { return CurrencyManager::GetCurrency(Currency::Cash); }
int Boosters(LevelBoostType type) { return LevelBoostersState::GetLevelBoosterCount(type, -1000); }
bool Active(const std::string& path) { return Driver::FindActive(path) != nullptr; }
std::string TextOf(const std::string& path) {
    eng::Node* node = Driver::FindActive(path);
    auto* text = node ? node->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : "<none>";
}
double NumberOf(const std::string& path) { return std::stod(TextOf(path)); }

// The shop's record of `productId`, as the configuration holds it.
const MarketItemData& Record(const std::string& productId) {
    for (const auto& item : PellunKit::Configurations::Configs::GameConfigs->MarketItemsData)
        if (item && item->Product.ProductId() == productId) return dynamic_cast<const MarketItemData&>(*item);
    throw std::runtime_error("no shop item " + productId);
}

// Saved values of a player who has bought every special offer: the shop's special slot gives way to its
// replacement, the booster pack.
play_test::SavedValues OffersAllBought() {
    using Pellun::Casual::Market::SpecialOfferState;
    play_test::SavedValues values{{SpecialOfferState::SpecialOfferIndexKey, "-1"}};
    for (int i = 0; i <= static_cast<int>(SpecialOfferType::GiantOffer); ++i)
        values[SpecialOfferState::SpecialOffersPurchasedKeyPrefix +
               std::string(eng::EnumName(static_cast<SpecialOfferType>(i)))] = "1";
    return values;
}

class ShopPlay : public ::testing::Test {
  protected:
    // A player on level 13 on the home screen with 100 coins and one booster of each kind, whose special offer
    // has just been shown at launch (so that it does not open over the shop).
    void LaunchHome(const play_test::SavedValues& extra = {}) {
        play_test::SavedValues values{
            {"isAlreadyLoaded", "0"}, {"Cash", "100"}, {"LastSpecialOfferTimePrefTime", "2099-01-01T00:00:00"}};
        for (LevelBoostType kind : kKinds) values[std::string("LevelBoosterCountKey") + eng::EnumName(kind)] = "1";
        for (const auto& [k, v] : extra) values[k] = v;
        play_test::LaunchPlayer(d, 12, values);
        if (HasFatalFailure()) return;
        d.Wait(3);
        ASSERT_TRUE(play_test::IsOpen("GameMenu"));
    }
    void OpenPanel() {
        ASSERT_TRUE(Tap("BarShop", 1.2));
        ASSERT_TRUE(Active("Market"));
    }
    ::testing::AssertionResult Tap(const std::string& name, double wait = 0.6) { return play_test::Tap(d, name, wait); }

    // Buys the product of the card at `card` through the test sheet and checks that exactly the record's goods
    // arrive: boosters at once, coins counted up on `counter` and then in the wallet.
    void BuyAndCheck(const std::string& card, const std::string& productId, const std::string& counter) {
        SCOPED_TRACE(productId);
        const MarketItemData& record = Record(productId);
        const double coins = Coins();
        std::map<LevelBoostType, int> boosters;
        for (LevelBoostType kind : kKinds) boosters[kind] = Boosters(kind);
        const int granted = Store().GrantedCount(productId);
        EXPECT_EQ(TextOf(card + "/Buy/Face/Label"), Store().PriceText(productId));
        ASSERT_TRUE(Tap(card + "/Buy", 0.5));
        ASSERT_NE(Store().Sheet(), nullptr);
        ASSERT_TRUE(Tap(kSheetBuy, 0.3));
        for (LevelBoostType kind : kKinds) {
            int added = 0;
            for (const MarketBundleData& b : record.BundleData) added += b.Type == kind ? b.Count : 0;
            EXPECT_EQ(Boosters(kind), boosters[kind] + added) << eng::EnumName(kind);
        }
        EXPECT_DOUBLE_EQ(Coins() + OwedCash::Total(), coins + record.Coins);
        if (record.Coins > 0) {
            d.Wait(1.6);  // part-way through the count-up on the shop's counter
            const double shown = NumberOf(counter + "/Plate/Count");
            EXPECT_GT(shown, coins);
            EXPECT_LT(shown, coins + record.Coins);
            EXPECT_DOUBLE_EQ(Coins(), coins);
        }
        d.Wait(3);
        EXPECT_DOUBLE_EQ(Coins(), coins + record.Coins);
        EXPECT_DOUBLE_EQ(OwedCash::Total(), 0);
        EXPECT_DOUBLE_EQ(NumberOf(counter + "/Plate/Count"), coins + record.Coins);
        EXPECT_EQ(Store().GrantedCount(productId), granted + 1);
    }
    Driver d{{}};
};

TEST_F(ShopPlay, EveryPackAndBundleGivesExactlyItsGoodsOnTheShopsCounterAndACancelledSheetNothing) {
    LaunchHome(OffersAllBought());
    ASSERT_FALSE(HasFatalFailure());
    OpenPanel();
    ASSERT_FALSE(HasFatalFailure());
    const std::string counter = "Market/CashView";

    ASSERT_TRUE(Tap(kPanel + "CoinsRow/CoinsLarge/Buy", 0.5));
    ASSERT_TRUE(Tap(kSheetCancel, 1));
    EXPECT_EQ(Store().Sheet(), nullptr);
    EXPECT_EQ(Store().GrantedCount("coins_large"), 0);
    EXPECT_DOUBLE_EQ(Coins(), 100);
    EXPECT_DOUBLE_EQ(OwedCash::Total(), 0);
    for (LevelBoostType kind : kKinds) EXPECT_EQ(Boosters(kind), 1);

    BuyAndCheck(kPanel + "CoinsRow/CoinsSmall", "coins_small", counter);
    BuyAndCheck(kPanel + "CoinsRow/CoinsMedium", "coins_medium", counter);
    BuyAndCheck(kPanel + "CoinsRow/CoinsLarge", "coins_large", counter);
    // With no special offer to show, its place sells the booster pack.
    BuyAndCheck(kPanel + "SpecialReplacement", "booster_pack", counter);
    ASSERT_TRUE(Tap(kPanel + "MoreOffers", 0.8));
    BuyAndCheck(kPanel + "ExtraBundle", "booster_bundle", counter);
    d.Drag({270, 700}, {270, 250}, 0.4);  // the last offer lies below the fold
    d.Wait(1);
    BuyAndCheck(kPanel + "ExtraCoins", "coins_huge", counter);
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(ShopPlay, ThePermanentGoodsAreOfferedOneAtATimeAndAFullPiggyTakesTheFirstPlace) {
    LaunchHome();
    ASSERT_FALSE(HasFatalFailure());
    OpenPanel();
    ASSERT_FALSE(HasFatalFailure());
    const std::string counter = "Market/CashView";
    auto shown = [&] {
        std::string s;
        for (const char* slot : {"PiggyBank", "MiniTray", "PowerBall", "NoAds", "PermanentReplacement"})
            if (Active(kPanel + slot)) s += std::string(s.empty() ? "" : " ") + slot;
        return s;
    };
    EXPECT_EQ(shown(), "MiniTray");
    EXPECT_EQ(TextOf(kPanel + "MiniTray/Amount"), "MINI TRAY");
    BuyAndCheck(kPanel + "MiniTray", "mini_tray", counter);
    EXPECT_TRUE(EventManager::DoFireIsPermanentMiniTrayPurchasedEvent());
    EXPECT_EQ(shown(), "PowerBall");
    EXPECT_EQ(TextOf(kPanel + "PowerBall/Amount"), "POWER BALL");
    BuyAndCheck(kPanel + "PowerBall", "power_ball", counter);
    EXPECT_TRUE(EventManager::DoFireIsPowerBallPurchasedEvent());
    EXPECT_EQ(shown(), "NoAds");
    EXPECT_EQ(TextOf(kPanel + "NoAds/Amount"), "REMOVE ADS");
    BuyAndCheck(kPanel + "NoAds", "remove_ads", counter);
    EXPECT_TRUE(EventManager::DoFireIsRemoveAdsPurchasedEvent());
    EXPECT_EQ(shown(), "PermanentReplacement");
    BuyAndCheck(kPanel + "PermanentReplacement", "booster_chest", counter);

    // Owned goods stay owned: the next launch's shop offers the replacement straight away.
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    d.Wait(3);
    OpenPanel();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(shown(), "PermanentReplacement");

    // A full piggy takes the first permanent place while the shop is collapsed; expanded, the rest follow.
    const double full = EventManager::DoFireGetMaxPiggyLimitEvent();
    ASSERT_GT(full, 0);
    CurrencyManager::AddCurrency(Currency::BankCash, full);
    ASSERT_TRUE(EventManager::DoFireIsPiggyBankFullEvent());
    EventManager::DoFireShowViewEvent(UIViewDataModel(PellunKit::UIView::Views::Shop));
    d.Wait(0.6);
    auto popupShown = [&] {
        std::string s;
        for (const char* slot : {"PiggyBank", "MiniTray", "PowerBall", "NoAds", "PermanentReplacement"})
            if (Active(kPopup + slot)) s += std::string(s.empty() ? "" : " ") + slot;
        return s;
    };
    EXPECT_EQ(popupShown(), "PiggyBank");
    EXPECT_EQ(TextOf(kPopup + "PiggyBank/Amount"), "x" + std::to_string(static_cast<int>(full)));
    EXPECT_EQ(TextOf(kPopup + "PiggyBank/Buy/Face/Label"), Store().PriceText("piggy_bank"));
    ASSERT_TRUE(Tap(kPopup + "MoreOffers", 0.8));
    EXPECT_EQ(popupShown(), "PiggyBank PermanentReplacement");
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(ShopPlay, TheTimedFreeCoinsPayOncePerIntervalAndCountDownInWholeSeconds) {
    LaunchHome();
    ASSERT_FALSE(HasFatalFailure());
    OpenPanel();
    ASSERT_FALSE(HasFatalFailure());
    const std::string card = kPanel + "FreeRow/FreeCoins";
    const int coins = Record("free_coins").Coins;
    const int interval = PellunKit::Configurations::Configs::GameConfigs->MarketFreeCoinsRewardTime;
    auto* button = Driver::FindActive(card + "/Buy")->GetComponent<eng::Button>();
    EXPECT_EQ(TextOf(card + "/Buy/Face/Label"), "Free");
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(TextOf(card + "/Amount"), "x " + std::to_string(coins));

    ASSERT_TRUE(Tap(card + "/Buy", 1.6));
    EXPECT_FALSE(button->interactable);
    EXPECT_GT(NumberOf("Market/CashView/Plate/Count"), 100);  // counting up on the shop's counter
    d.Wait(3);
    EXPECT_DOUBLE_EQ(Coins(), 100 + coins);
    EXPECT_EQ(TextOf(card + "/Buy/Face/Label"), FreeCoinsInAppItemView::RemainingText(interval - 4.6f));
    ASSERT_TRUE(Tap(card + "/Buy", 3));  // waiting: nothing
    EXPECT_DOUBLE_EQ(Coins(), 100 + coins);

    // The claim is saved: the next launch still waits, and pays again once the interval has passed.
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    d.Wait(3);
    OpenPanel();
    ASSERT_FALSE(HasFatalFailure());
    button = Driver::FindActive(card + "/Buy")->GetComponent<eng::Button>();
    EXPECT_FALSE(button->interactable);
    EXPECT_NE(TextOf(card + "/Buy/Face/Label"), "Free");
    d.Skip(interval);
    d.Wait(0.2);
    EXPECT_EQ(TextOf(card + "/Buy/Face/Label"), "Free");
    EXPECT_TRUE(button->interactable);
    ASSERT_TRUE(Tap(card + "/Buy", 4));
    EXPECT_DOUBLE_EQ(Coins(), 100 + 2 * coins);
    EXPECT_EQ(d.Errors(), 0);
}

TEST(FreeCoinsCountdown, ShowsWholeHoursMinutesAndSecondsCutDownNeverSixtySeconds) {
    const std::pair<float, const char*> cases[] = {
        {3725.2f, "01h 02m 05s"},  {90.6f, "00h 01m 30s"}, {59.7f, "00h 00m 59s"}, {3599.99f, "00h 59m 59s"},
        {14400.0f, "04h 00m 00s"}, {0.4f, "00h 00m 00s"},  {-3.0f, "00h 00m 00s"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FreeCoinsInAppItemView::RemainingText(seconds), text) << seconds;
}

TEST_F(ShopPlay, TheVideoCoinsPayForEachVideoWatchedToItsEnd) {
    LaunchHome();
    ASSERT_FALSE(HasFatalFailure());
    OpenPanel();
    ASSERT_FALSE(HasFatalFailure());
    const std::string card = kPanel + "FreeRow/VideoCoins";
    const int coins = Record("video_coins").Coins;
    EXPECT_EQ(TextOf(card + "/Buy/Face/Label"), "Watch Ad");
    for (int i = 1; i <= 2; ++i) {
        ASSERT_TRUE(Tap(card + "/Buy", 0.3));
        play_test::WatchTestVideo(d, 4);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_DOUBLE_EQ(Coins(), 100 + i * coins);
    }
    // A video left before its end gives nothing.
    ASSERT_TRUE(Tap(card + "/Buy", 0.3));
    for (int i = 0; i < 20 && !Pellun::Platform::Local().Card(); ++i) d.Wait(0.25);
    ASSERT_NE(Pellun::Platform::Local().Card(), nullptr);
    Pellun::Platform::Local().Card()->LeaveButton->Click();
    d.Wait(4);
    EXPECT_DOUBLE_EQ(Coins(), 100 + 2 * coins);
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(ShopPlay, MoreOffersExpandsAScrollingListAndLeavingThePanelFoldsItAway) {
    LaunchHome();
    ASSERT_FALSE(HasFatalFailure());
    OpenPanel();
    ASSERT_FALSE(HasFatalFailure());
    auto* list = Driver::FindActive("Market/Body/List")->GetComponent<eng::ScrollRect>();
    const auto top = d.ScreenPointOf(*Driver::FindActive(kPanel + "FreeRow"));
    ASSERT_TRUE(top);
    EXPECT_FALSE(list->Enabled());
    EXPECT_FALSE(Active(kPanel + "ExtraBundle"));
    ASSERT_TRUE(Tap(kPanel + "MoreOffers", 0.8));
    EXPECT_TRUE(Active(kPanel + "ExtraBundle"));
    EXPECT_TRUE(Active(kPanel + "ExtraCoins"));
    EXPECT_FALSE(Active(kPanel + "MoreOffers"));
    EXPECT_TRUE(list->Enabled());
    EXPECT_TRUE(list->vertical);
    // The list scrolls up to its last offer.
    d.Drag({270, 700}, {270, 250}, 0.4);
    d.Wait(1);
    EXPECT_LT(list->NormalizedPosition().y, 0.9f);
    auto bottom = d.ScreenPointOf(*Driver::FindActive(kPanel + "ExtraCoins/Buy"));
    ASSERT_TRUE(bottom);
    EXPECT_LT(bottom->y, 860);  // above the home bar

    ASSERT_TRUE(Tap("BarHome", 1.2));
    EXPECT_FALSE(Active(kPanel + "ExtraBundle"));
    EXPECT_TRUE(Active(kPanel + "MoreOffers"));
    EXPECT_FALSE(list->Enabled());
    ASSERT_TRUE(Tap("BarShop", 1.2));
    const auto again = d.ScreenPointOf(*Driver::FindActive(kPanel + "FreeRow"));
    ASSERT_TRUE(again);
    EXPECT_NEAR(again->y, top->y, 1) << "back at the top";
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(ShopPlay, ThePopupOverALevelPausesItWhileOpenAndItsPurchasesPayOnItsCounter) {
    play_test::StartAtLevel(d, 12, {{"Cash", "0"}, {"LevelBoosterCountKeyHint", "0"}});
    ASSERT_FALSE(HasFatalFailure());
    auto* game = play_test::Game();
    ASSERT_TRUE(game->GetClock()->IsClockRunning());
    // Short of coins for a hint: the shop opens over the level, which waits.
    ASSERT_TRUE(Tap("HintButton", 1));
    ASSERT_TRUE(play_test::IsOpen("Shop"));
    EXPECT_FALSE(game->GetClock()->IsClockRunning());
    BuyAndCheck(kPopup + "CoinsRow/CoinsSmall", "coins_small", "Shop/Container/CashView");
    EXPECT_FALSE(game->GetClock()->IsClockRunning());
    ASSERT_TRUE(Tap("Shop/Container/ExitButton", 1));
    EXPECT_FALSE(play_test::IsOpen("Shop"));
    EXPECT_TRUE(game->GetClock()->IsClockRunning());
    // Now the hint is bought with the coins.
    ASSERT_TRUE(Tap("HintButton", 1));
    EXPECT_FALSE(play_test::IsOpen("Shop"));
    EXPECT_LT(Coins(), Record("coins_small").Coins);
    EXPECT_EQ(d.Errors(), 0);
}

// Stands in for the level-end flow that the revive screens are opened with; the test revives nothing.
struct NoRevive : Pellun::Casual::Quorrel::IClockExtraTimeHandler {
    void GiveExtraTime(bool, bool) override {}
};

TEST_F(ShopPlay, ARevivePaidShortOfCoinsOpensThePopupWhosePurchasesCountUpOnItsOwnCounter) {
    LaunchHome({{"Cash", "0"}});
    ASSERT_FALSE(HasFatalFailure());
    NoRevive flow;
    EventManager::DoFireShowViewEvent(UIViewDataModel(
        PellunKit::UIView::Views::OutOfTime, static_cast<Pellun::Casual::Quorrel::IClockExtraTimeHandler*>(&flow)));
    d.Wait(1);
    ASSERT_TRUE(Tap("BuyButton", 0.8));
    ASSERT_TRUE(play_test::IsOpen("Shop"));
    EXPECT_TRUE(play_test::IsOpen("OutOfTime"));
    // The popup's counter is in front of the revive screen's: the gain counts up there.
    BuyAndCheck(kPopup + "CoinsRow/CoinsSmall", "coins_small", "Shop/Container/CashView");
    ASSERT_TRUE(Tap("Shop/Container/ExitButton", 0.8));
    EXPECT_TRUE(play_test::IsOpen("OutOfTime"));
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(ShopPlay, ARefillOfLivesShortOfCoinsOpensThePopupOverTheLivesPopup) {
    LaunchHome({{"GameLives", "0"}, {"FreeRefills", "0"}, {"Cash", "0"}});
    ASSERT_FALSE(HasFatalFailure());
    // The lives popup's paid refill, short of coins, sends the player to the shop.
    EventManager::DoFireShowViewEvent(UIViewDataModel(PellunKit::UIView::Views::GameLivesBuyView, false));
    d.Wait(0.6);
    ASSERT_TRUE(Tap("GameLivesBuyView/Container/Buttons/BuyButton", 0.8));
    EXPECT_TRUE(play_test::IsOpen("Shop"));
    EXPECT_TRUE(play_test::Shows("Out Of Coins"));
    ASSERT_TRUE(Tap("Shop/Container/ExitButton", 0.8));
    EXPECT_FALSE(play_test::IsOpen("Shop"));
    EXPECT_TRUE(play_test::IsOpen("GameLivesBuyView"));
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(ShopPlay, TheSpecialSlotShowsTheCurrentOfferCountingDownAndGivesWayOnceEveryOfferIsBought) {
    LaunchHome();
    ASSERT_FALSE(HasFatalFailure());
    const auto current = [] {
        IOffer* offer = EventManager::DoFireGetCurrentOfferModelEvent().Model;
        return offer ? offer->iOfferItemData().OfferItemData() : nullptr;
    };
    const auto left = [] {
        IOffer* offer = EventManager::DoFireGetCurrentOfferModelEvent().Model;
        return offer->iTimer().Timer()->GetRemainingTime().TotalSeconds();
    };
    const SpecialOfferItemData* record = current();
    ASSERT_NE(record, nullptr);
    EventManager::DoFireShowViewEvent(UIViewDataModel(PellunKit::UIView::Views::Shop));
    d.Wait(0.6);
    const std::string card = kPopup + "SpecialOffer";
    ASSERT_TRUE(Active(card));
    EXPECT_FALSE(Active(kPopup + "SpecialReplacement"));
    EXPECT_EQ(TextOf(card + "/Header/Text"), record->OfferHeader);
    EXPECT_EQ(TextOf(card + "/Time/Text"), Utility::GetTimeInDaysFormat(static_cast<int>(left())));
    EXPECT_EQ(TextOf(card + "/Amount"), "x " + std::to_string(record->Coins));
    // Every kind the offer gives has its cell, the shuffle too; a kind it does not give has none.
    for (LevelBoostType kind : {LevelBoostType::Magnet, LevelBoostType::ExtendTime, LevelBoostType::Hint,
                                LevelBoostType::Freeze, LevelBoostType::Shuffle}) {
        std::string expected = "<none>";
        for (const MarketBundleData& b : record->BundleData)
            if (b.Type == kind) expected = std::to_string(b.Count);
        EXPECT_EQ(TextOf(card + "/Boosts/" + eng::EnumName(kind) + "/Count"), expected) << eng::EnumName(kind);
    }
    EXPECT_EQ(TextOf(card + "/Buy/Face/Label"), Store().PriceText(record->Product.ProductId()));
    // Its buy control sells the offer's product through the store.
    ASSERT_TRUE(Tap(card + "/Buy", 0.5));
    ASSERT_NE(Store().Sheet(), nullptr);
    ASSERT_TRUE(Tap(kSheetCancel, 0.5));
    EXPECT_EQ(current(), record);

    // The next offer shows at once when the current one runs out; the slot counts down a second at a time.
    d.Skip(left() + 1);
    d.Wait(1.1);
    const SpecialOfferItemData* next = current();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, record);
    EXPECT_EQ(TextOf(card + "/Header/Text"), next->OfferHeader);
    ASSERT_TRUE(Tap("Shop/Container/ExitButton", 0.8));
    d.Skip(left() - 61.5);
    EventManager::DoFireShowViewEvent(UIViewDataModel(PellunKit::UIView::Views::Shop));
    d.Wait(0.6);
    EXPECT_EQ(TextOf(card + "/Time/Text"), "01m 01s");
    d.Wait(2.05);
    EXPECT_EQ(TextOf(card + "/Time/Text"), "00m 59s");
    ASSERT_TRUE(Tap("Shop/Container/ExitButton", 0.8));
    EXPECT_EQ(d.Errors(), 0);

    // With every offer bought, the replacement takes the slot.
    LaunchHome(OffersAllBought());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(current(), nullptr);
    EventManager::DoFireShowViewEvent(UIViewDataModel(PellunKit::UIView::Views::Shop));
    d.Wait(0.6);
    EXPECT_FALSE(Active(card));
    EXPECT_TRUE(Active(kPopup + "SpecialReplacement"));
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(ShopPlay, AGameClosedBetweenBuyAndTheEndOfTheCountUpHoldsThePurchaseAndItsGoodsOrNeither) {
    // A pack of coins and boosters: the ledger, the boosters and the owed coins land in one frame or none.
    for (double after : {0.0, 1.0 / 60, 0.1, 7.0 / 60, 0.5, 1.2, 2.0, 2.6}) {
        SCOPED_TRACE(after);
        LaunchHome(OffersAllBought());
        ASSERT_FALSE(HasFatalFailure());
        OpenPanel();
        ASSERT_FALSE(HasFatalFailure());
        const int before = Store().GrantedCount("booster_pack");
        ASSERT_TRUE(Tap(kPanel + "SpecialReplacement/Buy", 0.5));
        std::string error;
        ASSERT_TRUE(d.Tap(kSheetBuy, error)) << error;
        d.Wait(after);
        ASSERT_TRUE(d.Relaunch(error)) << error;
        d.Wait(1);
        const MarketItemData& record = Record("booster_pack");  // the relaunch read the configuration again
        const int bought = Store().GrantedCount("booster_pack") - before;
        ASSERT_TRUE(bought == 0 || bought == 1) << bought;
        d.Wait(5);
        EXPECT_DOUBLE_EQ(Coins(), 100 + bought * record.Coins);
        EXPECT_DOUBLE_EQ(OwedCash::Total(), 0);
        for (const MarketBundleData& b : record.BundleData)
            EXPECT_EQ(Boosters(b.Type), 1 + bought * b.Count) << eng::EnumName(b.Type);
    }
}

TEST_F(ShopPlay, AGameClosedWhileTheFreeCoinsCountUpHoldsTheClaimAndItsCoinsOrNeither) {
    for (double after : {0.0, 1.0 / 60, 0.5, 1.2, 2.0, 2.6}) {
        SCOPED_TRACE(after);
        // The last claim long ago: the coins are there to claim.
        LaunchHome({{"FreeCoinsClaimTimeKeyPrefTime", "2001-01-01T00:00:00"}});
        ASSERT_FALSE(HasFatalFailure());
        OpenPanel();
        ASSERT_FALSE(HasFatalFailure());
        const int coins = Record("free_coins").Coins;
        std::string error;
        ASSERT_TRUE(d.Tap(kPanel + "FreeRow/FreeCoins/Buy", error)) << error;
        d.Wait(after);
        ASSERT_TRUE(d.Relaunch(error)) << error;
        d.Wait(5);
        const bool claimed = Driver::SavedValue("FreeCoinsClaimTimeKeyPrefTime").rfind("2001", 0) != 0;
        EXPECT_DOUBLE_EQ(Coins(), claimed ? 100 + coins : 100);
        EXPECT_DOUBLE_EQ(OwedCash::Total(), 0);
    }
}

}  // namespace
