// Stars of the ball game: what merges give with the combo, the combo's countdown on game time, the stars for
// the time left, what is saved per level type and in the life-time totals, and the flights to the counter.
#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "kit/data/currency_manager.h"
#include "kit/data/database_manager.h"
#include "tests/match/stars_fixture.h"

namespace {

using Pellun::Casual::Quorrel::StarsController;
using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Database::DatabaseManager;

class Stars : public test::StarsTest {};

TEST_F(Stars, EachMergeGivesTheMultiplierThenRaisesItAndShortensTheNextWindow) {
    controller->LoadLevelStars("Normal");
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(comboView->ComboText->GetText(), "x1");
    // The window for the next merge is 8 - multiplier seconds, never below 3.
    struct Step {
        int given, multiplierAfter;
        float window;
    };
    const Step steps[] = {{1, 2, 6}, {2, 3, 5}, {3, 4, 4}, {4, 5, 3}, {5, 6, 3}, {6, 7, 3}};
    int total = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(Merge(), s.given);
        total += s.given;
        EXPECT_EQ(controller->Combo()->CurrentMultiplier(), s.multiplierAfter);
        EXPECT_NEAR(controller->Combo()->TimeForMove(), s.window, 0.02f);
        Run(0.5f);
    }
    EXPECT_EQ(controller->GetCurrentLevelStars(), total);
    EXPECT_EQ(comboView->ComboText->GetText(), "x7");  // after its pop

    // While the magnet runs a merge pays the multiplier and leaves it; a doubled reward pays twice.
    EXPECT_EQ(Merge(false), 7);
    EXPECT_EQ(controller->Combo()->CurrentMultiplier(), 7);
    EXPECT_EQ(Merge(false, true), 14);
}

TEST_F(Stars, TheStarMultiplierBonusGivesBackTheTimeOfItsOwnSteps) {
    controller->LoadLevelStars("Normal");
    controller->AddBonusStarsMultiplier(2);
    EXPECT_EQ(controller->Combo()->CurrentMultiplier(), 3);
    EXPECT_NEAR(controller->Combo()->TimeForMove(), 7, 0.02f);  // 8 - 3 + 2
    EXPECT_EQ(Merge(), 3);
    EXPECT_EQ(controller->Combo()->CurrentMultiplier(), 4);
    EXPECT_NEAR(controller->Combo()->TimeForMove(), 6, 0.02f);  // 8 - 4 + 2
}

TEST_F(Stars, BelowTheUnlockLevelTheBarIsHiddenAndEveryMergeGivesOne) {
    test::g_currentLevel = 1;  // the combo unlocks at index 2
    controller->LoadLevelStars("Normal");
    EXPECT_FALSE(BarShown());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Merge(), 1);
    controller->AddBonusStarsMultiplier(2);
    EXPECT_EQ(Merge(), 1);
    // The lock is decided again at each level start.
    test::g_currentLevel = 2;
    controller->LoadLevelStars("Normal");
    EXPECT_TRUE(BarShown());
    Merge();
    EXPECT_EQ(Merge(), 2);
}

TEST_F(Stars, TheComboCountsDownOnGameTimeAndHoldsWhilePaused) {
    controller->LoadLevelStars("Normal");
    Merge();  // multiplier 2, 6 s to go
    Run(3);
    EXPECT_NEAR(BarFill(), 0.5f, 0.02f);
    EXPECT_EQ(controller->Combo()->CurrentMultiplier(), 2);

    // A paused level holds the countdown, whether through the stars or a stopped game clock.
    controller->PauseStars();
    Run(10);
    EXPECT_EQ(controller->Combo()->CurrentMultiplier(), 2);
    controller->ResumeStars();
    eng::Time::SetTimeScale(0);
    Run(10);
    EXPECT_EQ(controller->Combo()->CurrentMultiplier(), 2);
    eng::Time::SetTimeScale(1);

    Run(2.9f);
    EXPECT_EQ(controller->Combo()->CurrentMultiplier(), 2);
    Run(0.2f);
    EXPECT_EQ(controller->Combo()->CurrentMultiplier(), 1);
    EXPECT_EQ(BarFill(), 0);
    EXPECT_EQ(Merge(), 1);  // the combo starts over
}

TEST_F(Stars, TheTimeLeftTurnsIntoStarsRoundedHalfToEven) {
    controller->LoadLevelStars("Normal");
    struct Case {
        float seconds;
        int stars;
    };
    // 2 s a star: 18.5 rounds down to 18, 19.5 up to 20.
    for (Case c : {Case{37, 18}, Case{39, 20}, Case{40, 20}, Case{1, 0}, Case{0, 0}}) {
        int before = controller->GetCurrentLevelStars();
        float wait = controller->GiveStarsOnRemainingTime(c.seconds);
        EXPECT_EQ(controller->GetCurrentLevelStars() - before, c.stars) << c.seconds;
        EXPECT_NEAR(wait, c.stars * 0.04f + 0.5f, 1e-4f) << c.seconds;
    }
    // The counter catches up once the last star has landed, within the time the flow waits.
    Run(0.3f + 40 * 0.04f + 0.8f);
    EXPECT_EQ(Shown(), "58");
}

