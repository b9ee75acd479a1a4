// The monkey on a short run from a new and from an advanced save: nothing goes wrong, and its journal plays the
// very same run again, which is what makes a failure it finds reproducible.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/time/date.h"
#include "kit/data/currency_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/monkey.h"
#include "tools/drive/script.h"

namespace {

using quorrel::drive::Driver;

// What a run leaves behind that a faithful replay must leave too.
struct Outcome {
    std::vector<std::string> screens;
    std::string level, passed;
    double coins = 0;
    long frames = 0;
    bool operator==(const Outcome&) const = default;
};

Outcome Now(const Driver& d) {
    return {Driver::OpenScreens(), Driver::SavedValue("CurrentLevel"), Driver::SavedValue("TotalLevelsPassed"),
            PellunKit::Currency::CurrencyManager::GetCurrency(PellunKit::Currency::Currency::Cash), d.Frames()};
}

quorrel::drive::Options Start(uint64_t seed) {
    quorrel::drive::Options options;
    options.seed = seed;
    options.now = eng::DateTime(eng::DateTime::ParseIso("2027-03-10T09:00:00")->Ticks(), eng::DateKind::Utc);
    return options;
}

TEST(MonkeyTest, ARunIsCleanAndItsJournalPlaysItAgain) {
    for (bool advanced : {false, true}) {
        SCOPED_TRACE(advanced ? "advanced save" : "new save");
        quorrel::drive::MonkeyOptions options;
        options.events = 300;
        options.seed = advanced ? 12 : 3;
        options.advanced = advanced;
        std::vector<std::string> journal;
        Outcome ran;
        {
            Driver d(Start(options.seed));
            std::string error;
            ASSERT_TRUE(d.Launch(error)) << error;
            std::ostringstream out;
            eng::Json summary = quorrel::drive::RunMonkey(d, options, out, &journal);
            EXPECT_EQ(summary["problems"].AsInt(), 0) << out.str().substr(0, 2000);
            EXPECT_EQ(summary["stuck"].AsInt(), 0);
            EXPECT_EQ(summary["errors"].AsInt(), 0);
            ran = Now(d);
        }
        ASSERT_GT(journal.size(), 300u);
        std::string script;
        for (const std::string& line : journal) script += line + "\n";
        Driver d(Start(options.seed));
        std::string error;
        ASSERT_TRUE(d.Launch(error)) << error;
        std::istringstream in(script);
        std::ostringstream out;
        EXPECT_EQ(quorrel::drive::RunScript(d, in, out)["errors"].AsInt(), 0) << out.str().substr(0, 2000);
        EXPECT_EQ(Now(d), ran);
    }
}

// A game that cannot open again (its meta data file gone since it started) ends the run with that problem and
// its replay, instead of playing on without a game.
TEST(MonkeyTest, AGameThatDoesNotOpenAgainEndsTheRun) {
    namespace fs = std::filesystem;
    const fs::path content = fs::temp_directory_path() / ("quorrel-monkey-" + std::to_string(getpid()));
    fs::remove_all(content);
    fs::copy(fs::read_symlink("/proc/self/exe").parent_path() / "content", content, fs::copy_options::recursive);
    quorrel::drive::Options start = Start(5);
    start.contentDir = content.string();
    {
        Driver d(start);
        std::string error;
        ASSERT_TRUE(d.Launch(error)) << error;
        fs::remove(content / "Files" / "metaData.csv");
        quorrel::drive::MonkeyOptions options;
        options.events = 50;
        options.seed = 5;
        options.advanced = true;  // which opens the game again on its returning player's save
        std::ostringstream out;
        eng::Json summary = quorrel::drive::RunMonkey(d, options, out);
        EXPECT_EQ(summary["events"].AsInt(), 0);
        EXPECT_EQ(summary["problems"].AsInt(), 1);
        EXPECT_NE(out.str().find("the game did not open again"), std::string::npos) << out.str().substr(0, 2000);
        EXPECT_NE(out.str().find("# replay: quorrel-drive --seed 5"), std::string::npos);
    }
    fs::remove_all(content);
}

}  // namespace
