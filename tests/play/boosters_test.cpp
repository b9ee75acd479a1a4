// The boosters in the real game: each kind's use takes one from the saved stock and acts on the level being
// played; purchases by coins and by video add to the stock; and the actions that send toys by themselves never
// lose a toy, never overfill the tray and always hand the input back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "level_features/boosters/level_boost.h"
#include "tests/level_features/revive_fakes.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::ZandrillController;
using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Events::LevelBoostPurchaseEventData;
using quorrel::drive::Driver;
using revive_test::FakeAds;

using play_test::Game;

double Coins() { return CurrencyManager::GetCurrency(Currency::Cash); }
// The boost is asked for by event on each call, so a test doesn't hold on to one while the level
// changes.
ILevelBoost* Boost(LevelBoostType type) { return EventManager::DoFireGetLevelBoostEvent(type).LevelBoost; }

class Boosters : public ::testing::Test {
  protected:
    void TearDown() override {
        // Done in every test, also those that never install the fake. It comes before the error
        // count, so an error logged while removing it would fail the test too.
        ads.Remove();
        EXPECT_EQ(d.Errors(), 0);
    }
    // The list of the kind's toys is read anew for each pick. At least `count` toys must be left
    // in the ball, since front() on an empty list is undefined.
    void Pick(int kind, int count) {
        auto* props = Game()->GetProps();
        for (int i = 0; i < count; ++i) {
            props->PropSelected(props->PropsOf(kind).front());
            d.Wait(0.3);
        }
    }
    // Every kind of the level adds up: what is in the ball and in the tray of a kind makes whole triples, every
    // toy in the ball is there to be seen, and the tray is within its wells.
    void ExpectEveryKindWhole() {
        ZandrillController* g = Game();
        const int match = Configs::Zandrill().PropsToMatch;
        std::vector<int> row = g->GetTray()->GetPropsFromTray();
        EXPECT_LE(static_cast<int>(row.size()), g->GetTray()->SlotCount());
        // A kind may have its last toys in the tray and none in the ball, so the tray's kinds are
        // added to those still in the ball. A kind listed more than once is only checked again.
        std::vector<int> kinds = g->GetProps()->RemainingPropsIds();
        kinds.insert(kinds.end(), row.begin(), row.end());
        for (int kind : kinds) {
            const int inTray = static_cast<int>(std::count(row.begin(), row.end(), kind));
            // With a match of three, one toy in the tray needs 2, 5 or 8 more in the ball. A toy
            // lost on its way is in neither count and breaks the multiple.
            EXPECT_EQ((g->GetProps()->PropsInBall(kind) + inTray) % match, 0) << "kind " << kind;
            for (auto* p : g->GetProps()->PropsOf(kind)) EXPECT_TRUE(p->GetNode().ActiveInHierarchy());
        }
    }
    // Members are destroyed in reverse order, so the driver outlives the fake ads.
    Driver d{{}};
    FakeAds ads;
};

TEST_F(Boosters, AHintTakesOneFromTheStockAndCompletesTheKindWaitingInTheTray) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 5));
    ZandrillController* g = Game();
    const int kind = g->GetProps()->RemainingPropsIds().front();
    Pick(kind, 1);
    const int kinds = g->GetProps()->RemainingProps();
    ILevelBoost* hint = Boost(LevelBoostType::Hint);
    // The test saves no stock of its own, so the count must be the configured default.
    ASSERT_EQ(hint->Count(), Configs::Zandrill().GetLevelBoostModel(LevelBoostType::Hint)->DefaultCount);
    const int before = hint->Count();

    // No frame passes between the use and the next two checks: the stock must be saved and the
    // input blocked within this call.
    hint->ConsumeBoost();
    EXPECT_EQ(Driver::SavedValue("LevelBoosterCountKeyHint"), std::to_string(before - 1));
    EXPECT_TRUE(g->GetProps()->IsInputBlocked());
    d.Wait(2);
    EXPECT_EQ(g->GetProps()->PropsInBall(kind), 0);
    EXPECT_EQ(g->GetTray()->GetPropCountInTray(kind), 0) << "the three have merged";
    // One toy was picked and the hint brings the rest of its triple, so exactly one kind goes.
    EXPECT_EQ(g->GetProps()->RemainingProps(), kinds - 1);
    EXPECT_FALSE(g->GetProps()->IsInputBlocked());
    EXPECT_FALSE(Driver::FindActive("InputBlocker"));
    ExpectEveryKindWhole();
}

