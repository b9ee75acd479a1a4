// The content check on the shipped content, and on copies of it with one slip each.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/drive/content_check.h"

namespace {

namespace fs = std::filesystem;

// Resolves the link to the running test binary and takes the content folder beside it, so the
// tests do not depend on the working directory. canonical throws when the path cannot be resolved.
fs::path ShippedContent() { return fs::canonical("/proc/self/exe").parent_path() / "content"; }

// Keeps both outputs of one check: the counts to compare, and the printed lines to search or to
// show when an expectation fails.
struct CheckResult {
    eng::Json summary;
    std::string lines;
};

// Runs the check in this process with its output caught in a string. The text is taken only after
// the check returns, so it holds every line written.
CheckResult Check(const std::string& contentDir) {
    quorrel::drive::Options options;
    options.contentDir = contentDir;
    std::ostringstream out;
    CheckResult run;
    run.summary = quorrel::drive::RunContentCheck(options, out);
    run.lines = out.str();
    return run;
}

TEST(ContentCheckTest, TheShippedContentHasNoProblem) {
    CheckResult run = Check("");
    EXPECT_EQ(run.summary["errors"].AsInt(), 0) << run.lines;
    // The counts a full game promises: 120 ordinary kinds, 15 or more for each of the ten themes, 8 premium.
    EXPECT_GE(run.summary["ordinary_kinds"].AsInt(), 120);
    EXPECT_GE(run.summary["themed_kinds"].AsInt(), 150);
    EXPECT_GE(run.summary["premium_kinds"].AsInt(), 8);
    EXPECT_GE(run.summary["levels"].AsInt(), 200);
    // An exact count, unlike the minimums above: one daily row for each day of the longest month.
    // The ShortMonth slip removes a row and expects the complaint about 30 rows for 31 days.
    EXPECT_EQ(run.summary["daily_levels"].AsInt(), 31);
}

// A slip in one file: the text `from` (which must occur) becomes `to`, and the line it must give; a second pair
// of texts, when given, changes the same file too.
struct Slip {
    // Becomes part of both the temporary folder's name and the test's name, so it must be unique
    // in the table and made of letters, digits or underscores.
    const char* name;
    // Relative to the content folder, whereas the expected line shows the same path with content/
    // in front.
    const char* file;
    // Only the first occurrence is changed, so the text needs enough context to hit the right
    // place. The newline that opens "\n11,56,10," ties it to the start of a row, so a row numbered
    // 111 cannot match.
    const char* from;
    const char* to;
    // Looked for anywhere in the output, so the start of a message is enough where its ending does
    // not matter.
    const char* line;
    // Null means a single change. LevelBeforePack needs two: 26 kinds would fit the pool of 30 at
    // level 12, but moving pack 2 from 11 to 13 leaves 24 there, and 26 is then too many.
    const char* from2 = nullptr;
    const char* to2 = nullptr;
};

// googletest finds this by argument lookup, so it has to stay in the namespace of Slip. Without it
// a failing case would be printed as the raw bytes of the struct.
void PrintTo(const Slip& slip, std::ostream* out) { *out << slip.name; }

// Gives each slip its own full copy of the shipped content, so a change never touches the real
// files or another case.
class ContentSlipTest : public testing::TestWithParam<Slip> {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart, and the slip's name does
        // so for the cases within one process.
        _folder = fs::temp_directory_path() / ("content-check-" + std::to_string(::getpid()) + "-" + GetParam().name);
        // A run that was cut short may have left a folder of this name, and its changed files must
        // not mix with the new copy.
        fs::remove_all(_folder);
        fs::copy(ShippedContent(), _folder, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(_folder); }

