/*
 * Feeds small CSV texts to MetaLoader and checks the records it hands out, and that bad,
 * incomplete or missing files are refused. Section and File build the text, the loader fires an
 * event per record, and a Recorder bound before the load collects them for comparison. The
 * loader's config, the events and the saved file choice are static state shared between tests, so
 * the fixture sets them up and detaches them around each one. LoadDataUsingCSV returns false when
 * a section had no rows and throws MetaDataError for a bad row; LoadData turns the incomplete case
 * into an error as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/prefs/prefs.h"
#include "kit/config/configs.h"
#include "kit/data/meta_level_records.h"
#include "kit/data/meta_loader.h"
#include "kit/data/meta_loader_state.h"
#include "kit/events/event_manager.h"
#include "tests/engine/fixture.h"

namespace {

using Pellun::Casual::DailyChallenge::DailyChallengeData;
using Pellun::Casual::DailyChallenge::DailyChallengeDataModel;
using PellunKit::DataLoader::MetaDataError;
using PellunKit::DataLoader::MetaLoader;
using PellunKit::DataLoader::MetaLoaderConfig;
using PellunKit::Events::Bind;

// Everything the loader fires, as the owners would collect it.
struct Recorder {
    std::vector<LevelDataModel> levels;
    // A list and not a single number, so comparing it with {10} also proves that the event fired
    // exactly once.
    std::vector<int> vipIntervals;
    std::vector<DailyChallengeDataModel> challenges;
    std::vector<DailyChallengeRewardData> rewards;
    std::vector<GameLevelDataModel> gameLevels;
    std::vector<ChestData> chests;
    std::vector<MiniLiveOpsEventModel> specialEvents, events;
    std::vector<HintModel> hints;

    // Binds the recorder by its address, and nothing here unsubscribes it. Once a Recorder leaves
    // its scope, ClearAllListeners has to run before another record is fired, or the event would
    // call into a dead object. For the same reason a bound Recorder must stay where it is.
    Recorder() {
        EventManager::OnAddLevelData += Bind(this, &Recorder::Level);
        EventManager::OnSetVipGameInteval += Bind(this, &Recorder::Vip);
        EventManager::OnAddDailyChallengeData += Bind(this, &Recorder::Challenge);
        EventManager::OnAddDailyChallengeRewardData += Bind(this, &Recorder::Reward);
        EventManager::OnAddGameLevelData += Bind(this, &Recorder::GameLevel);
        EventManager::OnAddChestData += Bind(this, &Recorder::Chest);
        // Both live-ops events carry the same model type, so the compiler would not catch a
        // mix-up; the separate lists do.
        EventManager::OnAddSpecialMiniLiveOpsData += Bind(this, &Recorder::Special);
        EventManager::OnAddMiniLiveOpsData += Bind(this, &Recorder::Event);
        EventManager::OnAddHintData += Bind(this, &Recorder::Hint);
    }
    void Level(LevelDataModel m) { levels.push_back(m); }
    void Vip(int v) { vipIntervals.push_back(v); }
    void Challenge(DailyChallengeDataModel m) { challenges.push_back(m); }
    void Reward(DailyChallengeRewardData m) { rewards.push_back(m); }
    void GameLevel(GameLevelDataModel m) { gameLevels.push_back(m); }
    void Chest(ChestData m) { chests.push_back(m); }
    void Special(MiniLiveOpsEventModel m) { specialEvents.push_back(m); }
    void Event(MiniLiveOpsEventModel m) { events.push_back(m); }
    void Hint(HintModel m) { hints.push_back(m); }
};

// One small row per section, in declaration order.
const std::vector<std::pair<std::string, std::string>> kSections = {
    {"[LEVEL DATA]", "0,Zandrill,0"},
    {"[VIP LEVEL INTERVAL]", "10"},
    {"[DAILYCHALLENGE DATA]", "3,400,30,2,0.5,1"},
    {"[DAILYCHALLENGEREWARD DATA]", "1,50,80,3.7"},
    {"[ZANDRILL DATA]", "0,120,6,0,0.25,0"},
    {"[CHEST DATA]", "1,label,0,3,10,20,1,0.5;0.5,30,40,2,1,"},
    {"[MINILIVEOPS SPECIAL DATA]", "x,7,100,10;20;,5;2;,50;1;,12-25"},
    {"[MINILIVEOPS DATA]", "x,-1,100,10;,5;,50;,1"},
    {"[QUORREL PROPS UNLOCK]", "2,12"},
    {"[TIPS DATA]", "1,A,B,"},
    {"[TESTGAME DATA]", "4"},
};

// Four parts: the tag line, a header line, the rows and the end line. The extra "ignored" cells
// check that a tag is recognised by its first cell alone. The first row is the section's third
// line, which the line numbers expected in error messages depend on.
std::string Section(const std::string& tag, const std::vector<std::string>& rows) {
    std::string s = tag + ",ignored\nheader,cells\n";
    for (const auto& row : rows) s += row + "\n";
    return s + "[END],ignored\n";
}

// Every section with its row, except that `tag` gets `rows` instead.
std::string File(const std::string& tag = "", const std::vector<std::string>& rows = {}) {
    // The default empty tag equals no section's tag, so File() gives all eleven sections with one
    // row each, 44 lines in all. An empty `rows` keeps the section's tag, header and end line,
    // which is a different case from leaving the section out.
    std::string s;
    for (const auto& [t, row] : kSections) s += Section(t, t == tag ? rows : std::vector<std::string>{row});
    return s;
}

class MetaLoaderTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        // A fatal failure here makes gtest skip the test body, so no test runs on a store that did
        // not open. TearDown still runs.
        ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
        EventManager::ClearAllListeners();
        // The length of this list is the number of packs the loader accepts. Packs are numbered
        // from 1, so three entries allow 1 to 3, and pack n is stored at index n - 1.
        _config.propsPacksLevelsToUnlock = {0, 0, 0};
        // The loader gets the address, not a copy: a test can still change _config after this and
        // the next load follows it, and the unlock levels read from the file are written back into
        // it.
        MetaLoader::SetConfig(&_config);
    }
    void TearDown() override {
        // _config is a member of the fixture, so the loader has to let go of it before the fixture
        // is destroyed.
        MetaLoader::SetConfig(nullptr);
        EventManager::ClearAllListeners();
        EngineTest::TearDown();
    }
    // The message of the error that loading `text` raises, or "" when none is raised.
    static std::string ErrorOf(const std::string& text) {
        // A text that is only incomplete gives "" too, because that is reported by the return
        // value, which is dropped here. The second argument is the name that the error message
        // begins with.
        try {
            MetaLoader::LoadDataUsingCSV(text, "Files/test");
        } catch (const MetaDataError& e) {
            return e.what();
        }
        return "";
    }
    MetaLoaderConfig _config;
};

TEST_F(MetaLoaderTest, EverySectionsRowBecomesItsRecord) {
    Recorder r;
    ASSERT_TRUE(MetaLoader::LoadDataUsingCSV(File()));
    EXPECT_TRUE(MetaLoader::MissingSections().empty());

    ASSERT_EQ(r.levels.size(), 1u);
    EXPECT_EQ(r.levels[0].GameType.GameName, "Zandrill");
    EXPECT_FALSE(r.levels[0].IsVIP);
    EXPECT_EQ(r.vipIntervals, std::vector<int>{10});

    ASSERT_EQ(r.challenges.size(), 1u);
    // The record holds its data through a base type. The cast gives null if the loader built
    // another type, and the ASSERT then ends the test before the pointer is used.
    auto* challenge = dynamic_cast<DailyChallengeData*>(r.challenges[0].Data.get());
    ASSERT_NE(challenge, nullptr);
    EXPECT_EQ(challenge->LevelId(), 3);
    EXPECT_EQ(challenge->LevelTime(), 400);
    EXPECT_EQ(challenge->ObjectsCount(), 30);
    // The fourth cell is the enum's number: 2 is Egg.
    EXPECT_EQ(challenge->PropType(), PropType::Egg);
    EXPECT_FLOAT_EQ(challenge->Proximity(), 0.5f);
    EXPECT_TRUE(challenge->IsHardLevel());
    // The six cells of the row are used up by the checks above. The level type, the game and the
    // new-challenge flag have no cell of their own and must be right without one.
    EXPECT_EQ(challenge->LevelType(), LevelType::DailyChallenge);
    EXPECT_EQ(challenge->GameType().GameName, "Zandrill");
    EXPECT_FALSE(challenge->IsNewChallenge());

    ASSERT_EQ(r.rewards.size(), 1u);
    EXPECT_EQ(r.rewards[0].Coins.MinValue, 50);
    EXPECT_EQ(r.rewards[0].Coins.MaxValue, 80);
    EXPECT_EQ(r.rewards[0].PropType, PropType::Emoji);  // 3.7 truncated

    // The ball game's level and the test game's level both arrive as game-level records.
    ASSERT_EQ(r.gameLevels.size(), 2u);
    // Index 0 is the ball game's level because its section comes before the test game's in
    // kSections; records arrive in file order.
    auto* level = dynamic_cast<ZandrillLevelDataModel*>(r.gameLevels[0].Data.get());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->LevelTime(), 120);
    EXPECT_EQ(level->ObjectsCount(), 6);
    EXPECT_FLOAT_EQ(level->Proximity(), 0.25f);
    EXPECT_EQ(level->LevelType(), LevelType::Normal);
    EXPECT_FALSE(level->IsHardLevel());
    auto* testLevel = dynamic_cast<TestGameLevelDataModel*>(r.gameLevels[1].Data.get());
    ASSERT_NE(testLevel, nullptr);
    EXPECT_EQ(testLevel->LevelId(), 4);
    EXPECT_EQ(testLevel->GameType().GameName, "TestGame");

    // Two reward groups; the closing empty cell ends them.
    ASSERT_EQ(r.chests.size(), 1u);
    const ChestData& chest = r.chests[0];
    EXPECT_EQ(chest.ChestType, ChestType::Level);
    EXPECT_EQ(chest.UnlockAmount, 3);
    // From column 4 on the row is read in groups of four: lowest coins, highest coins, boost
    // count, probabilities. Here that is 10,20,1,"0.5;0.5" and 30,40,2,"1". The last cell is a
    // list of its own, split at ';', so its length can differ between groups.
    ASSERT_EQ(chest.ChestModelDatas.size(), 2u);
    EXPECT_EQ(chest.ChestModelDatas[0].BoostProbability, (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(chest.ChestModelDatas[1].CoinRewardRange.MinValue, 30);
    EXPECT_EQ(chest.ChestModelDatas[1].CoinRewardRange.MaxValue, 40);
    EXPECT_EQ(chest.ChestModelDatas[1].BoostCount, 2);
    EXPECT_EQ(chest.ChestModelDatas[1].BoostProbability, std::vector<float>{1});

    // The two live-ops sections fill their own lists; the closing ';' ends the steps.
    ASSERT_EQ(r.specialEvents.size(), 1u);
    const MiniLiveOpsEventModel& special = r.specialEvents[0];
    // Column 1 is the event's number: 7 is Christmas, and the -1 in the other section's row is
    // None, a legal value and not an error.
    EXPECT_EQ(special.EventId, MiniLiveOpsEvent::Christmas);
    EXPECT_EQ(special.EventDuration, 100);
    EXPECT_EQ(special.EventStartDay, "12-25");
    // Columns 3 to 5 are parallel lists, and step i takes entry i of each. From "10;20;", "5;2;"
    // and "50;1;" the second step is 20 props to collect and reward 2 in an amount of 1.
    ASSERT_EQ(special.MiniLiveOpsSubEventModel.size(), 2u);
    EXPECT_EQ(special.MiniLiveOpsSubEventModel[1].PropsToCollectCount, 20);
    EXPECT_EQ(special.MiniLiveOpsSubEventModel[1].RewardId, 2);
    EXPECT_EQ(special.MiniLiveOpsSubEventModel[1].RewardAmount, 1);
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0].EventId, MiniLiveOpsEvent::None);
    EXPECT_EQ(r.events[0].MiniLiveOpsSubEventModel.size(), 1u);

    // The row "2,12" sets pack 2, at index 1, to level 12. Packs without a row keep the value they
    // had.
    EXPECT_EQ(_config.propsPacksLevelsToUnlock, (std::vector<int>{0, 12, 0}));
    ASSERT_EQ(r.hints.size(), 1u);
    // A comma inside a tip is kept: the cells between the first and the closing empty one are
    // joined again, so "1,A,B," gives "A,B".
    EXPECT_EQ(r.hints[0].Hint, "A,B");
}

TEST_F(MetaLoaderTest, CellsAreReadAsTheTableRulesSay) {
    Recorder r;
    // Integers drop their fraction, "-" and "" read 0, a flag is exactly 1; cells keep their spaces.
    std::string text = File("[LEVEL DATA]", {"12.9,Zandrill,1", "-,Test Game ,2", ",Zandrill,1.8"});
    // The pattern is 16 characters long, and the new text turns the proximity into "-" to show
    // that a decimal cell reads it as 0 too.
    text = text.replace(text.find("3,400,30,2,0.5,1"), 16, "3,400,30,2,-,0");
    ASSERT_TRUE(MetaLoader::LoadDataUsingCSV(text));
    ASSERT_EQ(r.levels.size(), 3u);
    EXPECT_EQ(r.levels[0].LevelId, 12);
    EXPECT_TRUE(r.levels[0].IsVIP);
    EXPECT_EQ(r.levels[1].LevelId, 0);
    EXPECT_EQ(r.levels[1].GameType.GameName, "Test Game ");
    EXPECT_FALSE(r.levels[1].IsVIP);
    // The flag is cut to an integer before it is compared, so 1.8 counts as 1 and is set, while
    // the 2 in the row before is not.
    EXPECT_TRUE(r.levels[2].IsVIP);
    EXPECT_FLOAT_EQ(dynamic_cast<DailyChallengeData&>(*r.challenges[0].Data).Proximity(), 0);
}

TEST_F(MetaLoaderTest, LinesEndAtAnyLineBreakAndSectionsComeInAnyOrder) {
    Recorder r;
    std::string text;
    // Walking kSections backwards puts every section in a place the declaration order would not
    // give it, except the middle one.
    for (auto it = kSections.rbegin(); it != kSections.rend(); ++it) text += Section(it->first, {it->second});
    // Replaces the line breaks in turn with "\r\n", "\r" and "\n". A section has four lines and
    // the cycle has three steps, so the tag, header, row and end lines each meet all three endings
    // over the eleven sections. Moving i past the new ending matters: otherwise the '\n' of a
    // fresh "\r\n" would be found and replaced again.
    for (size_t i = 0, n = 0; (i = text.find('\n', i)) != std::string::npos; ++n) {
        const char* ending = n % 3 == 0 ? "\r\n" : n % 3 == 1 ? "\r" : "\n";
        text.replace(i, 1, ending);
        i += std::char_traits<char>::length(ending);
    }
    // A section the loader does not know, between two it knows, is dropped.
    text.insert(0, Section("[UNKNOWN DATA]", {"1,2,3"}));
    EXPECT_TRUE(MetaLoader::LoadDataUsingCSV(text));
    EXPECT_EQ(r.levels.size(), 1u);
    EXPECT_EQ(r.hints.size(), 1u);
}

// A file is complete when each of the eleven sections delivered a row: changes of section do not count.
TEST_F(MetaLoaderTest, AFileWithoutRowsForEverySectionIsIncomplete) {
    const std::string tips = Section("[TIPS DATA]", {"1,A,B,"});
    const std::string levels = Section("[LEVEL DATA]", {"0,Zandrill,0"});
    // The texts of `tips` and `levels` must match what File() writes for these sections character
    // by character, since find looks for the whole block.
    std::string withoutTips = File();
    withoutTips.erase(withoutTips.find(tips), tips.size());
    std::string blankLine = File();
    blankLine.insert(blankLine.find(tips), "\n");

    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> missing;
    };
    // The third case holds eleven section blocks, ten different ones and a repeated [LEVEL DATA],
    // so a loader that merely counted blocks would accept it. The empty file must stay last,
    // because the check after the loop reads the state its load leaves behind.
    const std::vector<Case> cases = {
        {"a section without rows", File("[TIPS DATA]", {}), {"[TIPS DATA]"}},
        {"a section left out", withoutTips, {"[TIPS DATA]"}},
        {"one left out and another repeated after a different one", withoutTips + levels, {"[TIPS DATA]"}},
        {"a blank line that swallows the next tag", blankLine, {"[TIPS DATA]"}},
        {"an empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder r;
        EXPECT_FALSE(MetaLoader::LoadDataUsingCSV(c.text));
        // An empty `missing` marks the empty file, which delivers nothing and is checked after the
        // loop.
        if (!c.missing.empty()) {
            EXPECT_EQ(MetaLoader::MissingSections(), c.missing);
            EXPECT_FALSE(r.levels.empty());  // the other sections were still delivered
        }
        // The recorder dies at the end of this pass, so its bindings go first; the next pass would
        // otherwise fire into it.
        EventManager::ClearAllListeners();
    }
    // MissingSections describes the latest load, here the empty file, so all eleven are missing.
    EXPECT_EQ(MetaLoader::MissingSections().size(), 11u);

    // Through the entry point the incomplete file stops start-up with a message naming it, and the first
    // launch's choice is not kept.
    WriteContent("Files/metaData.csv", withoutTips + levels);
    _config.metaFileVersion = 1;
    try {
        MetaLoader::LoadData();
        FAIL() << "an incomplete file loaded";
    } catch (const MetaDataError& e) {
        EXPECT_STREQ(e.what(), "Files/metaData.csv: Invalid or incomplete file: no rows in [TIPS DATA]");
    }
    // The choice may be stored only after a complete load; otherwise later launches would be tied
    // to a file that cannot be loaded.
    EXPECT_FALSE(DataLoaderState::IsFilePathSaved());
}

TEST_F(MetaLoaderTest, ABadRowStopsTheLoadNamingItsLineAndReason) {
    struct Case {
        std::string tag;
        std::string row;
        std::string reason;
    };
    // The reasons are matched as the start of the message after the tag, so some are cut short.
    // Columns count from 0. The chest row "1,label,0,3,10,20,1" has seven cells, which leaves
    // three for the group from column 4, and "10;20;" beside ",5," gives two steps but only one
    // reward.
    const std::vector<Case> cases = {
        {"[LEVEL DATA]", "1,Zandrill", "a row needs at least 3 cells, this one has 2"},
        {"[LEVEL DATA]", "one,Zandrill,0", "column 0: \"one\" is not an integer"},
        {"[ZANDRILL DATA]", "0,120,6,12,0.5,0", "column 3: 12 is no prop type"},
        {"[DAILYCHALLENGE DATA]", "0,120,6,1,half,0", "column 4: \"half\" is not a number"},
        {"[DAILYCHALLENGEREWARD DATA]", "1,50,80,-2", "column 3: \"-2\" is no prop type"},
        {"[CHEST DATA]", "1,label,0,3,10,20,1,0.5;0.5",
         "the row must end with an empty cell after its last reward group"},
        {"[CHEST DATA]", "1,label,0,3,10,20,1", "the reward group from column 4 needs four cells"},
        {"[CHEST DATA]", "1,label,0,3,10,20,1,0.5;x,", "column 7: \"x\" is not a number"},
        {"[MINILIVEOPS DATA]", "x,0,100,10;20,5;2;,50;1;,1", "column 3: the list must end with ';'"},
        {"[MINILIVEOPS DATA]", "x,0,100,10;20;,5,50;1;,1", "columns 4 and 5 need an entry for each"},
        {"[MINILIVEOPS DATA]", "x,8,100,10;,5;,50;,1", "column 1: 8 is no live-ops event"},
        {"[QUORREL PROPS UNLOCK]", "4,12", "column 0: pack 4 is not among the 3 props packs"},
        {"[QUORREL PROPS UNLOCK]", "0,12", "column 0: pack 0 is not among the 3 props packs"},
        {"[TIPS DATA]", "1,A,B", "the row must end with an empty cell after the tip"},
        {"[TIPS DATA]", "1,A", "a row needs at least 3 cells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag + " " + c.row);
        Recorder r;
        // The result is used without a check against end(), so a case's tag has to be one of
        // kSections.
        const auto good = std::find_if(kSections.begin(), kSections.end(), [&](auto& s) { return s.first == c.tag; });
        const std::string text = File(c.tag, {good->second, c.row});
        // Counts the line breaks up to and including the one before the bad row, then adds 1. For
        // [LEVEL DATA] that is tag 1, header 2, good row 3, bad row 4. The breaks on both sides of
        // the pattern keep "1,A" from matching the start of a longer row.
        const size_t line = std::count(text.begin(), text.begin() + text.find("\n" + c.row + "\n") + 1, '\n') + 1;
        const std::string message = ErrorOf(text);
        EXPECT_NE(message.find("Files/test line " + std::to_string(line) + ": " + c.tag + ": " + c.reason),
                  std::string::npos)
            << message;
        EventManager::ClearAllListeners();
    }
    // The rows before the bad one were delivered.
    Recorder r;
    // "1,A," is complete and fires its hint; "2,B" then has two cells and throws. Records already
    // fired are not taken back.
    ErrorOf(File("[TIPS DATA]", {"1,A,", "2,B"}));
    EXPECT_EQ(r.hints.size(), 1u);
}

TEST_F(MetaLoaderTest, TheFirstLaunchChoosesTheFileForGood) {
    WriteContent("Files/metaData.csv", File());
    // The two files differ in their VIP interval, 10 against 3, so the recorded number tells which
    // one was loaded.
    WriteContent("Files/AppleReviewMetaData.csv", File("[VIP LEVEL INTERVAL]", {"3"}));
    // A number outside the list chooses the default file, and later numbers change nothing.
    _config.metaFileVersion = 5;
    EXPECT_EQ(MetaLoader::GetCurrentMetaFilePath(), "Files/metaData");
    {
        Recorder r;
        MetaLoader::LoadData();
        EXPECT_EQ(r.vipIntervals, std::vector<int>{10});
    }
    EXPECT_EQ(DataLoaderState::SavedFilePath(), "Files/metaData");
    EXPECT_EQ(eng::Prefs::Get("FilePathPrefKey"), "Files/metaData");  // in plain text
    _config.metaFileVersion = 0;
    // GetCurrentMetaFilePath follows the configured number even now. The load below still delivers
    // 10, because LoadData puts the saved path before it.
    EXPECT_EQ(MetaLoader::GetCurrentMetaFilePath(), "Files/AppleReviewMetaData");
    EventManager::ClearAllListeners();
    {
        Recorder r;
        MetaLoader::LoadData();
        EXPECT_EQ(r.vipIntervals, std::vector<int>{10});
    }

    // A saved file that is gone falls back to the default one and stays saved.
    DataLoaderState::SetSavedFilePath("Files/Removed");
    EventManager::ClearAllListeners();
    {
        Recorder r;
        MetaLoader::LoadData();
        EXPECT_EQ(r.vipIntervals, std::vector<int>{10});
    }
    EXPECT_EQ(DataLoaderState::SavedFilePath(), "Files/Removed");

    // Without the default file either, the load stops with a message naming it.
    std::filesystem::remove(_content / "Files/metaData.csv");
    // The file was already read by the loads above, so the cache is emptied to make the next one
    // notice that it is gone.
    eng::Assets::ClearCache();
    try {
        MetaLoader::LoadData();
        FAIL() << "loaded without a file";
    } catch (const MetaDataError& e) {
        EXPECT_STREQ(e.what(), "Files/metaData: the meta data file is missing");
    }
}

// Start-up reads the file once before the game listens: the check answers what the load would throw, by the
// file's name, and leaves the packs' levels and the first launch's choice as they were.
TEST_F(MetaLoaderTest, TheStartUpCheckFindsWhatTheLoadWouldThrowAndChangesNothing) {
    _config.metaFileVersion = 1;
    WriteContent("Files/metaData.csv", File());
    std::string error;
    EXPECT_TRUE(MetaLoader::CheckData(_config, error)) << error;
    // The file's row "2,12" would have set the second entry to 12 in a real load.
    EXPECT_EQ(_config.propsPacksLevelsToUnlock, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(DataLoaderState::IsFilePathSaved());

    WriteContent("Files/metaData.csv", File("[ZANDRILL DATA]", {"0,120,6,0,0.25,0", "1,12O,6,0,0.25,0"}));
    // The same path was read a moment ago; the cache must go for the new text to be seen.
    eng::Assets::ClearCache();
    EXPECT_FALSE(MetaLoader::CheckData(_config, error));
    // The cell ends in the letter O, not a zero. Four sections of four lines come first, then tag
    // 17, header 18, good row 19 and the bad row on 20.
    EXPECT_EQ(error, "Files/metaData.csv line 20: [ZANDRILL DATA]: column 1: \"12O\" is not an integer");
    EXPECT_FALSE(DataLoaderState::IsFilePathSaved());
}

TEST_F(MetaLoaderTest, TheShippedFilesDeliverEverySection) {
    // The content folder is looked up beside the running test program, so the working directory
    // does not matter. The /proc path exists on Linux.
    const auto content = std::filesystem::canonical("/proc/self/exe").parent_path() / "content";
    eng::Assets::SetRoot(content.string());
    // Sixteen entries accept pack numbers 1 to 16; with the fixture's three, a row for pack 4
    // would stop the load.
    _config.propsPacksLevelsToUnlock.assign(16, 0);
    for (const char* version : {"AppleReviewMetaData", "metaData"}) {
        SCOPED_TRACE(version);
        // Without this the second pass would load the file saved by the first and ignore its own
        // version.
        eng::Prefs::Delete(DataLoaderState::kFilePathPrefKey);
        _config.metaFileVersions = {version};
        _config.metaFileVersion = 0;
        Recorder r;
        ASSERT_NO_THROW(MetaLoader::LoadData());
        EXPECT_EQ(DataLoaderState::SavedFilePath(), std::string("Files/") + version);
        EXPECT_GE(r.levels.size(), 12u);
        EXPECT_GE(r.gameLevels.size(), 12u);
        EXPECT_FALSE(r.vipIntervals.empty());
        EXPECT_GE(r.challenges.size(), 31u);  // a longest month of challenges, each day its own row
        EXPECT_FALSE(r.rewards.empty());
        EXPECT_FALSE(r.chests.empty());
        EXPECT_FALSE(r.specialEvents.empty());
        EXPECT_FALSE(r.events.empty());
        EXPECT_FALSE(r.hints.empty());
        // The first pack is open from the start; each later one takes levels to unlock.
        ASSERT_FALSE(_config.propsPacksLevelsToUnlock.empty());
        EXPECT_EQ(_config.propsPacksLevelsToUnlock[0], 0);
        for (size_t i = 1; i < _config.propsPacksLevelsToUnlock.size(); ++i)
            EXPECT_GT(_config.propsPacksLevelsToUnlock[i], 0);
        for (const ChestData& chest : r.chests) {
            EXPECT_TRUE(chest.ChestType == ChestType::Level || chest.ChestType == ChestType::Star);
            // The list length is free as far as the loader goes, so it is checked here that each
            // page of the shipped files has five probabilities.
            for (const ChestModelData& page : chest.ChestModelDatas) EXPECT_EQ(page.BoostProbability.size(), 5u);
        }
        EventManager::ClearAllListeners();
    }
}

}  // namespace
