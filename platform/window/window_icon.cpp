#include "platform/window/window_icon.h"

#include <algorithm>

#include "engine/app/application.h"

namespace Pellun::Platform {

namespace {

// Averages each block of the picture into one pixel, weighting colour by alpha so that the see-through edge
// does not darken; rows go from the texture's bottom-to-top order to the top-to-bottom order of an icon.
eng::RgbaImage Shrink(const eng::Texture& image, int width, int height) {
    eng::RgbaImage icon{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
    const auto& src = image.Pixels();
    const int sw = image.Width(), sh = image.Height();
    for (int y = 0; y < height; ++y) {
        // Icon row y (from the top) covers texture rows counted from the top.
        const int top0 = y * sh / height, top1 = std::max(top0 + 1, (y + 1) * sh / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * sw / width, x1 = std::max(x0 + 1, (x + 1) * sw / width);
            double r = 0, g = 0, b = 0, a = 0;
            for (int top = top0; top < top1; ++top) {
                const size_t row = static_cast<size_t>(sh - 1 - top) * sw;
                for (int sx = x0; sx < x1; ++sx) {
                    const uint8_t* p = &src[(row + sx) * 4];
                    r += p[0] * p[3];
                    g += p[1] * p[3];
                    b += p[2] * p[3];
                    a += p[3];
                }
            }
            uint8_t* out = &icon.pixels[(static_cast<size_t>(y) * width + x) * 4];
            const double count = static_cast<double>(top1 - top0) * (x1 - x0);
            if (a > 0) {
                out[0] = static_cast<uint8_t>(r / a + 0.5);
                out[1] = static_cast<uint8_t>(g / a + 0.5);
                out[2] = static_cast<uint8_t>(b / a + 0.5);
            }
            out[3] = static_cast<uint8_t>(a / count + 0.5);
        }
    }
    return icon;
}

}  // namespace

void LocalWindowIcon::Set(const eng::Texture& image) {
    if (image.GetFormat() != eng::Texture::Format::Rgba8 || image.Width() <= 0 || image.Height() <= 0) return;
    const float scale = std::min(1.0f, static_cast<float>(kSize) / std::max(image.Width(), image.Height()));
    const int width = std::max(1, static_cast<int>(image.Width() * scale + 0.5f));
    const int height = std::max(1, static_cast<int>(image.Height() * scale + 0.5f));
    eng::Application::SetWindowIcon(Shrink(image, width, height));
}

IWindowIcon& WindowIcon() {
    static LocalWindowIcon icon;
    return icon;
}

}  // namespace Pellun::Platform
