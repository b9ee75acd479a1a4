/*
 * Checks the typed key-value store: what it writes, what it reads back and what it does with
 * unreadable text. Values pass through DatabaseManager, which scrambles both key and text before
 * they reach eng::Prefs, while DatabaseJsonManager keeps a readable mirror that can be exported
 * and imported as JSON. Some tests write to eng::Prefs directly to plant text that the typed
 * setters would not produce. The fixture opens the store and then resets the mirror before each
 * test.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <sstream>

#include "engine/prefs/prefs.h"
#include "kit/data/database_json_manager.h"
#include "kit/data/database_manager.h"
#include "kit/data/database_states.h"
#include "tests/engine/fixture.h"

namespace {

using PellunKit::Database::DatabaseJsonManager;
using PellunKit::Database::DatabaseManager;

class DatabaseTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
        DatabaseJsonManager::Reset();
    }
    // The text stored for a key, unscrambled, as another run would find it.
    static std::string Stored(const std::string& key) {
        // Encrypt undoes itself, so the same call that scrambles the key also turns the stored
        // text back.
        return DatabaseManager::Encrypt(eng::Prefs::Get(DatabaseManager::Encrypt(key), "<none>"));
    }
};

TEST_F(DatabaseTest, TypedValuesWithDefaultsAndTheirMirror) {
    EXPECT_EQ(DatabaseManager::GetInt("X", 5), 5);
    EXPECT_EQ(DatabaseJsonManager::Entries().at("X"), "5");  // defaults are mirrored too
    EXPECT_FALSE(DatabaseManager::HasKey("X"));

    DatabaseManager::SetBool("B", true);
    EXPECT_EQ(DatabaseManager::GetInt("B"), 1);
    DatabaseManager::SetInt("B", 2);
    // The default is true, so the false must come from the stored 2, which does not count as true.
    EXPECT_FALSE(DatabaseManager::GetBool("B", true));

    DatabaseManager::SetString("S", "");
    EXPECT_EQ(DatabaseManager::GetString("S", "d"), "");
    // An empty text counts as stored for GetString, but it is no number, so GetInt falls back to
    // 7.
    EXPECT_EQ(DatabaseManager::GetInt("S", 7), 7);

    DatabaseManager::SetDouble("Cash", 120.25);
    EXPECT_EQ(DatabaseManager::GetDouble("Cash"), 120.25);
    EXPECT_EQ(DatabaseManager::GetDouble("cash", -1), -1);  // keys are exact

    // Nothing is stored in the clear.
    DatabaseManager::SetString("Secret", "plain words");
    EXPECT_FALSE(eng::Prefs::Has("Secret"));
    EXPECT_EQ(Stored("Secret"), "plain words");
    DatabaseManager::RemoveKey("Secret");
    EXPECT_FALSE(DatabaseManager::HasKey("Secret"));
    EXPECT_EQ(DatabaseJsonManager::Entries().count("Secret"), 0u);
}

TEST_F(DatabaseTest, NumbersAreInvariantAndUnreadableOnesGiveTheDefault) {
    // A device language with a decimal comma must not change what is written.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    DatabaseManager::SetDouble("Half", 2.5);
    DatabaseManager::SetFloat("F", 0.1f);
    // The locale belongs to the whole process, so it is put back before the checks.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(Stored("Half"), "2.5");
    EXPECT_EQ(DatabaseManager::GetDouble("Half"), 2.5);
    EXPECT_EQ(DatabaseManager::GetFloat("F"), 0.1f);

    std::vector<std::string> warnings;
    eng::log::SetSink([&](eng::LogLevel level, const std::string& m) {
        if (level == eng::LogLevel::Warning) warnings.push_back(m);
    });
    // Written past the setters but scrambled like their output, so the reader gets as far as
    // parsing "2,5x".
    eng::Prefs::Set(DatabaseManager::Encrypt("Broken"), DatabaseManager::Encrypt("2,5x"));
    EXPECT_EQ(DatabaseManager::GetInt("Broken", 3), 3);
    EXPECT_EQ(DatabaseManager::GetInt("Broken", 3), 3);
    // The sink holds a reference to the local list and must go before the list does.
    eng::log::SetSink(nullptr);
    EXPECT_EQ(warnings.size(), 1u);  // once, not on every read
}

TEST_F(DatabaseTest, DatesLiveUnderTheirSuffix) {
    using PellunKit::Database::DatabaseLocalTimeState;
    using PellunKit::Database::DatabaseTimeState;
    auto t = eng::DateTime::FromParts(2027, 3, 10, 9, 0, 0, eng::DateKind::Utc);
    DatabaseManager::SetTime("Refill", t);
    EXPECT_FALSE(DatabaseManager::HasKey("Refill"));
    EXPECT_TRUE(DatabaseManager::HasKey("RefillPrefTime"));
    DatabaseTimeState state("Refill");
    EXPECT_TRUE(state.HasKey());
    EXPECT_EQ(state.GetState(), t);
    DatabaseManager::RemoveKey("Refill");  // no suffix added: the date stays
    EXPECT_TRUE(state.HasKey());
    state.RemoveState();
    EXPECT_FALSE(state.HasKey());
    // Both sides read the clock, so this holds when the two readings give the same time.
    EXPECT_EQ(state.GetState(), eng::Clock::UtcNow());  // absent reads as now
    EXPECT_EQ(DatabaseLocalTimeState("Other").GetState().Kind(), eng::DateKind::Local);

    // Garbage or an impossible packed date gives the default.
    eng::Prefs::Set(DatabaseManager::Encrypt("BadPrefTime"), "9223372036854775807");
    EXPECT_EQ(DatabaseManager::GetTime("Bad", t), t);
    eng::Prefs::Set(DatabaseManager::Encrypt("BadPrefTime"), "soon");
    EXPECT_EQ(DatabaseManager::GetTime("Bad", t), t);
}

TEST_F(DatabaseTest, MirrorExportsAndImportsWholeOrNotAtAll) {
    DatabaseManager::SetInt("CurrentLevel", 4);
    auto t = eng::DateTime::FromParts(2027, 3, 10, 9, 0, 0, eng::DateKind::Utc);
    DatabaseManager::SetTime("Refill", t);
    std::string json = DatabaseJsonManager::GetCurrentState();
    EXPECT_EQ(json, R"({"CurrentLevel":"4","RefillPrefTime":"2027-03-10T09:00:00"})");
    std::ifstream file(DatabaseJsonManager::Path());
    EXPECT_TRUE(file.good());

    // Removed first, so that the 4 read below can come from the import alone.
    DatabaseManager::RemoveKey("CurrentLevel");
    EXPECT_TRUE(DatabaseJsonManager::LoadJson(json));
    EXPECT_EQ(DatabaseManager::GetInt("CurrentLevel"), 4);
    eng::DateTime back = DatabaseManager::GetTime("Refill", {});
    EXPECT_EQ(back.Ticks(), t.Ticks());  // same clock reading, no zone
    EXPECT_EQ(back.Kind(), eng::DateKind::Unspecified);

    // A bad member anywhere refuses the whole text.
    EXPECT_FALSE(DatabaseJsonManager::LoadJson(R"({"Cash": "900", "LivesPrefTime": "never"})"));
    // Members must be strings: the bare number 3 is refused, where the export would write "3".
    EXPECT_FALSE(DatabaseJsonManager::LoadJson(R"({"Cash": "900", "Stars": 3})"));
    EXPECT_FALSE(DatabaseJsonManager::LoadJson("[1, 2]"));
    EXPECT_FALSE(DatabaseManager::HasKey("Cash"));
    EXPECT_TRUE(DatabaseJsonManager::LoadJson("{}"));
}

}  // namespace

namespace {

TEST_F(DatabaseTest, AnyTextAndEveryDateKindComeBack) {
    for (const std::string& text : {std::string(""), std::string("plain"), std::string("ümlaut ∞ 🎈"),
                                    std::string("a,b;c\"d\\e"), std::string(2000, 'x')}) {
        DatabaseManager::SetString("T", text);
        EXPECT_EQ(DatabaseManager::GetString("T", "default"), text);
    }
    // Under European summer time rules this moment falls in the hour that the clocks repeat, 02:30
    // in Central Europe, so the local clock reading alone does not tell which of the two is meant.
    auto moment = eng::DateTime::FromParts(2027, 10, 31, 1, 30, 0, eng::DateKind::Utc);
    for (auto date : {moment, moment.ToLocalTime(), eng::DateTime(moment.Ticks(), eng::DateKind::Unspecified)}) {
        DatabaseManager::SetTime("D", date);
        eng::DateTime back = DatabaseManager::GetTime("D", {});
        EXPECT_EQ(back.Kind(), date.Kind());
        EXPECT_EQ(back.Ticks(), date.Ticks());
    }
}

}  // namespace
