// The level skip in the real game, tapped as a player taps it: two levels lost by time bring the skip button,
// the first skip is free and wins the level, the next level starts; a later skip plays the test video first.
#include <gtest/gtest.h>

#include <string>

#include "app/zandrill/zandrill_controller.h"
#include "engine/scene/node.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using PellunKit::Configurations::Configs;
using quorrel::drive::Driver;

using play_test::Game;
using play_test::IsOpen;

class SkipPlay : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    ::testing::AssertionResult Tap(const std::string& name) { return play_test::Tap(d, name, 0.6); }
    // Lets the clock run out, gives up and retries; the level is under way again.
    void LoseByTimeAndRetry() {
        d.Wait(Game()->GetClock()->RemainingTime() + 2);
        ASSERT_TRUE(IsOpen("OutOfTime"));
        d.Wait(Configs::ViewConfigs->AdButtonDuration + 0.5);
        ASSERT_TRUE(Tap("RetryButton"));
        // The interstitial of a retry may cover the level; it closes by its button.
        for (int i = 0; i < 40 && Pellun::Platform::Local().Card(); ++i) {
            d.Wait(0.5);
            std::string error;
            if (d.Tap("CloseButton", error)) d.Wait(0.3);
        }
        ASSERT_TRUE(play_test::WaitForLevel(d));
        // A retried level may be offered the mini tray, which holds the level until it is turned down.
        if (IsOpen("MiniTrayOfferView")) {
            ASSERT_TRUE(Tap("NoThanksButton"));
        }
    }
    static bool SkipShown() { return Driver::FindActive("SkipButton") != nullptr; }
    static bool VideoMarkShown() {
        eng::Node* skip = Driver::FindActive("SkipView");
        eng::Node* video = skip ? skip->Find("Video") : nullptr;
        return video && video->ActiveSelf();
    }
    // Waits for the win that follows a skip: the level-complete screen opens on the next level.
    void WaitForTheWin(int level) {
        for (double end = d.Seconds() + 20; d.Seconds() < end && !IsOpen("LevelComplete");) d.Wait(0.1);
        ASSERT_TRUE(IsOpen("LevelComplete"));
        EXPECT_EQ(EventManager::DoFireGetCurrentLevelEvent(), level + 1);
        EXPECT_TRUE(EventManager::DoFireIsSkipUsedEvent());
        EXPECT_EQ(Driver::SavedValue("OutOfTimeLevelAttemptKey"), "") << "a win clears the losses";
    }
    Driver d{{}};
};

TEST_F(SkipPlay, TwoLossesBringTheFreeSkipThatWinsAndTheNextLevelStarts) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 3));
    ASSERT_EQ(Configs::ZandrillViewConfigs->ShowSkipInGameAfterOutOfTimeAttempts, 3);
    EXPECT_FALSE(SkipShown());
    ASSERT_NO_FATAL_FAILURE(LoseByTimeAndRetry());
    EXPECT_FALSE(SkipShown()) << "one loss is not enough";
    ASSERT_NO_FATAL_FAILURE(LoseByTimeAndRetry());
    ASSERT_TRUE(SkipShown());
    EXPECT_FALSE(VideoMarkShown()) << "the first skip is free";
    EXPECT_EQ(Driver::SavedValue("OutOfTimeLevelAttemptKey"), "3");

    ASSERT_TRUE(Tap("SkipButton"));
    EXPECT_EQ(Pellun::Platform::Local().Card(), nullptr) << "no video for the free skip";
    ASSERT_NO_FATAL_FAILURE(WaitForTheWin(3));
    EXPECT_EQ(Driver::SavedValue("hasPlayerUsedFreeSkip"), "1");
    d.Wait(1.6);  // the star has burst in and the buttons have grown
    ASSERT_TRUE(Tap("ClaimButton"));
    d.Wait(3.5);  // the stars are banked, the gift box fills and the buttons come
    ASSERT_TRUE(Tap("NextButton"));
    for (int i = 0; i < 40 && Pellun::Platform::Local().Card(); ++i) {
        d.Wait(0.5);
        std::string error;
        if (d.Tap("CloseButton", error)) d.Wait(0.3);
    }
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_EQ(Driver::SavedValue("CurrentLevel"), "4");
    EXPECT_FALSE(SkipShown()) << "the new level starts with no losses";
    EXPECT_FALSE(Driver::FindActive("InputBlocker")) << "the skip's blocker came down";
}

