/*
 * Runs the drive tools against the real game: a driver launches it, then scripts, direct calls or
 * the gallery act on it, and the tests check the summary, the printed output or the files left
 * behind. Each test builds its own driver and must launch it before anything else, since scripts
 * and galleries act on a running game. Time moves on through the driver's waits and skips, so the
 * expected frame counts and clock readings are worked out from the script. Gallery tests write
 * into a temporary folder and delete it at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <tuple>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/time/date.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tools/drive/driver.h"
#include "tools/drive/gallery.h"
#include "tools/drive/script.h"

namespace {

// Feeds the script from memory and returns the summary of counts. What the commands print, error
// messages included, goes to `output` if the caller passes one and is dropped otherwise.
eng::Json RunLines(quorrel::drive::Driver& d, const std::string& script, std::string* output = nullptr) {
    std::istringstream in(script);
    std::ostringstream out;
    eng::Json summary = quorrel::drive::RunScript(d, in, out);
    if (output) *output = out.str();
    return summary;
}

TEST(DriverTest, ScriptKeepsTimeAndReportsBadLines) {
    quorrel::drive::Options o;
    // A fixed start gives the clock check at the end a known moment to subtract.
    o.now = eng::DateTime::FromParts(2027, 3, 10, 9, 0, 0, eng::DateKind::Utc);
    quorrel::drive::Driver d(o);
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    std::string output;
    eng::Json s = RunLines(
        d,
        "wait 2\n# a comment\nskip 3600\nbackground\nwait 60\ntap 10 10\nforeground\nwait 0.5\nfly away\ntap nowhere\n"
        "wait nan\n",
        &output);
    // The script has eleven lines, and the comment line is not counted. At 60 frames a second, 2 s
    // and 0.5 s in the foreground give 120 + 30 = 150 frames. The four errors are the tap in the
    // background, `fly`, the tap on a missing node and `wait nan`; none of them stops the lines
    // after it.
    EXPECT_EQ(s["lines"].AsInt(), 10);
    EXPECT_EQ(s["frames"].AsInt(), 150);  // nothing runs in the background, and nothing can be tapped there
    EXPECT_EQ(s["errors"].AsInt(), 4);
    EXPECT_THAT(output, testing::HasSubstr("tap: the game is in the background"));
    EXPECT_THAT(output, testing::HasSubstr("wait takes seconds"));
    EXPECT_THAT(output, testing::HasSubstr("unknown command 'fly'"));
    EXPECT_THAT(output, testing::HasSubstr("no active node named 'nowhere'"));
    // Two and a half seconds played, an hour skipped and a minute in the background.
    eng::TimeSpan passed = eng::Clock::UtcNow() - *o.now;
    // The sum is 3662.5 s: skipped and background time move the clock although they add no frames.
    // The tolerance equals three frames.
    EXPECT_NEAR(passed.TotalSeconds(), 2.5 + 3600 + 60, 0.05);
}

TEST(DriverTest, RelaunchKeepsTheSaveFolderAndTheClock) {
    quorrel::drive::Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    std::string folder = d.DataDir();
    d.Wait(1);
    eng::DateTime before = eng::Clock::UtcNow();
    ASSERT_TRUE(d.Relaunch(error)) << error;
    EXPECT_EQ(d.DataDir(), folder);
    EXPECT_GE(eng::Clock::UtcNow(), before);
    EXPECT_EQ(d.Errors(), 0);
}

TEST(DriverTest, TextsListOnlyWhatCanBeSeen) {
    quorrel::drive::Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    d.Wait(0.1);  // the first scene is in
    // The words serve as both node name and label. The component is returned so that a caller can
    // alter it, as the transparent text below does.
    auto text = [](const char* words, eng::Node* parent = nullptr) {
        auto* t = eng::Node::Create(words, parent)->AddComponent<eng::Text>();
        t->SetText(words);
        return t;
    };
    text("shown");
    text("clear")->color.a = 0;
    eng::Node* faded = eng::Node::Create("faded");
    faded->AddComponent<eng::CanvasGroup>()->alpha = 0;
    text("under a faded group", faded);
    eng::Node* hidden = eng::Node::Create("hidden");
    text("under a hidden node", hidden);
    hidden->SetActive(false);
    d.Wait(0.1);
    // The game's own texts are on screen too; only these test texts are judged.
    auto ours = [] {
        std::vector<std::string> out;
        // `rfind` with position 0 matches only at the start, so it is a prefix test.
        for (const std::string& t : quorrel::drive::Driver::Texts())
            if (t == "shown" || t == "clear" || t.rfind("under ", 0) == 0) out.push_back(t);
        return out;
    };
    EXPECT_EQ(ours(), std::vector<std::string>{"shown"});
    // No frame runs between this change and the next check, so the list has to reflect the group's
    // present alpha. Half faded still counts as seen.
    faded->GetComponent<eng::CanvasGroup>()->alpha = 0.5f;
    EXPECT_EQ(ours(), (std::vector<std::string>{"shown", "under a faded group"}));
}

}  // namespace

namespace {

TEST(DriverTest, SavedValuesCanBeReadAndSetByPlainKeyAcrossARelaunch) {
    quorrel::drive::Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    std::string output;
    // The bad date is refused without ending the script, and a key that was never set reads as an
    // empty value, not as an error.
    eng::Json s = RunLines(d,
                           "set CurrentLevel 7\nset RefillPrefTime 2027-03-10T09:00:00\nset LivesPrefTime soon\n"
                           "relaunch\nget CurrentLevel\nget RefillPrefTime\nget Missing\nscreens\n",
                           &output);
    EXPECT_EQ(s["errors"].AsInt(), 1);  // the date that is no date
    EXPECT_THAT(output, testing::HasSubstr(R"({"key":"CurrentLevel","value":"7"})"));
    EXPECT_THAT(output, testing::HasSubstr(R"({"key":"RefillPrefTime","value":"2027-03-10T09:00:00"})"));
    EXPECT_THAT(output, testing::HasSubstr(R"({"key":"Missing","value":""})"));
    EXPECT_THAT(output, testing::HasSubstr(R"({"screens":[]})"));
}

TEST(DriverTest, GalleryPicturesEveryBuiltScreenAndClosesItAgain) {
    quorrel::drive::Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    // The process id keeps test runs going on at the same time out of each other's folder. The
    // `shots` folder inside is not made here, so the gallery has to create it.
    const auto folder = std::filesystem::temp_directory_path() / ("gallery-" + std::to_string(::getpid()));
    std::ostringstream out;
    eng::Json s = quorrel::drive::RunGallery(d, (folder / "shots").string(), out);
    EXPECT_EQ(s["errors"].AsInt(), 0) << out.str();
    // Every text of every screen fits its box, once best fit has done what it can.
    EXPECT_EQ(s["overflows"].AsInt(), 0) << out.str();
    int built = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(eng::Assets::Root()) / "screens")) {
        SCOPED_TRACE(entry.path().string());
        ++built;
        // A picture takes the screen file's name without its extension, so every file in the
        // screens folder needs one of its own.
        const auto shot = folder / "shots" / (entry.path().stem().string() + ".png");
        ASSERT_TRUE(std::filesystem::exists(shot));
        EXPECT_GT(std::filesystem::file_size(shot), 0u);
    }
    // With an empty screens folder the loop would check nothing and still pass.
    EXPECT_GT(built, 0);
    EXPECT_EQ(s["screens"].AsInt(), built);
    // The parts that screens carry are pictured too.
    EXPECT_EQ(s["parts"].AsInt(), 4);
    for (const char* part : {"CashView.png", "TestAdCard.png", "PrivacyDialog.png", "TestPurchaseSheet.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / "shots" / part)) << part;
    EXPECT_TRUE(quorrel::drive::Driver::OpenScreens().empty());
    std::filesystem::remove_all(folder);
}

// The screens are laid out for a tall phone and a tablet as well: their texts still fit their boxes there.
class GallerySizeTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(GallerySizeTest, EveryTextFitsItsBox) {
    quorrel::drive::Options o;
    // Sets both sizes from the pair and leaves the other options at their defaults.
    std::tie(o.width, o.height) = GetParam();
    quorrel::drive::Driver d(o);
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("gallery-" + std::to_string(o.width) + "-" + std::to_string(::getpid()));
    std::ostringstream out;
    eng::Json s = quorrel::drive::RunGallery(d, folder.string(), out);
    EXPECT_EQ(s["errors"].AsInt(), 0) << out.str();
    EXPECT_EQ(s["overflows"].AsInt(), 0) << out.str();
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GallerySizeTest, testing::Values(std::pair(1080, 2400), std::pair(768, 1024)),
                         [](const auto& info) {
                             // Gives names such as `1080x2400`. GoogleTest accepts only letters,
                             // digits and underscores here, and each name must be unique.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
