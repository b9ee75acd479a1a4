// The HUD's booster buttons in the real game, pressed by taps: a use takes one from the stock and acts, an empty
// stock buys with coins and uses one of the purchase, a refused use keeps everything bought, and each kind's own
// rule (the freeze off a daily challenge, one shuffle at a time) holds at the button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "economy/boosters/level_boosters_state.h"
#include "engine/scene/scene.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "level_features/boosters/gameplay/boost_helper.h"
#include "level_features/boosters/level_boost.h"
#include "level_features/hud/gameplay_hud_view.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::ZandrillController;
using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Events::Bind;
using quorrel::drive::Driver;

using play_test::Game;

// Level 12: the three in-level kinds are unlocked, none is introduced on it, and the pre-level kinds are not.
constexpr int kLevel = 11;

double Coins() { return CurrencyManager::GetCurrency(Currency::Cash); }
int Count(LevelBoostType type) { return EventManager::DoFireGetLevelBoostEvent(type).LevelBoost->Count(); }
const LevelBoostModel& Model(LevelBoostType type) { return *Configs::Zandrill().GetLevelBoostModel(type); }

class HudBoosters : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    void Tap(const std::string& button) {
        std::string error;
        ASSERT_TRUE(d.Tap(button, error)) << error;
        d.Wait(0.1);
    }
    // The text of the count badge under a button, or "" when the badge is hidden.
    static std::string Badge(const std::string& kind) {
        eng::Node* view = Driver::FindActive(kind);
        eng::Node* count = view ? view->Find("View/Unlocked/Count/Text") : nullptr;
        if (!count || !count->ActiveInHierarchy()) return "";
        return count->GetComponent<eng::Text>()->GetText();
    }
    static bool PriceShown(const std::string& kind) {
        eng::Node* view = Driver::FindActive(kind);
        eng::Node* price = view ? view->Find("View/Unlocked/Price") : nullptr;
        return price && price->ActiveInHierarchy();
    }
    void Pick(int kind) {
        auto* props = Game()->GetProps();
        props->PropSelected(props->PropsOf(kind).front());
        d.Wait(0.4);
    }
    Driver d{{}};
};

TEST_F(HudBoosters, AHintPressUsesOneOrBuysWithCoinsAndUsesOneOfThePurchase) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, kLevel, {{"LevelBoosterCountKeyHint", "2"}}));
    const LevelBoostModel& hint = Model(LevelBoostType::Hint);
    ZandrillController* g = Game();
    struct Case {
        const char* name;
        int stock;
        double coins;
        int stockAfter;
        double coinsAfter;
        std::string badge;  // "" when the price shows instead
        bool used;
    };
    const int bought = hint.RewardAmountOnPurchase;
    const Case cases[] = {
        {"stock of 2", 2, 0, 1, 0, "x1", true},
        {"last one", 1, 0, 0, 0, "", true},
        {"empty with coins", 0, static_cast<double>(hint.Price), bought - 1, 0, "x" + std::to_string(bought - 1), true},
        {"empty and coins short", 0, hint.Price - 1.0, 0, hint.Price - 1.0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pellun::Casual::Quorrel::LevelBoostersState::SetLevelBoosterCount(LevelBoostType::Hint, c.stock);
        EventManager::DoFireUpdateLevelBoostsViewEvent();
        CurrencyManager::AddCurrency(Currency::Cash, c.coins - Coins());
        const int kind = g->GetProps()->RemainingPropsIds().front();
        Pick(kind);
        const int kinds = g->GetProps()->RemainingProps();

        ASSERT_NO_FATAL_FAILURE(Tap("HintButton"));
        EXPECT_EQ(play_test::Shows("Out Of Coins"), !c.used);
        d.Wait(2.5);
        EXPECT_EQ(Count(LevelBoostType::Hint), c.stockAfter);
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(Badge("Hint"), c.badge);
        EXPECT_EQ(PriceShown("Hint"), c.badge.empty());
        EXPECT_EQ(g->GetProps()->RemainingProps(), c.used ? kinds - 1 : kinds);
        if (c.used) {
            EXPECT_EQ(g->GetProps()->PropsInBall(kind), 0) << "the kind waiting in the tray is completed";
        }
        EXPECT_EQ(g->GetTray()->GetPropCountInTray(kind), c.used ? 0 : 1);
        EXPECT_FALSE(g->GetProps()->IsInputBlocked());
    }
}

