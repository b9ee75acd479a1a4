/*
 * Checks how levels are chosen and counted: the wrap of level numbers past the end of a list, the
 * tables filled through events, the queue of games to play with its saved counters, and the
 * loading of the real meta data file. The controllers are reached mostly through the static
 * EventManager, so a test builds its LevelController before it fires rows at it. Listeners and
 * saved values outlive a single controller, which is why the fixture resets the listeners around
 * each test and one test builds two controllers in turn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "app/levels/level_controller.h"
#include "engine/assets/assets.h"
#include "engine/prefs/prefs.h"
#include "kit/data/database_manager.h"
#include "kit/data/meta_level_records.h"
#include "kit/data/meta_loader.h"
#include "kit/events/event_manager.h"
#include "tests/engine/fixture.h"

namespace {

using PellunKit::Database::DatabaseManager;

class LevelsTest : public test::EngineTest {
  protected:
    // The base set-up comes first, then the saved values are opened in the fixture's data folder.
    // Clearing the listeners keeps a controller from elsewhere from answering this test's events.
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
        EventManager::ClearAllListeners();
    }
    void TearDown() override {
        EventManager::ClearAllListeners();
        EngineTest::TearDown();
    }
    // Ids run from 0 to count - 1. The default vipAt of -1 matches no index, so no row is VIP.
    static void AddRows(int count, int vipAt = -1) {
        for (int i = 0; i < count; ++i)
            EventManager::DoFireAddLevelDataEvent(LevelDataModel(i, GameType{"Zandrill"}, i == vipAt, false));
    }
    // The level data is of the Zandrill class whatever the name, so "TestGame" levels differ only
    // in their game type.
    static void AddGameLevels(const std::string& game, int count) {
        for (int i = 0; i < count; ++i)
            EventManager::DoFireAddGameLevelDataEvent(
                GameLevelDataModel{std::make_shared<ZandrillLevelDataModel>(i, false, GameType{game})});
    }
};

TEST(LevelWrap, LevelsPastTheEndReplayTheSecondHalf) {
    struct Case {
        int levelId, count, expected;
    };
    // With 10 levels and a share of a half, 5 to 9 are replayed: level 14 is 4 past the end and
    // gives 5 + 4 = 9, and level 15 starts again at 5. A list of one level can only answer 0.
    for (const Case c : {Case{9, 10, 9},
                         {10, 10, 5},
                         {14, 10, 9},
                         {15, 10, 5},
                         {100, 100, 50},
                         {149, 100, 99},
                         {150, 100, 50},
                         {0, 1, 0},
                         {3, 1, 0}}) {
        EXPECT_EQ(LevelDataController::GetClampedLevelId(c.levelId, c.count, 0.5f), c.expected)
            << c.levelId << " of " << c.count;
    }
}

// Shares that would send the wrapped index out of the list (an odd count at a half, more than a half, none) keep
// it inside, and still replay from the first replayed level to the end.
TEST(LevelWrap, AWrappedIndexAlwaysLiesInsideTheList) {
    for (float share : {0.0f, 0.3f, 0.5f, 0.7f, 1.0f, 1.5f, -0.5f}) {
        for (int count : {1, 2, 7, 10, 11}) {
            std::set<int> seen;
            // Three list lengths past the end, enough for the replayed part to come round more
            // than once.
            for (int level = count; level < count + 3 * count; ++level) {
                const int index = LevelDataController::GetClampedLevelId(level, count, share);
                ASSERT_GE(index, 0) << share << " " << count << " " << level;
                ASSERT_LT(index, count) << share << " " << count << " " << level;
                seen.insert(index);
            }
            // Without holes, the span equals the number of distinct indices: 11 levels at a half
            // give 6 to 10, and 10 - 6 + 1 = 5.
            EXPECT_EQ(*seen.rbegin() - *seen.begin() + 1, static_cast<int>(seen.size())) << "a contiguous replay";
        }
    }
    EXPECT_EQ(LevelDataController::GetClampedLevelId(11, 11, 0.5f), 6);
    EXPECT_EQ(LevelDataController::GetClampedLevelId(15, 11, 0.5f), 10);
    EXPECT_EQ(LevelDataController::GetClampedLevelId(16, 11, 0.5f), 6);
    // An empty list answers 0, which is no valid index there, so a caller still has to handle the
    // empty list itself.
    EXPECT_EQ(LevelDataController::GetClampedLevelId(5, 0, 0.5f), 0);
}

TEST_F(LevelsTest, GameLevelsAreKeptPerGameTypeAndWrapped) {
    LevelController levels(LevelSettings{0.5f, {GameType{"Zandrill"}}});
    AddGameLevels("Zandrill", 10);
    AddGameLevels("TestGame", 2);
    EXPECT_EQ(levels.Data().GameLevelCount("Zandrill"), 10);
    // Level 14 of 10 wraps to 9, as in the wrap test above.
    EXPECT_EQ(EventManager::DoFireGetGameLevelDataEvent(GameDataContainer(GameType{"Zandrill"}, 14)).Data->LevelId(),
              9);
    EXPECT_EQ(
        EventManager::DoFireGetGameLevelDataEvent(GameDataContainer(GameType{"TestGame"}, 1)).Data->GameType().GameName,
        "TestGame");
    // A game type with no levels answers with null data, so callers must check before using it.
    EXPECT_EQ(EventManager::DoFireGetGameLevelDataEvent(GameDataContainer(GameType{"Other"}, 0)).Data, nullptr);

    AddRows(2);
    // Rows of the main list do not wrap: an index outside the two rows answers a model with an
    // empty game name.
    EXPECT_EQ(EventManager::DoFireGetLevelDataEvent(1).LevelId, 1);
    EXPECT_TRUE(EventManager::DoFireGetLevelDataEvent(2).GameType.GameName.empty());
    EXPECT_TRUE(EventManager::DoFireGetLevelDataEvent(-1).GameType.GameName.empty());
}

// The inner block destroys the first controller before the second is built, so the values checked
// between them come from the database alone.
TEST_F(LevelsTest, PassingLevelsRaisesTheSavedCounters) {
    {
        LevelController levels;
        AddRows(3, /*vipAt=*/1);
        EXPECT_EQ(EventManager::DoFireGetGameLevelEvent(GameType{"Zandrill"}), 0);
        EXPECT_EQ(levels.GetCurrentGame().LevelId, 0);  // an empty queue takes the row of the passed levels
        EXPECT_EQ(levels.Generation().QueuedCount(), 1);
        // Progress is counted while the passed game is still queued, and only then is it removed.
        // The next GetCurrentGame finds the queue empty and takes the row at the new total, here
        // row 1, the VIP one.
        EventManager::DoFireUpdateLevelProgressEvent();
        levels.RemoveLastGame();
        EXPECT_EQ(EventManager::DoFireGetCurrentLevelEvent(), 1);
        EXPECT_EQ(EventManager::DoFireGetTotalLevelsEvent(), 1);
        EXPECT_EQ(EventManager::DoFireGetTotalVipLevelsEvent(), 0);

        // A VIP level counts in both totals but leaves the shown level.
        EXPECT_TRUE(levels.GetCurrentGame().IsVIP);
        EXPECT_TRUE(EventManager::DoFireIsVipGamePlayedEvent());
        EventManager::DoFireUpdateLevelProgressEvent();
        levels.RemoveLastGame();
        EXPECT_EQ(EventManager::DoFireGetCurrentLevelEvent(), 1);
        EXPECT_EQ(EventManager::DoFireGetTotalLevelsEvent(), 2);
        EXPECT_EQ(EventManager::DoFireGetTotalVipLevelsEvent(), 1);
        EXPECT_EQ(EventManager::DoFireGetGameLevelEvent(GameType{"Zandrill"}), 2);
        // Removing a game does not refill the queue; asking for the current game does.
        EXPECT_EQ(levels.Generation().QueuedCount(), 0);
    }
    EXPECT_EQ(DatabaseManager::GetInt("CurrentLevel"), 1);
    EXPECT_EQ(DatabaseManager::GetInt("TotalLevelsPassed"), 2);
    EXPECT_EQ(DatabaseManager::GetInt("TotalVipLevelsPassed"), 1);
    EXPECT_EQ(DatabaseManager::GetInt("Zandrill"), 2);

    // The next run starts from the saved counters, and its first level is the third row.
    LevelController levels;
    AddRows(3, 1);
    EXPECT_EQ(EventManager::DoFireGetCurrentLevelEvent(), 1);
    // The row follows the total of 2, not the shown level of 1, because the VIP level raised only
    // the total.
    EXPECT_EQ(levels.GetCurrentGame().LevelId, 2);
    EventManager::DoFireUpdateLevelProgressEvent();  // the counter of a game type not read this run still grows
    EXPECT_EQ(DatabaseManager::GetInt("Zandrill"), 3);
}

