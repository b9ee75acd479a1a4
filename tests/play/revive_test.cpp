// Losing a level in the real game and what the revive screens then offer, all through taps: coins and videos
// for both kinds of loss, a video that brings nothing, the daily video limit, and giving up to retry or to go
// home, which leaves the level unloaded and the world behind the menus shown.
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
#include "tests/level_features/revive_fakes.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::ZandrillController;
using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using quorrel::drive::Driver;
using revive_test::FakeAds;
using revive_test::IsOpen;
using revive_test::Shown;

using play_test::Game;
double Coins() { return CurrencyManager::GetCurrency(Currency::Cash); }
int Lives() { return EventManager::DoFireGetCurrentGameLivesEvent(); }

using play_test::WaitForLevel;

class Revive : public ::testing::Test {
  protected:
    // The game on level `level` (0-based) of a player past the tutorial, with `coins` coins.
    void StartAtLevel(int level, int coins) {
        play_test::StartAtLevel(d, level);
        if (HasFatalFailure()) return;
        CurrencyManager::DeductCurrency(Currency::Cash, Coins() - coins);
        ads.Install();
    }
    void TearDown() override {
        ads.Remove();
        EXPECT_EQ(d.Errors(), 0);
    }
    void Tap(const char* name) {
        std::string error;
        ASSERT_TRUE(d.Tap(name, error)) << error;
        d.Wait(0.6);
    }
    // Lets the clock run out; the out-of-time screen opens.
    void RunOutOfTime() {
        d.Wait(Game()->GetClock()->RemainingTime() + 2);
        ASSERT_TRUE(IsOpen("OutOfTime"));
    }
    void FillTheTray() { ASSERT_NO_FATAL_FAILURE(play_test::FillTheTray(d)); }
    void WaitForTheGiveUpButtons() { d.Wait(Configs::ViewConfigs->AdButtonDuration + 0.5); }
    void VideoBringsNothingThenRetry(FakeAds::Video video) {
        StartAtLevel(1, 0);
        ads.video = video;
        const int lives = Lives();
        RunOutOfTime();
        Tap("AdButton");
        EXPECT_TRUE(IsOpen("OutOfTime"));
        EXPECT_TRUE(Game()->Flow()->IsLevelFailed());
        // No coins either: the coin button opens the shop over the screen, which waits underneath.
        Tap("BuyButton");
        EXPECT_TRUE(IsOpen("OutOfTime"));
        EXPECT_TRUE(IsOpen("Shop"));
        Tap("Shop/Container/ExitButton");
        EXPECT_FALSE(IsOpen("Shop"));
        WaitForTheGiveUpButtons();
        Tap("RetryButton");
        EXPECT_FALSE(IsOpen("OutOfTime"));
        EXPECT_EQ(Lives(), lives - 1);
        ASSERT_TRUE(WaitForLevel(d));
        EXPECT_GT(Game()->GetClock()->RemainingTime(), 0);
        EXPECT_EQ(ads.Placements().back(), "inter_level_fail_retry");
    }

    Driver d{{}};
    FakeAds ads;
};

TEST_F(Revive, OutOfTimeRevivedByCoinsThenByVideoAndTheClockRunsOnEachTime) {
    StartAtLevel(1, 700);
    RunOutOfTime();
    ASSERT_TRUE(Shown("BuyButton"));
    Tap("BuyButton");
    EXPECT_FALSE(IsOpen("OutOfTime"));
    EXPECT_EQ(Coins(), 400);
    EXPECT_FALSE(Game()->Flow()->IsLevelFailed());
    d.Wait(3);  // the extra seconds count in
    const int clock = Game()->GetClock()->RemainingTime();
    EXPECT_GT(clock, 0);
    d.Wait(2);
    EXPECT_LT(Game()->GetClock()->RemainingTime(), clock);

    RunOutOfTime();
    Tap("AdButton");
    EXPECT_FALSE(IsOpen("OutOfTime"));
    EXPECT_EQ(Coins(), 400);
    d.Wait(3);
    EXPECT_GT(Game()->GetClock()->RemainingTime(), 0);
    EXPECT_EQ(Driver::SavedValue("OutOfTimeDailyLimitConsumed"), "1");
    EXPECT_EQ(Game()->Flow()->TimeOuts(), 2);
}

