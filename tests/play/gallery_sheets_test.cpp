#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"
#include "tools/drive/gallery_sheets.h"

namespace {

namespace fs = std::filesystem;

// Files with `extension` below the content folder `dir`, leaving out the sprite descriptions beside sprites.
int CountAssets(const std::string& dir, const std::string& extension) {
    int n = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(eng::Assets::Root()) / dir))
        if (entry.path().extension() == extension && entry.path().stem().extension() != ".sprite") ++n;
    return n;
}

int CountSheets(const fs::path& folder, const std::string& prefix) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            EXPECT_GT(fs::file_size(entry.path()), 0u) << entry.path();
            ++n;
        }
    return n;
}

TEST(GallerySheetsTest, EveryToyModelAndSpriteIsOnASheetAndTheSheetsLeaveNothingBehind) {
    quorrel::drive::Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    ASSERT_TRUE(play_test::WaitForLevel(d));  // start-up has settled: the cameras and canvases below are the game's
    const size_t cameras = eng::Camera::All().size(), canvases = eng::Canvas::All().size();
    const fs::path folder = fs::temp_directory_path() / ("sheets-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ostringstream out;
    int shots = 0;
    EXPECT_EQ(quorrel::drive::ShootContactSheets(d, folder.string(), out, shots), 0) << out.str();
    EXPECT_EQ(d.Errors(), 0);

    // Fourteen toys to a sheet, thirty-five sprites to a sheet, and no sheet left empty.
    const int toys = CountAssets("models/toys", ".json") + CountAssets("models/live_ops", ".json");
    const int sprites = CountAssets("sprites", ".svg") + CountAssets("sprites", ".png");
    ASSERT_GT(toys, 0);
    ASSERT_GT(sprites, 0);
    EXPECT_EQ(CountSheets(folder, "sheet-toys-"), (toys + 13) / 14);
    EXPECT_EQ(CountSheets(folder, "sheet-sprites-"), (sprites + 34) / 35);
    EXPECT_EQ(shots, (toys + 13) / 14 + (sprites + 34) / 35);

    // The game's own cameras and canvases are all that draw afterwards.
    EXPECT_EQ(eng::Camera::All().size(), cameras);
    EXPECT_EQ(eng::Canvas::All().size(), canvases);
    EXPECT_EQ(quorrel::drive::Driver::FindActive("ContactSheet"), nullptr);
    fs::remove_all(folder);
}

}  // namespace