TEST_F(HudBoosters, AHintBoughtWhileTheTrayCannotTakeOneKeepsEveryBooster) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, kLevel, {{"LevelBoosterCountKeyHint", "0"}}));
    const LevelBoostModel& hint = Model(LevelBoostType::Hint);
    ZandrillController* g = Game();
    // One toy of each of six kinds: one slot is left, and no kind can be completed in it.
    const std::vector<int> kinds = g->GetProps()->RemainingPropsIds();
    ASSERT_GE(kinds.size(), 6u);
    for (int i = 0; i < 6; ++i) Pick(kinds[static_cast<size_t>(i)]);
    ASSERT_FALSE(EventManager::DoFireCanAddHintPropInTrayEvent());
    CurrencyManager::AddCurrency(Currency::Cash, hint.Price - Coins());
    const std::vector<int> row = g->GetTray()->GetPropsFromTray();

    ASSERT_NO_FATAL_FAILURE(Tap("HintButton"));
    d.Wait(2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Count(LevelBoostType::Hint), hint.RewardAmountOnPurchase);
    EXPECT_EQ(Badge("Hint"), "x" + std::to_string(hint.RewardAmountOnPurchase));
    EXPECT_EQ(g->GetTray()->GetPropsFromTray(), row);
}

// No daily challenge is playable yet, so the level is made one for the buttons by the hub's answer alone.
struct Daily {
    bool IsChallenge() { return true; }
};

TEST_F(HudBoosters, TheFreezeIsDisabledOnADailyChallengeAndAPressConsumesNothing) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, kLevel));
    ZandrillController* g = Game();
    EXPECT_FALSE(Driver::FindActive("Disabled")) << "a normal level";
    Daily daily;
    EventManager::OnIsChallengeLevel.ClearAllListeners();
    EventManager::OnIsChallengeLevel += Bind(&daily, &Daily::IsChallenge);
    auto* hud = eng::SceneManager::FindObjectOfType<GameplayHudView>();
    ASSERT_NE(hud, nullptr);
    hud->Show({});
    d.Wait(1);
    EXPECT_TRUE(Driver::FindActive("Disabled"));
    const int stock = Count(LevelBoostType::Freeze);
    ASSERT_GT(stock, 0);

    ASSERT_NO_FATAL_FAILURE(Tap("FreezeButton"));
    d.Wait(1);
    EXPECT_EQ(Count(LevelBoostType::Freeze), stock);
    EXPECT_FALSE(g->GetClock()->IsTimeFreezed());
    EventManager::OnIsChallengeLevel -= Bind(&daily, &Daily::IsChallenge);
}

TEST_F(HudBoosters, AFreezePressHoldsTheClockAndHidesTheLevelTextWhileItRuns) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, kLevel));
    ZandrillController* g = Game();
    const int stock = Count(LevelBoostType::Freeze);
    ASSERT_NO_FATAL_FAILURE(Tap("FreezeButton"));
    EXPECT_EQ(Count(LevelBoostType::Freeze), stock - 1);
    EXPECT_TRUE(g->GetClock()->IsTimeFreezed());
    eng::Node* level = Driver::FindActive("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->LocalScale().x, 0) << "hidden at once";
    d.Wait(Configs::Zandrill().FreezeClockTime + 2.0);
    EXPECT_FALSE(g->GetClock()->IsTimeFreezed());
    EXPECT_EQ(level->LocalScale().x, 1);
}

TEST_F(HudBoosters, AShufflePressDuringARunningShuffleDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, kLevel, {{"LevelBoosterCountKeyShuffle", "2"}}));
    ASSERT_NO_FATAL_FAILURE(Tap("ShuffleButton"));
    EXPECT_EQ(Count(LevelBoostType::Shuffle), 1);
    ASSERT_FALSE(EventManager::DoFireGetCanUseShuffleBoostEvent());
    // The input blocker covers the screen while the toys move; the button holds to its rule behind it too.
    auto* shuffle = eng::SceneManager::FindObjectOfType<ShuffleBoostView>();
    ASSERT_NE(shuffle, nullptr);
    shuffle->UseButtonClicked();
    EXPECT_EQ(Count(LevelBoostType::Shuffle), 1);
    EXPECT_EQ(Badge("Shuffle"), "x1");
    d.Wait(3);
    ASSERT_TRUE(EventManager::DoFireGetCanUseShuffleBoostEvent());
    ASSERT_NO_FATAL_FAILURE(Tap("ShuffleButton"));
    EXPECT_EQ(Count(LevelBoostType::Shuffle), 0);
}

TEST_F(HudBoosters, AClaimedBoosterFliesThreeIconsIntoItsButtonAndTheCountStays) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, kLevel));
    const int stock = Count(LevelBoostType::Hint);
    EventManager::DoFireLevelBoostPurchaseEvent(LevelBoostType::Magnet);
    EventManager::DoFireLevelBoostPurchaseEvent(LevelBoostType::Hint);
    eng::Node* rewards = Driver::FindActive("Rewards");
    ASSERT_NE(rewards, nullptr);
    d.Wait(2);
    int arrivals = 0;
    for (const char* kind : {"Hint", "Freeze", "Shuffle"})
        if (eng::Node* view = rewards->Find(kind)) arrivals += view->GetComponent<BoostersRewardView>()->Arrivals();
    EXPECT_EQ(rewards->Find("Hint")->GetComponent<BoostersRewardView>()->Arrivals(), 3);
    EXPECT_EQ(arrivals, 3) << "three icons, into the hint button only";
    EXPECT_EQ(Count(LevelBoostType::Hint), stock);
    EXPECT_EQ(Pellun::Casual::Quorrel::LevelBoostersState::GetBoostsToAdd(LevelBoostType::Hint), 0);
}

