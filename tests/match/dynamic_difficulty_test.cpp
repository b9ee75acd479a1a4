/*
 * Checks how DynamicDifficulty turns a saved player tier into level time and proximity, and how
 * losses and wins move that tier. The fixture opens a preference store in the test's data folder,
 * installs a small hand-written config and answers the current level through the event hub. Saved
 * keys and the level are set before a DynamicDifficulty is built, because its starting tier comes
 * from them. GetDynamicTime must run before LevelWon, which judges the remaining seconds as a
 * share of the level time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/prefs.h"
#include "kit/config/configs.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "match/difficulty/dynamic_difficulty.h"
#include "tests/engine/fixture.h"

namespace {

using Pellun::Casual::Quorrel::DynamicDifficulty;
using PellunKit::Configurations::Configs;
using PellunKit::Database::DatabaseManager;
using PellunKit::Events::Bind;

class DynamicDifficultyTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
        auto c = std::make_shared<ZandrillGameConfig>();
        c->DynamicTimeBaseValue = 0.95f;
        c->PlayerMaxTier = 10;
        c->LevelTimeRange = {30, 600};
        c->ProximityRange = {0.2f, 0.9f};
        c->ProximityDecrementValue = 0.1f;
        c->PropsPercentageToSustainTier = 0.2f;
        c->TimePercentageToSustainTier = 0.3f;
        c->DoubleTierIncreaseOnLevel = 5;
        // Each entry is a tier range and the level it applies from. Level 5 lies between 4 and 20,
        // so it gets {2, 8} and a new player starts at its lower end, tier 2.
        c->PlayerTierRange = {{{0, 3}, 1}, {{2, 8}, 4}, {{5, 10}, 20}};
        Configs::ZandrillGameConfigs = c;
        EventManager::OnGetCurrentLevel += Bind(this, &DynamicDifficultyTest::Level);
    }
    void TearDown() override {
        // The level handler is bound to this fixture object, so it must be gone before the object
        // is destroyed.
        EventManager::ClearAllListeners();
        Configs::Clear();
        EngineTest::TearDown();
    }
    int Level() { return level; }
    int level = 0;
};

TEST_F(DynamicDifficultyTest, StartsAtTheRangeOfTheCurrentLevelAndComputesTime) {
    level = 5;  // the second range applies from the fourth level on
    DynamicDifficulty d;
    EXPECT_EQ(d.Tier().CurrentTier(), 2);
    DatabaseManager::SetInt("TierStartKey", 7);
    DynamicDifficulty saved;
    // 0.95^3 x 120 = 102.885
    EXPECT_EQ(saved.GetDynamicTime(120), 103);
    EXPECT_EQ(saved.GetDynamicTime(10), 30) << "clamped to the level time range";
}

TEST_F(DynamicDifficultyTest, TimeOutsLowerTheTierOnceAndTightenTheProximity) {
    level = 5;
    DatabaseManager::SetInt("TierKey", 6);
    DynamicDifficulty d;
    EXPECT_FLOAT_EQ(d.GetDynamicProximity(0.3f), 0.3f);
    d.LevelLost(0.1f);  // few kinds left: one down
    EXPECT_EQ(d.Tier().CurrentTier(), 5);
    EXPECT_FLOAT_EQ(d.GetDynamicProximity(0.3f), 0.4f);
    d.LevelLost(0.1f);  // the third attempt no longer moves the tier
    EXPECT_EQ(d.Tier().CurrentTier(), 5);
    // One step of 0.1 already takes 0.85 to 0.95, past the upper limit of 0.9.
    EXPECT_FLOAT_EQ(d.GetDynamicProximity(0.85f), 0.9f) << "clamped to the proximity range";
    EXPECT_EQ(DatabaseManager::GetInt("TierKey", 0), 5);
}

TEST_F(DynamicDifficultyTest, CleanWinsRaiseTheTier) {
    struct Case {
        int remaining, freezes, hints, level, tierAfter;
    };
    // Level time 100 s at tier 2 of the range [2, 8].
    const Case cases[] = {
        {30, 0, 3, 5, 3},  // exactly the sustain share, three hints: +1
        {50, 0, 0, 5, 3},  // exactly half: +1, not +2
        {51, 0, 0, 5, 4},  // more than half past the double level: +2
        {51, 0, 0, 4, 3},  // before the double level: +1
        {90, 1, 0, 5, 2},  // a freeze: none
        {90, 0, 4, 5, 2},  // four hints: none
        {29, 0, 0, 5, 2},  // too little time left: none
    };
    for (const Case& c : cases) {
        // Tier changes are saved, so without this a case would start from the tier the previous
        // one reached instead of 2.
        eng::Prefs::DeleteAll();
        level = c.level;
        DynamicDifficulty d;
        ASSERT_EQ(d.Tier().CurrentTier(), 2);
        // With a base of 1 the tier no longer changes the time, as any power of 1 is 1. The level
        // time is then 100 s and the remaining seconds read as percentages: 30 is the 0.3 needed
        // to sustain the tier.
        Configs::ZandrillGameConfigs->DynamicTimeBaseValue = 1;
        ASSERT_EQ(d.GetDynamicTime(100), 100);
        d.LevelWon(c.remaining, c.freezes, c.hints);
        EXPECT_EQ(d.Tier().CurrentTier(), c.tierAfter) << c.remaining << " s, level " << c.level;
        EXPECT_EQ(d.Tier().LastTier(), c.tierAfter);
        EXPECT_FALSE(DatabaseManager::HasKey("LevelAttemptKey"));
    }
}

}  // namespace
