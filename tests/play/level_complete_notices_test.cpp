// The level-complete screen names what waits at home and then offers only the way home: a feature that the next
// level opens, an event's reward, a full chest. A plain win keeps the continue button.
#include <gtest/gtest.h>

#include <string>

#include "kit/config/configs.h"
#include "kit/config/text_constants.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using PellunKit::Configurations::Configs;
using quorrel::drive::Driver;

class LevelCompleteNotices : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    Driver d{{}};

    // Wins the level under way, declines a premium toy's offer where one is due, and waits until the screen's
    // buttons stand.
    void WinToButtons() {
        play_test::WinAndClaimStars(d);
        ASSERT_FALSE(HasFatalFailure());
        constexpr const char* kNoThanks = "PremiumPropRvOffer/Container/RvGroup/NoThanksButton";
        if (play_test::WaitForScreen(d, "PremiumPropRvOffer", 1)) {
            ASSERT_TRUE(play_test::Tap(d, kNoThanks, 0.5));
        }
        ASSERT_TRUE(play_test::WaitForContinueButton(d));
    }
};

TEST_F(LevelCompleteNotices, WhatWaitsAtHomeIsNamedAndTheWayOnIsHome) {
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    const int daily = Configs::GameConfigs->DailyChallengeUnlockLevel;
    const int events = Configs::GameConfigs->LiveOpsUnlockLevel;
    d.Close();
    struct Case {
        const char* what;
        int level;  // the level played, 0-based: the win makes the counter one more
        play_test::SavedValues extra;
        const std::string& notice;
    };
    const Case cases[] = {
        {"the next level opens the daily puzzle", daily - 2, {}, TextConstants::DailyChallengeUnlocked},
        {"the next level opens the events", events - 2, {}, TextConstants::MiniLiveOpsUnlocked},
        // The week's event runs every day; its first step is far more than complete.
        {"an event's step is complete",
         events + 3,
         {{"MiniLiveOpsProgress", "999"}},
         TextConstants::MiniLiveOpsRewardReady},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play_test::StartAtLevel(d, c.level, c.extra);
        ASSERT_FALSE(HasFatalFailure());
        WinToButtons();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(play_test::Shows(c.notice)) << ::testing::PrintToString(Driver::Texts());
        EXPECT_FALSE(Driver::FindActive("LevelComplete/NextButton")) << "the way on is home";
    }
}

TEST_F(LevelCompleteNotices, APlainWinKeepsTheContinueButton) {
    play_test::StartAtLevel(d, 2);
    ASSERT_FALSE(HasFatalFailure());
    WinToButtons();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Driver::FindActive("LevelComplete/Final/Notice"));
    EXPECT_TRUE(Driver::FindActive("LevelComplete/NextButton"));
}

}  // namespace