// The longer tray is bought for this level only as far as the HUD asks.
struct MiniTray {
    bool IsPurchased() { return true; }
    float CameraAdjusted() { return 0.5f; }
};

TEST_F(HudBoosters, TheRowStandsAboveTheBannerAndSlidesOutAndBackToItsPlace) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, kLevel));
    eng::Node* row = Driver::FindActive("Boosts");
    eng::Node* hint = Driver::FindActive("Hint");
    ASSERT_TRUE(row && hint);
    eng::Node* view = hint->Find("View");
    EventManager::DoFireBannerAdStateUpdatedEvent(false);
    const float rest = row->LocalPosition().y;
    const float viewRest = view->LocalPosition().y;
    EventManager::DoFireBannerAdStateUpdatedEvent(true);
    EXPECT_FLOAT_EQ(row->LocalPosition().y, rest + GameplayHudView::kBannerOffset);

    // With the longer tray the row sits a little lower, and goes back there when the banner leaves.
    MiniTray tray;
    EventManager::IsMiniTrayPurchased.ClearAllListeners();
    EventManager::IsMiniTrayPurchased += Bind(&tray, &MiniTray::IsPurchased);
    EventManager::OnGetCameraAdjustedValue.ClearAllListeners();
    EventManager::OnGetCameraAdjustedValue += Bind(&tray, &MiniTray::CameraAdjusted);
    EventManager::DoFireBannerAdStateUpdatedEvent(false);
    EXPECT_FLOAT_EQ(row->LocalPosition().y, rest + GameplayHudView::kMiniTrayOffset * 0.5f);
    EventManager::IsMiniTrayPurchased -= Bind(&tray, &MiniTray::IsPurchased);
    EventManager::OnGetCameraAdjustedValue -= Bind(&tray, &MiniTray::CameraAdjusted);

    // The level-end flow slides the buttons out and a revive brings them back where they were, the icon cut
    // off in the middle of a suggestion pulse back in its resting pose.
    IBoostHelper* pulse = EventManager::DoFireGetHintBoostViewEvent().BoostHelper;
    ASSERT_NE(pulse, nullptr);
    pulse->AnimateIconForHint();
    d.Wait(0.2);
    EventManager::DoFireMoveGameplayBoostsEvent(false);
    d.Wait(1);
    EXPECT_FLOAT_EQ(view->LocalPosition().y, viewRest - BaseGameplayBoostView::kViewMoveDistance);
    EventManager::DoFireMoveGameplayBoostsEvent(true);
    d.Wait(1);
    EXPECT_FLOAT_EQ(view->LocalPosition().y, viewRest);
    eng::Node* icon = view->Find("Unlocked/HintButton/Face/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 0.86f);
    EXPECT_FLOAT_EQ(icon->LocalEulerAngles().z, 0);
}

TEST_F(HudBoosters, BoostersWonWhileTheLevelWasLeftFlyInWhenItResumes) {
    using Pellun::Casual::Quorrel::LevelBoostersState;
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, kLevel));
    ASSERT_NO_FATAL_FAILURE(Tap("PauseButton"));
    d.Wait(0.5);
    ASSERT_NO_FATAL_FAILURE(Tap("HomeButton"));
    ASSERT_TRUE(play_test::WaitForScreen(d, "GameMenu"));
    // Won on the home screen, as a chest or an event gives them.
    LevelBoostersState::SetBoostsToAdd(LevelBoostType::Hint, 2);
    LevelBoostersState::SetBoostsToAdd(LevelBoostType::Shuffle, 1);
    d.Wait(0.5);
    ASSERT_NO_FATAL_FAILURE(Tap("StartButton"));
    d.Wait(3);
    eng::Node* rewards = Driver::FindActive("Rewards");
    ASSERT_NE(rewards, nullptr);
    const auto arrivals = [&](const char* kind) {
        return rewards->Find(kind)->GetComponent<BoostersRewardView>()->Arrivals();
    };
    EXPECT_EQ(arrivals("Hint"), 2);
    EXPECT_EQ(arrivals("Shuffle"), 1);
    EXPECT_EQ(arrivals("Freeze"), 0);
    for (LevelBoostType type : {LevelBoostType::Hint, LevelBoostType::Freeze, LevelBoostType::Shuffle})
        EXPECT_EQ(LevelBoostersState::GetBoostsToAdd(type), 0);
}

}  // namespace
