// The booster tutorials' masks as drawn: dark all round, and a clear window where the button shows through, so
// that the button the player must tap stays fully lit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/render/draw2d.h"
#include "tests/engine/fixture.h"

namespace {

class BoostTutorialMasks : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Assets::SetRoot((std::filesystem::canonical("/proc/self/exe").parent_path() / "content").string());
    }
    // The alpha of the sprite's pixel at (u, v), each from 0 to 1 across its texture.
    static int Alpha(const eng::Sprite& sprite, float u, float v) {
        const eng::Texture& t = *sprite.texture;
        const int x = std::min(t.Width() - 1, static_cast<int>(u * static_cast<float>(t.Width())));
        const int y = std::min(t.Height() - 1, static_cast<int>(v * static_cast<float>(t.Height())));
        return t.Pixels()[(static_cast<size_t>(y) * static_cast<size_t>(t.Width()) + static_cast<size_t>(x)) * 4 + 3];
    }
};

TEST_F(BoostTutorialMasks, EachMaskIsOpaqueAtItsEdgeAndClearOverItsButton) {
    for (const char* mask : {"sprites/tutorial/hole_round", "sprites/tutorial/hole_card"}) {
        SCOPED_TRACE(mask);
        auto sprite = eng::Assets::Load<eng::Sprite>(mask);
        ASSERT_TRUE(sprite && sprite->texture);
        ASSERT_EQ(sprite->texture->GetFormat(), eng::Texture::Format::Rgba8);
        EXPECT_EQ(Alpha(*sprite, 0.01f, 0.01f), 255);
        EXPECT_EQ(Alpha(*sprite, 0.99f, 0.5f), 255);
        // The centre and a ring around it, where the button's face lies.
        EXPECT_EQ(Alpha(*sprite, 0.5f, 0.5f), 0);
        for (float d : {-0.3f, 0.3f}) {
            EXPECT_EQ(Alpha(*sprite, 0.5f + d, 0.5f), 0) << d;
            EXPECT_EQ(Alpha(*sprite, 0.5f, 0.5f + d), 0) << d;
        }
    }
}

}  // namespace
