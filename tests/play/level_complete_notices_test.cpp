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

    // Wins the level under way and waits until the screen's buttons stand.
    void WinToButtons() {
        play_test::WinAndClaimStars(d);
        ASSERT_FALSE(HasFatalFailure());
        for (double end = d.Seconds() + 8; d.Seconds() < end && !Driver::FindActive("LevelComplete/HomeButton");)
            d.Wait(0.2);
        d.Wait(1.5);
    }
};

TEST_F(LevelCompleteNotices, TheLevelBeforeTheDailyPuzzleSendsThePlayerHome) {
    // The win makes the counter one short of the daily puzzle's level: the next level opens it.
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    const int unlock = Configs::GameConfigs->DailyChallengeUnlockLevel;
    d.Close();
    play_test::StartAtLevel(d, unlock - 2);
    ASSERT_FALSE(HasFatalFailure());
    WinToButtons();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(play_test::Shows(TextConstants::DailyChallengeUnlocked));
    EXPECT_FALSE(Driver::FindActive("LevelComplete/NextButton")) << "the way on is home";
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