TEST_F(Boosters, AFreezeHoldsTheClockAndASecondOneHoldsItLonger) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 8));
    ZandrillController* g = Game();
    const int freeze = Configs::Zandrill().FreezeClockTime;
    const int left = g->GetClock()->RemainingTime();
    Boost(LevelBoostType::Freeze)->ConsumeBoost();
    // With a freeze of 10 s, the uses come at 0 and 5 s and the checks at 15 and 22 s. One freeze
    // would end at 10 s, two added together at 20 s, so the clock must stand at the first check
    // and run at the second. Dividing by 2.0 keeps the half second of an odd setting.
    d.Wait(freeze / 2.0);
    Boost(LevelBoostType::Freeze)->ConsumeBoost();
    d.Wait(freeze);
    EXPECT_TRUE(g->GetClock()->IsTimeFreezed());
    EXPECT_EQ(g->GetClock()->RemainingTime(), left);
    d.Wait(freeze / 2.0 + 2);
    EXPECT_FALSE(g->GetClock()->IsTimeFreezed());
    EXPECT_LT(g->GetClock()->RemainingTime(), left);
    // Two uses end at zero, so the player must start the level with two freezes.
    EXPECT_EQ(Driver::SavedValue("LevelBoosterCountKeyFreeze"), "0");
}

TEST_F(Boosters, AShuffleDuringAHintAndABombLosesNoToy) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 10));
    ZandrillController* g = Game();
    const std::vector<int> ids = g->GetProps()->RemainingPropsIds();
    // One toy of the first kind and two of the second leave both short of a match, so the tray
    // holds unfinished kinds when the boosters meet.
    Pick(ids[0], 1);
    Pick(ids[1], 2);
    int toys = 0;
    for (int kind : g->GetProps()->RemainingPropsIds()) toys += g->GetProps()->PropsInBall(kind);

    // The shuffle, the hint and the bomb start with no wait between them, so that they overlap; a
    // wait here would let one finish before the next.
    Boost(LevelBoostType::Shuffle)->ConsumeBoost();
    EXPECT_FALSE(EventManager::DoFireGetCanUseShuffleBoostEvent()) << "one shuffle at a time";
    Boost(LevelBoostType::Hint)->ConsumeBoost();
    g->GetTray()->ApplyBombOnTray(1);
    d.Wait(3);
    EXPECT_TRUE(EventManager::DoFireGetCanUseShuffleBoostEvent());
    EXPECT_FALSE(g->GetProps()->IsInputBlocked());
    ExpectEveryKindWhole();
    int now = 0;
    for (int kind : g->GetProps()->RemainingPropsIds()) now += g->GetProps()->PropsInBall(kind);
    // The hint may take toys out of the ball, so the total can fall but must not grow. A lost toy
    // is caught by the check of whole kinds above, not by this bound.
    EXPECT_LE(now, toys);
    EXPECT_EQ(Driver::SavedValue("LevelBoosterCountKeyShuffle"), "1");
}

TEST_F(Boosters, AMagnetOnALevelWithANearlyFullTrayTakesOnlyKindsThatFit) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 12));
    ZandrillController* g = Game();
    const std::vector<int> ids = g->GetProps()->RemainingPropsIds();
    // The loop below reads five ids, so a level with fewer kinds must stop the test here.
    ASSERT_GE(ids.size(), 5u);
    // Five different kinds, one toy each: nothing merges, and five wells stay taken.
    for (int i = 0; i < 5; ++i) Pick(ids[static_cast<size_t>(i)], 1);
    const int kinds = g->GetProps()->RemainingProps();

    // Called on the toys directly rather than through the boost, so no stock is involved here.
    g->GetProps()->ApplyMagnet();
    EXPECT_TRUE(g->GetProps()->IsMagnetActive());
    d.Wait(4);
    EXPECT_FALSE(g->GetProps()->IsMagnetActive());
    EXPECT_FALSE(g->GetProps()->IsInputBlocked());
    EXPECT_FALSE(play_test::IsOpen("SpaceFull"));
    // Each kind the magnet takes must be completed, so the count falls by exactly the configured
    // number. A kind left half sent would show here or in the check of whole kinds.
    EXPECT_EQ(g->GetProps()->RemainingProps(), kinds - Configs::Zandrill().PropsToMoveByMagnet);
    ExpectEveryKindWhole();
}

