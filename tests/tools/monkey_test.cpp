// The monkey on a short run from a new and from an advanced save: nothing goes wrong, and its journal plays the
// very same run again, which is what makes a failure it finds reproducible.
#include <gtest/gtest.h>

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

}  // namespace