    // Reads the whole file, changes it in memory and writes it back. It returns void because the
    // ASSERT macros leave a function with a plain return, which ends only this function and not
    // the test.
    void Apply(const Slip& slip) {
        const fs::path file = _folder / slip.file;
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        std::string text((std::istreambuf_iterator<char>(in)), {});
        in.close();
        Replace(text, slip.from, slip.to);
        // Searches the text as the first change left it, so the second pair must still occur after
        // the first has been applied.
        if (slip.from2) Replace(text, slip.from2, slip.to2);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the check reads it.
        std::ofstream(file, std::ios::trunc) << text;
    }
    static void Replace(std::string& text, const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        // Fails the case when the shipped content no longer holds the text. Otherwise an edit to
        // that content would leave the copy unchanged and the slip untested.
        ASSERT_NE(at, std::string::npos) << from << " is not in the file";
        text.replace(at, from.size(), to);
    }
    fs::path _folder;
};

TEST_P(ContentSlipTest, IsNamedByFileAndField) {
    const Slip& slip = GetParam();
    // A fatal failure inside Apply returns only from the helper, so this wrapper is what stops the
    // test before it checks a copy without its slip.
    ASSERT_NO_FATAL_FAILURE(Apply(slip));
    CheckResult run = Check(_folder.string());
    // At least one, not exactly one, because a single slip may break several rules. The search for
    // the line then shows that the expected one was among them.
    EXPECT_GE(run.summary["errors"].AsInt(), 1);
    EXPECT_NE(run.lines.find(slip.line), std::string::npos) << run.lines;
}

// Each row is one test case. Level rows are numbered from zero, so row 11 is normally level 12:
// LevelKinds raises its kinds from 10 to 46, above the pool of 30. In LevelAfterBonus row 5
// becomes a bonus level, so row 11 is played as level 11, where the pool holds 24 and 26 kinds are
// too many.
const Slip kSlips[] = {
    {"ConfigField", "Assets/GameConfigs.json", "\"MaxLives\"", "\"MaxLivez\"", "content/Assets/GameConfigs.json: "},
    {"ConfigSprite", "Assets/ZandrillGameConfigs.json", "\"sprites/boosters/magnet\"", "\"sprites/boosters/gone\"",
     "content/Assets/ZandrillGameConfigs.json: LevelBoosters[0].Icon: no asset at 'sprites/boosters/gone'"},
    {"ConfigTemplateKind", "Assets/GameConfigs.json", "\"prefabs/live_ops/candy\"", "\"prefabs/props/0-apple\"",
     "content/Assets/GameConfigs.json: MiniLiveOpsData[0].Prop: 'prefabs/props/0-apple' has no MiniLiveOpsProp"},
    {"ScreenComponent", "screens/Settings.json", "\"type\": \"Image\"", "\"type\": \"Imag\"",
     "content/screens/Settings.json: "},
    {"SceneInclude", "scenes/Zandrill.json", "\"prefabs/match/Tray\"", "\"prefabs/match/Tra\"",
     "content/scenes/Zandrill.json: "},
    {"PropModel", "prefabs/props/0-apple.json", "\"model\": \"models/toys/apple\", \"material\"",
     "\"model\": \"models/toys/appl\", \"material\"", "content/prefabs/props/0-apple.json: "},
    {"BrokenModel", "models/sphere.json", "{", "[", "content/models/sphere.json: "},
    {"PropIdTwice", "prefabs/props/1-banana.json", "\"_PropId\": 1,", "\"_PropId\": 0,",
     "content/prefabs/props/1-banana.json: _PropId: 0 is also the kind id of 'prefabs/props/0-apple'"},
    {"PremiumType", "prefabs/props/premium/200-diamond.json", "\"Premium\"", "\"Simple\"",
     "content/Assets/ZandrillGameConfigs.json: RvPurchaseProps.SpecialProps[0]: 'prefabs/props/premium/200-diamond' "
     "is of type Simple, not Premium"},
    {"TrayTooSmall", "Assets/ZandrillGameConfigs.json", "\"PropsToMatch\": 3", "\"PropsToMatch\": 9",
     "content/Assets/ZandrillGameConfigs.json: PropsToMatch: 9 alike to merge in a tray of "},
    {"SoundMissing", "Sounds.json", "{\"type\": \"Swipe\", \"clip\": \"sounds/swipe\"},", "",
     "content/Sounds.json: Swipe: no clip for this sound"},
    {"LevelKinds", "Files/metaData.csv", "\n11,56,10,", "\n11,56,46,",
     "content/Files/metaData.csv: [ZANDRILL DATA][11].ObjectsCount: 46 kinds asked, the pool holds 30 at level 12"},
    {"LevelBeforePack", "Files/metaData.csv", "\n11,56,10,", "\n11,56,26,",
     "content/Files/metaData.csv: [ZANDRILL DATA][11].ObjectsCount: 26 kinds asked, the pool holds 24 at level 12",
     "\n2,11\n", "\n2,13\n"},
    {"LookAlikeKinds", "prefabs/props/1-banana.json", "\"model\": \"models/toys/banana\", \"material\"",
     "\"model\": \"models/toys/apple\", \"material\"",
     "content/Assets/ZandrillGameConfigs.json: PropsPacksData: 'prefabs/props/0-apple' and 'prefabs/props/1-banana' "
     "draw the same model and can meet in a level"},
    // Pack 2 joins at level 12, whose theme holds the same cherries.
    {"LookAlikeAfterPack", "Files/metaData.csv", "\n11,56,10,0,", "\n11,56,10,4,",
     "content/Files/metaData.csv: [ZANDRILL DATA][11].PropType: 'prefabs/props/24-cherries' and "
     "'prefabs/props/304-cherries' draw the same model and can meet in a level"},
    // A bonus level moves no level on, so the rows after it are played one level earlier than their place.
    {"LevelAfterBonus", "Files/metaData.csv", "\n11,56,10,", "\n11,56,26,",
     "content/Files/metaData.csv: [ZANDRILL DATA][11].ObjectsCount: 26 kinds asked, the pool holds 24 at level 11",
     "\n5,Zandrill,0", "\n5,Zandrill,1"},
    {"TutorialKinds", "Files/metaData.csv", "\n0,120,3,", "\n0,120,4,",
     "content/Files/metaData.csv: [ZANDRILL DATA][0].ObjectsCount: 4 kinds asked, the tutorial holds 3"},
    {"LevelTime", "Files/AppleReviewMetaData.csv", "\n3,41,6,", "\n3,0,6,",
     "content/Files/AppleReviewMetaData.csv: [ZANDRILL DATA][3].LevelTime: 0 s"},
    {"DailyKinds", "Files/metaData.csv", "\n0,62,12,0,0.5,0", "\n0,62,25,0,0.5,0",
     "content/Files/metaData.csv: [DAILYCHALLENGE DATA][0].ObjectsCount: 25 kinds asked, the pool holds 24 at level 8"},
    {"DailyTheme", "Files/metaData.csv", "\n0,62,12,0,0.5,0", "\n0,62,18,1,0.5,0",
     "content/Files/metaData.csv: [DAILYCHALLENGE DATA][0].ObjectsCount: 18 kinds asked, the Fish pack holds 17"},
    {"DailyTooFew", "Files/metaData.csv", "\n0,62,12,0,0.5,0", "\n0,62,2,0,0.5,0",
     "content/Files/metaData.csv: [DAILYCHALLENGE DATA][0].ObjectsCount: 2 kinds, at least 3 needed"},
    {"ShortMonth", "Files/metaData.csv", "30,73,20,0,0.3,1\n", "",
     "content/Files/metaData.csv: [DAILYCHALLENGE DATA]: 30 rows for a month of 31 days"},
    {"UnknownGame", "Files/metaData.csv", "\n5,Zandrill,0", "\n5,Zandril,0",
     "content/Files/metaData.csv: [LEVEL DATA][5].GameType: 'Zandril' has no level rows"},
    {"ChestChances", "Files/metaData.csv", "0,10,40,60,1,30;20;30;10;10,", "0,10,40,60,1,30;20;30;10,",
     "content/Files/metaData.csv: [CHEST DATA][0].ChestModelDatas[0].BoostProbability: 4 chances for 5 booster kinds"},
    {"ChestCoins", "Files/metaData.csv", "0,10,40,60,", "0,10,70,60,",
     "content/Files/metaData.csv: [CHEST DATA][0].ChestModelDatas[0].CoinRewardRange: 70 to 60 is no range of coins"},
    {"ChestType", "Files/metaData.csv", "Star chest 1,1,", "Star chest 1,2,",
     "content/Files/metaData.csv: [CHEST DATA][3].ChestType: 2 is neither a level nor a star chest"},
    {"EventReward", "Files/metaData.csv", "5;2;3;5;,50;2;2;200;", "5;2;9;5;,50;2;2;200;",
     "content/Files/metaData.csv: [MINILIVEOPS DATA][0].MiniLiveOpsSubEventModel[2].RewardId: 9 is neither"},
    {"EventLook", "Assets/GameConfigs.json", "\"MiniLiveOpsEvent\": \"Candy\"", "\"MiniLiveOpsEvent\": \"None\"",
     "content/Files/metaData.csv: [MINILIVEOPS DATA][0].EventId: Candy has no look in Assets/GameConfigs.json"},
    {"EventDate", "Files/metaData.csv", ",12-23", ",12-32",
     "content/Files/metaData.csv: [MINILIVEOPS SPECIAL DATA][0].EventStartDay: '12-32' is no month and day"},
    {"PackUnlock", "Files/metaData.csv", "\n3,12\n", "\n3,0\n",
     "content/Files/metaData.csv: [QUORREL PROPS UNLOCK] pack 3: unlocks after 0 levels"},
    {"MissingSection", "Files/metaData.csv", "Interval\n10\n", "Interval\n",
     "content/Files/metaData.csv: [VIP LEVEL INTERVAL]: no rows"},
    {"BadRow", "Files/metaData.csv", "\n0,Zandrill,0", "\n0",
     "content/Files/metaData.csv line 3: [LEVEL DATA]: a row needs at least 3 cells"},
    {"MissingDataFile", "Assets/GameConfigs.json", "\"AppleReviewMetaData\"", "\"Gone\"",
     "content/Assets/GameConfigs.json: MetaFileVersions[0]: no data file at Files/Gone"},
};

// Makes one test of every row in the table, so a new row needs no other code. The lambda puts the
// slip's name in place of the default index, which lets a single case be picked by a filter.
INSTANTIATE_TEST_SUITE_P(Slips, ContentSlipTest, testing::ValuesIn(kSlips),
                         [](const testing::TestParamInfo<Slip>& info) { return std::string(info.param.name); });

}  // namespace
