// The real game on damaged input: a save file cut short or with flipped bits, every saved value replaced by
// garbage (text, negative, huge), and data tables and templates of the content cut short or flipped. The game
// either plays on (from defaults or the last good copy) or refuses to start with a sentence that names the file;
// it never crashes or hangs, and a save it could not read is kept aside byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_store.h"
#include "kit/data/currency_manager.h"
#include "kit/data/database_manager.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/bot.h"
#include "tools/drive/driver.h"

namespace {

namespace fs = std::filesystem;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Database::DatabaseManager;
using quorrel::drive::Driver;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

fs::path TempFolder(const std::string& name) {
    fs::path folder = fs::temp_directory_path() / ("quorrel-damaged-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A seeded change of a file's bytes: cut to a share of its length, or some bits flipped from a share on.
struct Damage {
    const char* name;
    double cutAt;  // keep this share of the bytes (1: all)
    int flips;     // bits flipped at random after `from`
    double from;
    uint64_t seed;
};

std::string Damaged(std::string bytes, const Damage& damage) {
    bytes.resize(static_cast<size_t>(static_cast<double>(bytes.size()) * damage.cutAt));
    std::mt19937_64 random(damage.seed);
    const size_t from = static_cast<size_t>(static_cast<double>(bytes.size()) * damage.from);
    for (int i = 0; i < damage.flips && bytes.size() > from; ++i) {
        const size_t at = std::uniform_int_distribution<size_t>(from, bytes.size() - 1)(random);
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << std::uniform_int_distribution<int>(0, 7)(random)));
    }
    return bytes;
}

// The save of a returning player with coins and boosters who has played two more levels: every key the game
// writes in ordinary play is in it. Made once for the whole run.
// A folder removed when the test program ends.
struct OwnedFolder {
    fs::path path;
    ~OwnedFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const fs::path& PlayedSave() {
    static const OwnedFolder folder{[] {
        fs::path f = TempFolder("played");
        quorrel::drive::Options options;
        options.dataDir = f.string();
        Driver d(options);
        play_test::LaunchPlayer(d, 30,
                                {{"Cash", "500"},
                                 {"Stars", "120"},
                                 {"LevelBoosterCountKeyMagnet", "3"},
                                 {"LevelBoosterCountKeyHint", "3"}});
        std::ostringstream ignored;
        quorrel::drive::RunBot(d, 2, ignored);
        d.Close();
        return f;
    }()};
    return folder.path;
}

fs::path CopyOfPlayedSave(const std::string& name) {
    fs::path folder = TempFolder(name);
    for (const auto& entry : fs::directory_iterator(PlayedSave()))
        if (entry.path().filename().string().starts_with("prefs.db"))
            fs::copy_file(entry.path(), folder / entry.path().filename());
    return folder;
}

// Starts the game and lets the bot find its way into a level and make a move there; every balance stays at zero
// or above. `allowed` is a text that each error logged must contain (the damaged file's name), or empty for none.
// Answers whether the store found the save damaged when it opened it.
bool PlaysOn(Driver& d, const std::string& allowed = "") {
    std::vector<std::string> errors;
    eng::log::SetSink([&errors](eng::LogLevel level, const std::string& line) {
        if (level == eng::LogLevel::Error) errors.push_back(line);
    });
    std::string error;
    const bool launched = d.Launch(error);
    if (launched) {
        // A player out of lives comes back an hour later.
        bool in = quorrel::drive::BotReachLevel(d, 60);
        if (!in) {
            d.Background();
            d.Wait(3600);
            d.Foreground();
            in = quorrel::drive::BotReachLevel(d, 60);
        }
        EXPECT_TRUE(in && quorrel::drive::BotMove(d))
            << "no way into a level; screens open: " << ::testing::PrintToString(Driver::OpenScreens());
        for (Currency c : {Currency::Cash, Currency::Stars, Currency::BankCash})
            EXPECT_GE(CurrencyManager::GetCurrency(c), 0) << eng::EnumName(c);
    }
    eng::log::SetSink(nullptr);
    if (!launched) {
        EXPECT_FALSE(allowed.empty()) << "the game refused to start: " << error;
        EXPECT_NE(error.find(allowed), std::string::npos) << "the refusal does not name " << allowed << ": " << error;
    }
    for (const std::string& line : errors)
        EXPECT_TRUE(!allowed.empty() && line.find(allowed) != std::string::npos) << "error logged: " << line;
    const bool restored = launched && eng::Prefs::WasRestored();
    d.Close();
    return restored;
}

class DamagedSave : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSave, PlaysOnAndKeepsWhatItCouldNotRead) {
    const Damage& damage = GetParam();
    const fs::path folder = CopyOfPlayedSave(damage.name);
    const std::string bytes = Damaged(ReadFile(folder / "prefs.db"), damage);
    WriteFile(folder / "prefs.db", bytes);
    quorrel::drive::Options options;
    options.dataDir = folder.string();
    Driver d(options);
    const bool restored = PlaysOn(d);
    // A file the store could not read is kept aside as it was found.
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.db.damaged") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            kept = kept || ReadFile(entry.path()) == bytes;
        }
    }
    EXPECT_EQ(kept, restored);
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSave,
                         ::testing::Values(Damage{"empty", 0, 0, 0, 1}, Damage{"cut-header", 0.004, 0, 0, 1},
                                           Damage{"cut-half", 0.5, 0, 0, 1}, Damage{"header-flips", 1, 6, 0, 2},
                                           Damage{"flips-a", 1, 40, 0.1, 3}, Damage{"flips-b", 1, 40, 0.1, 4},
                                           Damage{"flips-c", 1, 200, 0.05, 5}, Damage{"cut-and-flips", 0.7, 30, 0, 6}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Every value of the played save replaced by the same garbage at once.
class GarbageValues : public ::testing::TestWithParam<const char*> {};

TEST_P(GarbageValues, PlayOnFromDefaults) {
    const fs::path folder = CopyOfPlayedSave("garbage");
    {
        eng::PrefsStore store;
        std::string error;
        ASSERT_TRUE(store.Open((folder / "prefs.db").string(), error)) << error;
        const auto values = store.Values();
        ASSERT_GT(values.size(), 40u);
        for (const auto& [key, value] : values) store.Set(key, DatabaseManager::Encrypt(GetParam()));
        ASSERT_TRUE(store.Commit());
    }
    quorrel::drive::Options options;
    options.dataDir = folder.string();
    Driver d(options);
    PlaysOn(d);
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Cases, GarbageValues,
                         ::testing::Values("#garbage!", "-7", "-2147483648", "2147483647", "99999999999999999999",
                                           "1e308", "nan", "0.5", ""));

// A file of the content cut short or flipped: the game plays on, or stops with a sentence that names the file.
struct ContentDamage {
    const char* file;  // below the content folder
    Damage damage;
};

class DamagedContent : public ::testing::TestWithParam<ContentDamage> {};

TEST_P(DamagedContent, PlaysOnOrNamesTheFile) {
    const ContentDamage& param = GetParam();
    const fs::path content = TempFolder(std::string("content-") + param.damage.name);
    fs::copy(fs::read_symlink("/proc/self/exe").parent_path() / "content", content, fs::copy_options::recursive);
    const fs::path file = content / param.file;
    ASSERT_TRUE(fs::exists(file)) << file;
    WriteFile(file, Damaged(ReadFile(file), param.damage));
    quorrel::drive::Options options;
    options.contentDir = content.string();
    Driver d(options);
    PlaysOn(d, fs::path(param.file).filename().string());
    fs::remove_all(content);
}

std::string ContentCaseName(const ::testing::TestParamInfo<ContentDamage>& info) {
    std::string name = info.param.damage.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedContent,
                         ::testing::Values(ContentDamage{"Files/TestStore.json", {"store-cut", 0.5, 0, 0, 3}},
                                           ContentDamage{"Assets/GameConfigs.json", {"configs-cut", 0.5, 0, 0, 4}},
                                           ContentDamage{"Assets/GameConfigs.json", {"configs-flips", 1, 12, 0, 5}},
                                           ContentDamage{"Assets/ZandrillGameConfigs.json",
                                                         {"zandrill-flips", 1, 12, 0, 6}},
                                           ContentDamage{"screens/LevelBoosters.json", {"screen-flips", 1, 10, 0, 8}},
                                           ContentDamage{"Files/metaData.csv", {"meta-cut", 0.6, 0, 0, 1}},
                                           ContentDamage{"Files/metaData.csv", {"meta-flips", 1, 30, 0, 2}},
                                           ContentDamage{"scenes/Gameplay.json", {"scene-cut", 0.5, 0, 0, 7}}),
                         ContentCaseName);
}  // namespace