TEST_F(Stars, StarsAreCountedAtOnceAndShownOnePerLanding) {
    controller->LoadLevelStars("Normal");
    controller->AddBonusStarsMultiplier(11);  // 12 stars on the next merge
    EXPECT_EQ(Merge(false), 12);
    EXPECT_EQ(controller->GetCurrentLevelStars(), 12);
    EXPECT_EQ(Shown(), "0");
    // Star i leaves at i x 0.04 s and lands 0.8 s later.
    Run(0.2f + 0.8f);
    int shown = std::stoi(Shown());
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 12);
    Run(1.0f);
    EXPECT_EQ(Shown(), "12");
    // All twelve are back, and at most ten copies are kept.
    EXPECT_EQ(controller->Animations()->StarsPool().ActiveCount(), 0u);
    EXPECT_LE(controller->Animations()->StarsPool().PooledCount(), 10u);
    EXPECT_EQ(flights->ChildCount(), 0u);
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(Stars, TheLevelsStarsAreSavedPerLevelTypeAndComeBackOnResume) {
    controller->LoadLevelStars("Normal");
    Merge();
    Merge();  // 1 + 2
    controller->LoadLevelStars("DailyChallenge");
    EXPECT_EQ(controller->GetCurrentLevelStars(), 0);
    Merge();
    EXPECT_EQ(DatabaseManager::GetInt("StarsInLevelNormal", -1), 3);
    EXPECT_EQ(DatabaseManager::GetInt("StarsInLevelDailyChallenge", -1), 1);

    // A relaunch: a new controller on the same save resumes the interrupted level with its stars.
    eng::Node::Destroy(&controller->GetNode());
    Frames(1);
    StarsController* resumed = MakeController();
    resumed->LoadLevelStars("Normal");
    EXPECT_EQ(resumed->GetCurrentLevelStars(), 3);
    EXPECT_EQ(Shown(), "3");

    // The end of the level hands the stars to the level-complete screen and clears the saved ones.
    resumed->ResetStars();
    EXPECT_EQ(resumed->CurrentLevelStars(), 3);
    EXPECT_EQ(EventManager::DoFireGetLevelStarsEvent(), 3);
    EXPECT_EQ(resumed->GetCurrentLevelStars(), 0);
    EXPECT_EQ(DatabaseManager::GetInt("StarsInLevelNormal", -1), 0);

    // A new daily challenge starts from nothing.
    resumed->ForceResetStarsState("DailyChallenge");
    EXPECT_EQ(DatabaseManager::GetInt("StarsInLevelDailyChallenge", -1), 0);
    EXPECT_EQ(resumed->CurrentLevelStars(), 0);
}

TEST_F(Stars, AWinBanksTheLevelIntoTheTotalsAndTheWalletOnlyWhenForced) {
    controller->LoadLevelStars("Normal");
    controller->GiveStarsOnPowerUpsBurst({100, 100, 0}, 5);
    const double wallet = CurrencyManager::GetCurrency(Currency::Stars);
    controller->GiveStars(false);  // a normal level: the level-complete screen banks it
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Stars), wallet);
    EXPECT_EQ(controller->GetLifeTimeStars(), 5);
    EXPECT_EQ(EventManager::DoFireGetLevelStarsEvent(), 5);

    controller->LoadLevelStars("DailyChallenge");
    controller->GiveStarsOnPowerUpsBurst({100, 100, 0}, 4);
    controller->GiveStars(true);  // a daily challenge banks at once
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Stars), wallet + 4);
    EXPECT_EQ(controller->GetLifeTimeStars(), 9);
    EXPECT_EQ(DatabaseManager::GetInt(StarsController::kLifeTimeStarsKey, -1), 9);
}

TEST_F(Stars, TheLifeTimeTotalsAnswerWhatIsSavedAndTheLeaderboardPicksOne) {
    controller->AddLifeTimeStars(2);
    // The saved total as it stands, also when it is small.
    EXPECT_EQ(controller->GetLifeTimeStars(), 2);
    EventManager::DoFireAddStarsWithMultiplierEvent(30);
    EventManager::DoFireAddStarsWithMultiplierEvent(12);
    EXPECT_EQ(controller->GetLifeTimeStarsWithMultiplier(), 42);
    Configs::GameConfigs->CountLifeTimeStarsWithMultiplier = true;
    EXPECT_EQ(EventManager::DoFireGetLeaderBoardStarsEvent(), 42);
    Configs::GameConfigs->CountLifeTimeStarsWithMultiplier = false;
    EXPECT_EQ(EventManager::DoFireGetLeaderBoardStarsEvent(), 2);

    EventManager::DoFireResetLifeTimeStarsEvent();
    EXPECT_EQ(controller->GetLifeTimeStars(), 0);
    EXPECT_EQ(controller->GetLifeTimeStarsWithMultiplier(), 0);
}

TEST_F(Stars, AControllerThatIsGoneNoLongerAnswersTheHub) {
    controller->LoadLevelStars("Normal");
    Merge();
    EXPECT_EQ(EventManager::DoFireGetStarPositionInUIEvent(), view->TargetPoint->Position());
    eng::Node::Destroy(&controller->GetNode());
    Frames(1);
    EXPECT_EQ(EventManager::DoFireGetLevelStarsEvent(), 0);
    EventManager::DoFireAddStarsWithMultiplierEvent(5);  // would reach a destroyed controller
    EXPECT_EQ(DatabaseManager::GetInt(StarsController::kLifeTimeStarsWithMultiplierKey, 0), 0);
    // Stars still flying land quietly.
    Run(1.5f);
    EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
