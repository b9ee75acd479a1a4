/*
 * Exercises a key-value store kept in a database file: round trips, the moments when pending
 * writes are flushed, exclusive opening, recovery from damage, a failing disk and a killed writer.
 * Tests drive the static Prefs calls through the application's frames, or open a PrefsStore of
 * their own on the same path to act as a second process or to look at what was saved. One store
 * holds the file at a time, so the holder has to close before the next can open.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_store.h"
#include "tests/engine/fixture.h"

namespace {

using eng::Prefs;
using eng::PrefsStore;
namespace fs = std::filesystem;

class PrefsTest : public test::EngineTest {
  protected:
    void OpenPrefs() {
        std::string error;
        ASSERT_TRUE(Prefs::Open(error)) << error;
    }
    void Reopen() {
        // Closing first makes the values read afterwards come from the file, not from memory.
        Prefs::Close();
        OpenPrefs();
    }
    std::string File() const { return (_data / "prefs.db").string(); }
};

TEST_F(PrefsTest, AnyTextRoundTripsThroughTheFile) {
    OpenPrefs();
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    // Strings with a zero inside are built with an explicit length, since a plain literal would
    // end at the zero. Both spellings of cash must stay separate keys.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"empty", ""},
        {"", "an empty key"},
        {"zero", std::string("a\0b", 3)},
        {"every byte", bytes},
        {std::string("k\0ey", 4), "zero in a key"},
        {"quotes", "'); DROP TABLE prefs; --"},
        {"unicode", "\xE2\x88\x9E caf\xC3\xA9 \xF0\x9F\x8E\x88"},
        {"long", std::string(200000, 'x')},
        {"Cash", "upper"},
        {"cash", "lower"},
    };
    for (auto& [k, v] : cases) Prefs::Set(k, v);
    Prefs::Set("gone", "soon");
    // The frame saves the key, so the Delete has to remove a stored row, not just drop a pending
    // write.
    Frames(1);
    Prefs::Delete("gone");
    EXPECT_FALSE(Prefs::Has("gone"));
    Reopen();
    for (auto& [k, v] : cases) EXPECT_EQ(Prefs::Get(k, "missing"), v) << k.size();
    EXPECT_FALSE(Prefs::Has("gone"));
    EXPECT_EQ(Prefs::Get("gone", "fallback"), "fallback");

    Prefs::DeleteAll();
    Prefs::Set("after", "1");
    Reopen();
    EXPECT_FALSE(Prefs::Has("Cash"));
    EXPECT_EQ(Prefs::Get("after"), "1");
}

TEST_F(PrefsTest, WritesReachTheFileAtTheFrameEndOnPauseAndOnShutdown) {
    OpenPrefs();
    Prefs::Set("a", "1");
    EXPECT_TRUE(Prefs::HasPendingWrites());
    Frames(1);
    EXPECT_FALSE(Prefs::HasPendingWrites());
    Prefs::Set("b", "2");
    eng::Application::SetPaused(true);
    EXPECT_FALSE(Prefs::HasPendingWrites());
    eng::Application::SetPaused(false);
    Prefs::Set("c", "3");
    eng::Application::Shutdown();
    EXPECT_FALSE(Prefs::IsOpen());
    // Opening succeeds only if Shutdown released the file as well as writing c to it.
    PrefsStore check;
    std::string error;
    ASSERT_TRUE(check.Open(File(), error)) << error;
    EXPECT_EQ(check.Values().size(), 3u);
    EXPECT_EQ(*check.Find("c"), "3");
    check.Close();
    TearDown();
    SetUp();  // the fixture tears down again
}

TEST_F(PrefsTest, ASecondCopyOfTheGameIsRefused) {
    OpenPrefs();
    PrefsStore second;
    std::string error;
    EXPECT_FALSE(second.Open(File(), error));
    EXPECT_NE(error.find("Another copy of the game"), std::string::npos) << error;
    EXPECT_FALSE(second.IsOpen());
    Prefs::Set("still", "works");
    // The refused attempt must leave the first holder able to write.
    EXPECT_TRUE(Prefs::Save());
    Prefs::Close();
    EXPECT_TRUE(second.Open(File(), error)) << error;
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    OpenPrefs();
    Prefs::Set("level", "12");
    Prefs::Close();  // a clean close keeps a good copy of what was saved
    // The write-ahead log is removed with the contents, since SQLite could otherwise bring saved
    // pages back from it.
    auto damage = [&](const std::string& junk) {
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << junk;
        fs::remove(File() + "-wal");
    };
    damage(std::string(5000, '\x5a'));
    OpenPrefs();
    EXPECT_TRUE(Prefs::WasRestored());
    EXPECT_EQ(Prefs::Get("level"), "12");
    Prefs::Close();
    // This junk is 15 bytes, shorter than SQLite's file header, where the first had the size but
    // the wrong content.
    damage("SQLite format 3");
    OpenPrefs();
    EXPECT_EQ(Prefs::Get("level"), "12");
    // Both damaged files are kept, neither over the other.
    std::ifstream first(File() + ".damaged", std::ios::binary), second(File() + ".damaged-2", std::ios::binary);
    std::string a((std::istreambuf_iterator<char>(first)), {}), b((std::istreambuf_iterator<char>(second)), {});
    EXPECT_EQ(a, std::string(5000, '\x5a'));
    EXPECT_EQ(b, "SQLite format 3");
    Reopen();
    EXPECT_FALSE(Prefs::WasRestored());
}

TEST_F(PrefsTest, AFullDiskLosesNothingAndIsTriedAgain) {
    OpenPrefs();
    Prefs::Set("coins", "10");
    Frames(1);
    // No file of this process may grow now, as on a full disk.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // A write past the limit raises SIGXFSZ, which by default ends the process; ignored, the write
    // fails with an error instead. Just the soft limit is lowered, so it can be raised back.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit tight = before;
    tight.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &tight);
    Prefs::Set("coins", "500");
    Prefs::Set("goods", std::string(50000, 'g'));
    Frames(3);
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(NewErrors(), 1);  // one message, not one a frame
    EXPECT_TRUE(Prefs::HasPendingWrites());
    EXPECT_EQ(Prefs::Get("coins"), "500");
    Frames(1);
    EXPECT_FALSE(Prefs::HasPendingWrites());
    Reopen();
    EXPECT_EQ(Prefs::Get("coins"), "500");
    EXPECT_EQ(Prefs::Get("goods").size(), 50000u);
    eng::log::ResetErrorCount();
    _errorsAtStart = 0;
}

// A child writes frames of many keys in a loop and is killed at random moments; every reopen must find one
// whole frame, never a mix of two.
TEST_F(PrefsTest, AKilledWriterLeavesAWholeFrame) {
    const int keys = 20;
    const std::string file = File();
    eng::Rng rng(11);
    long last = -1;
    for (int round = 0; round < 6; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            PrefsStore store;
            std::string error;
            // _exit keeps the child from running the parent's test teardown; code 3 makes
            // WIFSIGNALED false below.
            if (!store.Open(file, error)) _exit(3);
            const std::string* seen = store.Find("k0");
            // stol stops at the first p, so 12ppp reads as 12 and this writer goes on at 13.
            long frame = seen ? std::stol(*seen) + 1 : 0;
            for (;; ++frame) {
                for (int k = 0; k < keys; ++k)
                    store.Set("k" + std::to_string(k), std::to_string(frame) + std::string(3000, 'p'));
                store.Commit();
            }
        }
        usleep(static_cast<useconds_t>(rng.Range(20000, 120000)));
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        PrefsStore store;
        std::string error;
        ASSERT_TRUE(store.Open(file, error)) << error;
        ASSERT_FALSE(store.WasRestored());
        // A kill before the first commit leaves no keys, which is a whole state too.
        if (store.Values().empty()) continue;
        ASSERT_EQ(store.Values().size(), static_cast<size_t>(keys));
        std::string first = *store.Find("k0");
        for (auto& [k, v] : store.Values()) ASSERT_EQ(v, first) << k;
        long frame = std::stol(first);
        // Equal is allowed: the writer may die before it commits a newer frame.
        EXPECT_GE(frame, last);
        last = frame;
    }
    EXPECT_GT(last, 0);
}

}  // namespace
