// The streak UFO in the real game: a player on a streak starts the next normal level with the UFO taking the
// configured number of whole kinds, booping once per toy, dressed for the streak; once only, also across a
// relaunch; not on a daily level; and a UFO that takes the last kinds wins the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/zandrill/zandrill_controller.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::StreakUfo;
using Pellun::Casual::Quorrel::StreakUfoRefs;
using PellunKit::Configurations::Configs;
// The ball game, also while its scene is set aside behind the level-complete screen.
Pellun::Casual::Quorrel::ZandrillController* Game() {
    return eng::SceneManager::FindObjectOfType<Pellun::Casual::Quorrel::ZandrillController>(true);
}
using quorrel::drive::Driver;

StreakUfoRefs* Refs() { return eng::SceneManager::FindObjectOfType<StreakUfoRefs>(true); }

class StreakUfoPlay : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    // Launches the player on `level` with `streak` wins in a row and answers the number of kinds the level was
    // dealt, read before the UFO can take any.
    int LaunchOnStreak(int level, int streak, const std::vector<int>* groups = nullptr) {
        play_test::LaunchPlayer(d, level, {{"StreakCount", std::to_string(streak)}, {"StreakUfoLoaded", "0"}});
        if (HasFatalFailure()) return -1;
        for (double end = d.Seconds() + 60; d.Seconds() < end; d.Frame()) {
            auto* g = Game();
            if (!g || !g->IsAlreadyLoaded() || g->GetProps()->RemainingProps() == 0) continue;
            // The configuration is loaded by now, and the start step that reads it is still to come.
            if (groups) Configs::GameConfigs->PropsToRemoveByUfo = *groups;
            return g->GetProps()->RemainingProps();
        }
        ADD_FAILURE() << "no level was dealt";
        return -1;
    }
    StreakUfo* Ufo() { return Game() ? Game()->GetStreakUfo() : nullptr; }
    // Waits for the UFO to start and to leave again.
    void WaitForUfo() {
        for (double end = d.Seconds() + 30; d.Seconds() < end && !(Ufo() && Ufo()->IsRunning());) d.Wait(0.1);
        ASSERT_TRUE(Ufo() && Ufo()->IsRunning());
        for (double end = d.Seconds() + 40; d.Seconds() < end && Ufo()->IsRunning();) d.Wait(0.1);
        ASSERT_FALSE(Ufo()->IsRunning());
        d.Wait(1);
    }
    Driver d{{}};
};

TEST_F(StreakUfoPlay, AStreakStartsTheLevelWithTheUfoTakingWholeKindsOnceAlsoAcrossARelaunch) {
    struct Row {
        int streak;
        bool gems, glasses1, glasses2;
    };
    for (const Row& row : {Row{3, true, false, true}, Row{4, true, false, true}}) {
        SCOPED_TRACE("streak " + std::to_string(row.streak));
        const int dealt = LaunchOnStreak(10, row.streak);
        ASSERT_GT(dealt, 3);
        ASSERT_NO_FATAL_FAILURE(WaitForUfo());
        // The count is capped at three: three kinds, nine toys, nine boops.
        const int groups = Configs::GameConfigs->PropsToRemoveByUfo.at(2);
        EXPECT_EQ(Game()->GetProps()->RemainingProps(), dealt - groups);
        EXPECT_EQ(Ufo()->Boops(), groups * Configs::ZandrillGameConfigs->PropsToMatch);
        EXPECT_EQ(Refs()->Gems->ActiveSelf(), row.gems);
        EXPECT_EQ(Refs()->Glasses1->ActiveSelf(), row.glasses1);
        EXPECT_EQ(Refs()->Glasses2->ActiveSelf(), row.glasses2);
        EXPECT_FALSE(Refs()->Ufo->ActiveSelf()) << "the UFO has flown off";
        EXPECT_EQ(Driver::SavedValue("StreakUfoLoaded"), "1");
    }

    // Closed and reopened mid-level: the level comes back without the taken kinds and without a second UFO.
    const int left = Game()->GetProps()->RemainingProps();
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    ASSERT_TRUE(play_test::WaitForLevel(d));
    d.Wait(3);
    EXPECT_FALSE(Ufo()->IsRunning());
    EXPECT_EQ(Ufo()->Boops(), 0);
    EXPECT_EQ(Game()->GetProps()->RemainingProps(), left);

    // Once the level is won the flag is clear for the next one.
    play_test::PickEveryToy(d);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelComplete"));
    EXPECT_EQ(Driver::SavedValue("StreakUfoLoaded"), "0");
}