TEST_F(Revive, SpaceFullRevivedByVideoThenByCoinsEmptiesTheTray) {
    StartAtLevel(5, 300);  // ten kinds
    FillTheTray();
    Tap("AdButton");
    d.Wait(1.5);
    EXPECT_FALSE(IsOpen("SpaceFull"));
    EXPECT_TRUE(Game()->GetTray()->IsTrayEmpty());
    EXPECT_FALSE(Game()->Flow()->SlotsFull());
    EXPECT_EQ(Driver::SavedValue("OutOfSlotsDailyLimitConsumed"), "1");

    FillTheTray();
    Tap("BuyButton");
    d.Wait(1.5);
    EXPECT_TRUE(Game()->GetTray()->IsTrayEmpty());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Game()->Flow()->FullTrays(), 2);
}

TEST_F(Revive, AVideoClosedEarlyLeavesTheOtherWaysAndRetryPlaysTheLevelAgain) {
    VideoBringsNothingThenRetry(FakeAds::Video::ClosedEarly);
}

TEST_F(Revive, NoVideoLoadedLeavesTheOtherWaysAndRetryPlaysTheLevelAgain) {
    VideoBringsNothingThenRetry(FakeAds::Video::NotLoaded);
}

TEST_F(Revive, WithTheDailyVideoLimitUsedUpTheVideoIsNotOffered) {
    StartAtLevel(5, 0);
    Pellun::Casual::Quorrel::LevelEndData limit = Configs::ViewConfigs->SpaceFullEndData;
    for (int i = 0; i < limit.DailyLimit; ++i)
        EventManager::DoFireConsumeLimitedItemEvent(PellunKit::Events::DailyLimitEventData(&limit));
    FillTheTray();
    EXPECT_FALSE(Shown("AdButton"));
    EXPECT_TRUE(Shown("BuyButton"));
    EXPECT_TRUE(Shown("RetryButton"));
    EXPECT_TRUE(Shown("HomeButton"));
    EXPECT_EQ(ads.Last("out_of_slots"), nullptr);
}

TEST_F(Revive, GoingHomeFromALostLevelUnloadsItShowsTheWorldAndPlayResumesAFreshAttempt) {
    StartAtLevel(5, 0);
    ZandrillController* g = Game();
    const int lives = Lives();
    FillTheTray();
    WaitForTheGiveUpButtons();
    Tap("HomeButton");
    EXPECT_FALSE(IsOpen("SpaceFull"));
    EXPECT_FALSE(IsOpen("GameplayHud"));
    EXPECT_EQ(Lives(), lives - 1);
    EXPECT_FALSE(g->GetNode().ActiveSelf()) << "the lost level is still loaded";
    EXPECT_NE(Driver::FindActive("World"), nullptr) << "the world behind the menus is hidden";
    EXPECT_EQ(Driver::SavedValue("isAlreadyLoaded"), "0");
    EXPECT_EQ(ads.Placements().back(), "inter_level_fail_home");
    d.Wait(5);
    EXPECT_EQ(g->Flow()->FullTrays(), 1);

    // Play again from home: the level starts afresh, with an empty tray and a running clock.
    EventManager::DoFireLoadGameEvent(LevelType::Normal);
    ASSERT_TRUE(WaitForLevel(d));
    EXPECT_TRUE(Game()->GetTray()->IsTrayEmpty());
    // The lost level played again is offered the mini tray, which holds the level until it is turned down.
    ASSERT_TRUE(IsOpen("MiniTrayOfferView"));
    Tap("NoThanksButton");
    const int clock = Game()->GetClock()->RemainingTime();
    d.Wait(2);
    EXPECT_LT(Game()->GetClock()->RemainingTime(), clock);
    EXPECT_EQ(Driver::FindActive("World"), nullptr);
}

}  // namespace