TEST_F(Boosters, PurchasesAddToTheStockOnlyWhenPaid) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 5));
    ads.Install();
    const LevelBoostModel& hint = *Configs::Zandrill().GetLevelBoostModel(LevelBoostType::Hint);
    // `coins` is the wallet before the purchase and `added` the growth of the stock. `video`
    // matters only to the purchases by video.
    struct Case {
        const char* name;
        BoostPurchaseType by;
        double coins;
        FakeAds::Video video;
        bool bought;
        int added;
    };
    const Case cases[] = {
        {"coins enough", BoostPurchaseType::Currency, static_cast<double>(hint.Price), FakeAds::Video::Rewards, true,
         hint.RewardAmountOnPurchase},
        {"coins short", BoostPurchaseType::Currency, hint.Price - 1.0, FakeAds::Video::Rewards, false, 0},
        {"video watched", BoostPurchaseType::RewardedAd, 0, FakeAds::Video::Rewards, true, hint.RewardAmountOnAd},
        {"no video", BoostPurchaseType::RewardedAd, 0, FakeAds::Video::NotLoaded, false, 0},
        {"video left early", BoostPurchaseType::RewardedAd, 0, FakeAds::Video::ClosedEarly, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Adding the difference sets the wallet to exactly `c.coins`, whatever the case before
        // left. After the first case it holds 0, so the second adds Price - 1; the third then adds
        // the negative of that to come back to 0.
        CurrencyManager::AddCurrency(Currency::Cash, c.coins - Coins());
        ads.video = c.video;
        // The stock carries over from case to case, so each one measures from its own start.
        const int count = Boost(LevelBoostType::Hint)->Count();
        int answers = 0;
        bool answer = false;
        // The answer may come within this call or during the wait below. The callback holds
        // references to this round's locals, so it must not come after the round ends.
        EventManager::DoFireBuyLevelBoostEvent(
            LevelBoostPurchaseEventData(LevelBoostType::Hint, c.by, LevelBoostPlacement::InGame, [&](bool bought) {
                ++answers;
                answer = bought;
                // The stock is saved before the buyer hears of it.
                EXPECT_EQ(Boost(LevelBoostType::Hint)->Count(), count + c.added);
            }));
        d.Wait(0.5);
        EXPECT_EQ(Boost(LevelBoostType::Hint)->Count(), count + c.added);
        // A video closed early gives the buyer no answer at all, while a missing video or too few
        // coins answers once with false. `answer` starts as false, so the next check holds in both
        // situations.
        EXPECT_EQ(answers, c.video == FakeAds::Video::ClosedEarly ? 0 : 1);
        EXPECT_EQ(answer, c.bought);
        // The paid case starts with exactly the price and so ends at 0. In the others the wallet
        // must be untouched.
        EXPECT_EQ(Coins(), c.by == BoostPurchaseType::Currency && c.bought ? 0 : c.coins);
        if (c.by == BoostPurchaseType::Currency && !c.bought) {
            EXPECT_TRUE(play_test::Shows("Out Of Coins"));
            EXPECT_TRUE(play_test::IsOpen("Shop"));
            // The refused purchase opened the shop, which is closed so that the next case starts
            // without it.
            EventManager::DoFireHideViewEvent(PellunKit::UIView::Views::Shop);
            d.Wait(0.3);
        }
    }
    // The last case is a purchase by video, so the last placement recorded must be the hint's.
    EXPECT_EQ(ads.Placements().back(), "Hint_purchase");
}

}  // namespace