TEST_F(LevelsTest, PastTheMainListAGameTypeIsDrawn) {
    DatabaseManager::SetInt("TotalLevelsPassed", 3);
    LevelController levels(LevelSettings{0.5f, {GameType{"TestGame"}}});
    AddRows(3, 2);
    // The offset is added to the 3 levels passed: 3 + 0 is past the last row index, 2, so a type
    // is drawn. With a single type in the settings the draw has one possible result.
    const LevelDataModel row = EventManager::DoFireGetGameToAssignEvent(0);
    EXPECT_EQ(row.GameType.GameName, "TestGame");
    EXPECT_EQ(row.LevelId, 0);
    EXPECT_FALSE(row.IsVIP);
    EXPECT_EQ(EventManager::DoFireGetGameToAssignEvent(-1).LevelId, 2);  // rows are taken from the passed total
    EXPECT_EQ(levels.GetCurrentGame().GameType.GameName, "TestGame");    // the first queued stays the head
    // Each of the two assign calls queued a game, and GetCurrentGame added none because the queue
    // was not empty.
    EXPECT_EQ(levels.Generation().QueuedCount(), 2);

    // With no rows and no types to draw from, asking for a game throws instead of answering an
    // empty row.
    LevelGenerationController none(LevelSettings{0.5f, {}});
    EXPECT_THROW(none.GetGameToAssign(0), std::runtime_error);
    EXPECT_FALSE(none.IsVipGamePlayed());
    none.RemoveLastPlayedGame();  // nothing queued: nothing happens
}

