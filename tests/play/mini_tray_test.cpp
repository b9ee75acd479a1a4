// The mini tray in the real game, tapped as a player taps it: a lost level retried offers the extra slot, the
// local test video earns it, the next attempt plays with eight slots and no banner, and once that level is won
// the next one is back to seven.
#include <gtest/gtest.h>

#include <string>

#include "app/zandrill/zandrill_controller.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::ZandrillController;
using PellunKit::Configurations::Configs;
using play_test::Game;
using play_test::IsOpen;
using quorrel::drive::Driver;

Pellun::Platform::LocalAds& Ads() { return Pellun::Platform::Local(); }

class MiniTrayPlay : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    ::testing::AssertionResult Tap(const std::string& name) { return play_test::Tap(d, name, 0.3); }
    void CloseAnyCard() { play_test::CloseAnyCard(d, 0.3); }
    int Slots() { return Game()->GetTray()->SlotCount(); }
    // Picks every toy, kind by kind, until the level is won and its screen opens.
    void WinTheLevel() {
        play_test::PickEveryToy(d);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(play_test::WaitForScreen(d, "LevelComplete"));
    }
    Driver d{{}};
};

TEST_F(MiniTrayPlay, ARetriedLossOffersTheSlotAVideoEarnsItForThatLevelOnly) {
    play_test::StartAtLevel(d, 2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Slots(), 7);
    EXPECT_FALSE(IsOpen("MiniTrayOfferView")) << "a first attempt is offered nothing";

    // Lost on time, then retried from the out-of-time screen.
    d.Wait(Game()->GetClock()->RemainingTime() + 2);
    ASSERT_TRUE(IsOpen("OutOfTime"));
    d.Wait(Configs::ViewConfigs->AdButtonDuration + 0.5);
    ASSERT_TRUE(Tap("OutOfTime/GiveUp/RetryButton"));
    ASSERT_NO_FATAL_FAILURE(CloseAnyCard());
    ASSERT_TRUE(play_test::WaitForLevel(d));
    ASSERT_TRUE(IsOpen("MiniTrayOfferView"));
    EXPECT_TRUE(play_test::Shows("MINI TRAY"));
    EXPECT_EQ(Slots(), 7);
    // The level waits while the offer is open.
    const float remaining = Game()->GetClock()->RemainingTime();
    d.Wait(2);
    EXPECT_FLOAT_EQ(Game()->GetClock()->RemainingTime(), remaining);

    // The test video watched to its end: the offer closes and the slot is there at once.
    d.Wait(Ads().Settings.LoadSeconds + 0.2f);
    ASSERT_TRUE(Tap("RvPurchaseButton"));
    ASSERT_NE(Ads().Card(), nullptr);
    EXPECT_TRUE(play_test::Shows("mini_tray"));
    d.Wait(Ads().Settings.RewardedSeconds + 0.2f);
    ASSERT_TRUE(Tap("CloseButton"));
    d.Wait(1);
    EXPECT_FALSE(IsOpen("MiniTrayOfferView"));
    EXPECT_EQ(Slots(), 8);
    EXPECT_TRUE(EventManager::DoFireIsMiniTrayPurchasedEvent());
    EXPECT_EQ(Ads().Banner(), nullptr) << "the banner makes room for the longer tray";
    EXPECT_LT(Game()->GetClock()->RemainingTime(), remaining) << "the level plays on";

    // Won with eight slots; the next level has seven again.
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    EXPECT_FALSE(EventManager::DoFireIsMiniTrayPurchasedEvent());
    d.Wait(1.6);
    ASSERT_TRUE(Tap("ClaimButton"));
    d.Wait(3.5);
    ASSERT_TRUE(Tap("NextButton"));
    ASSERT_NO_FATAL_FAILURE(CloseAnyCard());
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_EQ(Driver::SavedValue("CurrentLevel"), "3");
    EXPECT_EQ(Slots(), 7);
    EXPECT_FALSE(IsOpen("MiniTrayOfferView")) << "a new level is not a retry";
    EXPECT_NE(Ads().Banner(), nullptr);
}

}  // namespace
