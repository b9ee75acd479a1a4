// The window's icon: shrunk to the desktop's size without darkening its see-through edge, upright, and set by
// the game at start from the logo's mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "platform/window/window_icon.h"
#include "tests/engine/fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Platform::LocalWindowIcon;

const uint8_t* IconPixel(int x, int y) {
    const auto& icon = eng::Application::WindowIcon();
    return &icon.pixels[(static_cast<size_t>(y) * icon.width + x) * 4];
}

class WindowIconTest : public test::EngineTest {};

TEST_F(WindowIconTest, ALargePictureIsShrunkUprightAndItsEdgeKeepsItsColour) {
    // 256 square; texture rows run bottom to top, so the last rows are the picture's top: opaque red there,
    // see-through black below, and one column of opaque red pixels only every other row along the left.
    const int size = 256;
    std::vector<uint8_t> pixels(size * size * 4, 0);
    for (int row = 0; row < size; ++row)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &pixels[(static_cast<size_t>(row) * size + x) * 4];
            if (row >= size / 2 || (x == 0 && row % 2 == 0)) p[0] = 255, p[3] = 255;
        }
    LocalWindowIcon().Set(*eng::Texture::Create(size, size, eng::Texture::Format::Rgba8, pixels.data()));

    const auto& icon = eng::Application::WindowIcon();
    ASSERT_EQ(icon.width, LocalWindowIcon::kSize);
    ASSERT_EQ(icon.height, LocalWindowIcon::kSize);
    EXPECT_EQ(IconPixel(10, 0)[0], 255);  // the picture's top is the icon's first row
    EXPECT_EQ(IconPixel(10, 0)[3], 255);
    EXPECT_EQ(IconPixel(10, icon.height - 1)[3], 0);
    // A quarter of the block is covered: a quarter opaque, and still fully red rather than darkened.
    const uint8_t* edge = IconPixel(0, icon.height - 1);
    EXPECT_EQ(edge[0], 255);
    EXPECT_NEAR(edge[3], 64, 1);
}

TEST_F(WindowIconTest, ASmallOrOddPictureKeepsItsSizeAndShape) {
    std::vector<uint8_t> pixels(48 * 20 * 4, 200);
    LocalWindowIcon().Set(*eng::Texture::Create(48, 20, eng::Texture::Format::Rgba8, pixels.data()));
    EXPECT_EQ(eng::Application::WindowIcon().width, 48);
    EXPECT_EQ(eng::Application::WindowIcon().height, 20);
    std::vector<uint8_t> wide(512 * 256 * 4, 200);
    LocalWindowIcon().Set(*eng::Texture::Create(512, 256, eng::Texture::Format::Rgba8, wide.data()));
    EXPECT_EQ(eng::Application::WindowIcon().width, LocalWindowIcon::kSize);
    EXPECT_EQ(eng::Application::WindowIcon().height, LocalWindowIcon::kSize / 2);
}

TEST(WindowIconPlay, TheGameShowsTheRoundMarkAsItsIcon) {
    quorrel::drive::Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    const auto& icon = eng::Application::WindowIcon();
    ASSERT_EQ(icon.width, LocalWindowIcon::kSize);
    ASSERT_EQ(icon.height, LocalWindowIcon::kSize);
    // The glass ball fills the middle; the corner above it is see-through.
    EXPECT_EQ(IconPixel(icon.width / 2 - 10, icon.height / 2 - 10)[3], 255);
    EXPECT_EQ(IconPixel(2, 2)[3], 0);
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