TEST_F(LevelsTest, TheShippedFileFillsTheLevelTables) {
    // Built before the load, so that it is listening when the file's rows are fired.
    LevelController levels;
    PellunKit::DataLoader::MetaLoaderConfig config;
    config.propsPacksLevelsToUnlock.assign(16, 0);
    config.metaFileVersion = 1;
    // The loader is given the address of a local, so the config must live through LoadData, and
    // the pointer is cleared afterwards.
    PellunKit::DataLoader::MetaLoader::SetConfig(&config);
    // The content folder is found beside the test's own executable, so the working directory does
    // not matter.
    eng::Assets::SetRoot((std::filesystem::canonical("/proc/self/exe").parent_path() / "content").string());
    PellunKit::DataLoader::MetaLoader::LoadData();
    PellunKit::DataLoader::MetaLoader::SetConfig(nullptr);

    EXPECT_GE(levels.Data().LevelCount(), 12);
    EXPECT_GT(levels.Generation().VipLevelInterval(), 0);
    const LevelDataModel first = levels.GetCurrentGame();
    const GameLevelDataModel level =
        EventManager::DoFireGetGameLevelDataEvent(GameDataContainer(first.GameType, first.LevelId));
    // The raw pointer is valid only while `level` holds the shared data. The cast gives null for
    // another game's data, and the assert stops the test before it is used.
    auto* zandrill = dynamic_cast<ZandrillLevelData*>(level.Data.get());
    ASSERT_NE(zandrill, nullptr);
    EXPECT_GT(zandrill->LevelTime(), 0);
    EXPECT_GT(zandrill->ObjectsCount(), 0);
}

}  // namespace
