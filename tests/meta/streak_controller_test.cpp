// The win streak's count: which wins count, what ends it, how it is capped and what survives a relaunch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/config/configs.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "meta/streak/streak_controller.h"
#include "tests/kit/kit_fixture.h"

namespace {

using Pellun::Casual::Streak::StreakController;
using PellunKit::Configurations::Configs;
using PellunKit::Database::DatabaseManager;
using PellunKit::Events::Bind;

// The level counter (0-based), which the win has already advanced when the streak hears of it.
struct Progress {
    int level = 0;
    int Current() { return level; }
};

class StreakControllerTest : public test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        Configs::GameConfigs = std::make_shared<GameConfig>();
        Configs::GameConfigs->StreakStartLevel = 5;
        Configs::GameConfigs->MinLevelToActivateStreak = 3;
        Configs::GameConfigs->MaxStreakCap = 3;
        EventManager::OnGetCurrentLevel += Bind(&progress, &Progress::Current);
    }
    // Wins the level shown as `shown` (1-based): the counter moves past it first.
    void Win(StreakController& streak, int shown) {
        progress.level = shown;
        streak.LevelWon();
    }
    Progress progress;
};

TEST_F(StreakControllerTest, WinsCountFromTheStartLevelOnAndTheAnswersFollow) {
    struct Case {
        const char* name;
        std::vector<int> wins;  // levels won, as shown to the player
        bool lostAfter;
        int saved, current;
        bool active;
    };
    const Case cases[] = {
        {"before the start level", {3, 4}, false, 0, 0, false},
        {"the start level counts", {4, 5}, false, 1, 1, false},
        {"active from three", {5, 6, 7}, false, 3, 3, true},
        {"capped when answered, kept whole", {5, 6, 7, 8, 9, 10, 11}, false, 7, 3, true},
        {"a loss ends it", {5, 6, 7, 8}, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DatabaseManager::RemoveKey(StreakController::kStreakKey);
        StreakController streak;
        for (int level : c.wins) Win(streak, level);
        if (c.lostAfter) streak.LevelLost();
        EXPECT_EQ(DatabaseManager::GetInt(StreakController::kStreakKey, 0), c.saved);
        EXPECT_EQ(EventManager::DoFireGetCurrentStreakCountEvent(), c.current);
        EXPECT_EQ(EventManager::DoFireIsStreakActiveEvent(), c.active);
    }
}

TEST_F(StreakControllerTest, UnlockedFromTheStartLevel) {
    StreakController streak;
    progress.level = 3;  // the level shown as 4 is being played
    EXPECT_FALSE(EventManager::DoFireIsStreakUnlockedEvent());
    progress.level = 4;
    EXPECT_TRUE(EventManager::DoFireIsStreakUnlockedEvent());
}

TEST_F(StreakControllerTest, TheCountSurvivesARelaunch) {
    {
        StreakController streak;
        Win(streak, 6);
        Win(streak, 7);
    }
    EXPECT_EQ(EventManager::CurrentStreakCount.AnswererCount(), 0u) << "a gone controller still answers";
    StreakController again;
    EXPECT_EQ(EventManager::DoFireGetCurrentStreakCountEvent(), 2);
}

}  // namespace