TEST_F(SkipPlay, ALaterSkipPlaysTheTestVideoAndWinsWhenItIsWatched) {
    ASSERT_NO_FATAL_FAILURE(
        play_test::StartAtLevel(d, 3, {{"hasPlayerUsedFreeSkip", "1"}, {"OutOfSlotsLevelAttemptKey", "3"}}));
    ASSERT_TRUE(SkipShown()) << "two full trays count as much as two time-outs";
    EXPECT_TRUE(VideoMarkShown());
    d.Wait(1.5);  // the test video has loaded
    ASSERT_TRUE(EventManager::DoFireIsRvLoadedEvent());

    // Left early, the video skips nothing and the button stays.
    ASSERT_TRUE(Tap("SkipButton"));
    ASSERT_NE(Pellun::Platform::Local().Card(), nullptr);
    ASSERT_TRUE(Tap("LeaveButton"));
    EXPECT_EQ(Pellun::Platform::Local().Card(), nullptr);
    EXPECT_FALSE(IsOpen("LevelComplete"));
    EXPECT_FALSE(EventManager::DoFireIsSkipUsedEvent());
    EXPECT_GT(Game()->GetProps()->RemainingProps(), 0);

    // The button went out with the request; the next load of the level brings it back. Here the player asks
    // again through the hub, as the button does, once the next video has loaded.
    // A toy waits in the tray: the skip sends it back to the ball before the level is won.
    auto* g = Game();
    g->GetProps()->PropSelected(g->GetProps()->PropsOf(g->GetProps()->RemainingPropsIds().front()).front());
    d.Wait(1.5);
    ASSERT_EQ(g->GetTray()->GetPropsFromTray().size(), 1u);
    ASSERT_TRUE(EventManager::DoFireOnSkipLevelEvent());
    d.Wait(0.3);
    ASSERT_NE(Pellun::Platform::Local().Card(), nullptr);
    d.Wait(5.2);
    ASSERT_TRUE(Tap("CloseButton"));
    EXPECT_TRUE(g->GetTray()->GetPropsFromTray().empty());
    ASSERT_NO_FATAL_FAILURE(WaitForTheWin(3));
    EXPECT_EQ(Driver::SavedValue("OutOfSlotsLevelAttemptKey"), "");
}

TEST_F(SkipPlay, WithNoVideoToShowALaterSkipIsRefusedAndTheButtonStays) {
    ASSERT_NO_FATAL_FAILURE(
        play_test::LaunchPlayer(d, 3, {{"hasPlayerUsedFreeSkip", "1"}, {"OutOfTimeLevelAttemptKey", "3"}}));
    Pellun::Platform::Local().Settings.NoFill = true;  // before the first video has loaded
    ASSERT_TRUE(play_test::WaitForLevel(d));
    ASSERT_TRUE(SkipShown());
    EXPECT_TRUE(VideoMarkShown());
    d.Wait(1.5);
    ASSERT_FALSE(EventManager::DoFireIsRvLoadedEvent());

    ASSERT_TRUE(Tap("SkipButton"));
    EXPECT_EQ(Pellun::Platform::Local().Card(), nullptr);
    d.Wait(1);
    EXPECT_TRUE(SkipShown()) << "a refused skip leaves the button";
    EXPECT_FALSE(IsOpen("LevelComplete"));
    EXPECT_FALSE(EventManager::DoFireIsSkipUsedEvent());
    EXPECT_GT(Game()->GetProps()->RemainingProps(), 0);
    EXPECT_EQ(Driver::SavedValue("OutOfTimeLevelAttemptKey"), "3");
}

}  // namespace