TEST_F(StreakUfoPlay, NoUfoBelowTheStreakNorOnADailyLevel) {
    const int dealt = LaunchOnStreak(10, 2);
    ASSERT_GT(dealt, 0);
    ASSERT_TRUE(play_test::WaitForLevel(d));
    d.Wait(3);
    EXPECT_FALSE(Ufo()->IsRunning());
    EXPECT_EQ(Game()->GetProps()->RemainingProps(), dealt);
    EXPECT_NE(Driver::SavedValue("StreakUfoLoaded"), "1");

    // On a streak, before the level's own UFO has run, a daily level is not given one.
    ASSERT_GT(LaunchOnStreak(10, 3), 0);
    ASSERT_TRUE(EventManager::DoFireIsStreakActiveEvent());
    EXPECT_FALSE(Ufo()->LoadUfo(LevelType::DailyChallenge));
    EXPECT_FALSE(Ufo()->IsRunning());
    EXPECT_NE(Driver::SavedValue("StreakUfoLoaded"), "1");
}

TEST_F(StreakUfoPlay, AUfoThatTakesTheLastKindsWinsTheLevel) {
    // More groups than the level has kinds.
    const std::vector<int> everything{1, 2, 20};
    const int dealt = LaunchOnStreak(4, 3, &everything);
    ASSERT_GT(dealt, 0);
    ASSERT_LT(dealt, 20);
    const int wins = Game()->Flow()->Wins();
    for (double end = d.Seconds() + 10; d.Seconds() < end && !Ufo()->IsRunning();) d.Wait(0.1);
    ASSERT_TRUE(Ufo()->IsRunning());
    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelComplete", 30));
    EXPECT_EQ(Game()->GetProps()->RemainingProps(), 0);
    EXPECT_EQ(Game()->Flow()->Wins(), wins + 1);
    EXPECT_GE(Ufo()->Boops(), dealt * Configs::ZandrillGameConfigs->PropsToMatch) << "a boop for every toy taken";
    // The level's end ends the flight: no UFO is left over the next level.
    EXPECT_FALSE(Ufo()->IsRunning());
    EXPECT_FALSE(Refs()->Ufo->ActiveSelf());
    EXPECT_EQ(Driver::SavedValue("StreakUfoLoaded"), "0");
}

TEST_F(StreakUfoPlay, OnALevelResumedWithToysInTheTrayTheUfoLeavesTheirKind) {
    // Two toys of a kind in the tray, then the game is closed; it comes back on a streak.
    ASSERT_GT(LaunchOnStreak(10, 2), 3);
    ASSERT_TRUE(play_test::WaitForLevel(d));
    auto* props = Game()->GetProps();
    const int kind = props->RemainingPropsIds().front();
    for (int i = 0; i < 2; ++i) {
        props->PropSelected(props->PropsOf(kind).front());
        d.Wait(0.6);
    }
    d.Wait(1);
    const int before = props->RemainingProps();
    ASSERT_EQ(std::ranges::count(Game()->GetTray()->GetPropsFromTray(), kind), 2);
    ASSERT_TRUE(Driver::SetSavedValue("StreakCount", "3"));
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    ASSERT_NO_FATAL_FAILURE(WaitForUfo());
    const int groups = Configs::GameConfigs->PropsToRemoveByUfo.at(2);
    const auto& left = Game()->GetProps()->RemainingPropsIds();
    EXPECT_NE(std::find(left.begin(), left.end(), kind), left.end()) << "the kind begun in the tray stays";
    EXPECT_EQ(Game()->GetProps()->RemainingProps(), before - groups);
    EXPECT_EQ(std::ranges::count(Game()->GetTray()->GetPropsFromTray(), kind), 2) << "the tray came back as it was";
}

}  // namespace
