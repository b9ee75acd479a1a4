#include "engine/render/atlas.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

namespace {

constexpr int kPageSize = 1024;
// Each sprite's edge pixels are repeated this far around it, so that smoothing, and the samples that multisampling
// takes a little outside a drawn edge, read the sprite's own edge, as from a texture of its own, and never a
// neighbour.
constexpr int kPadding = 4;
// A block of opaque white in each page's corner, which untextured rectangles sample to join the page's draws.
constexpr int kWhite = 4;

struct Page {
    std::weak_ptr<Texture> texture;
    std::vector<int> heights = std::vector<int>(kPageSize, 0);  // how high each column is filled

    // The lowest free place for a block of `w` by `h` pixels (leftmost of equals); false when none.
    bool Find(int w, int h, int& x, int& y) const {
        int bestY = kPageSize, bestX = -1;
        for (int at = 0; at + w <= kPageSize; ++at) {
            if (at > 0 && heights[static_cast<size_t>(at)] == heights[static_cast<size_t>(at) - 1]) continue;
            const int top = *std::max_element(heights.begin() + at, heights.begin() + at + w);
            if (top + h <= kPageSize && top < bestY) {
                bestY = top;
                bestX = at;
            }
        }
        if (bestX < 0) return false;
        x = bestX;
        y = bestY;
        return true;
    }
    void Take(int x, int y, int w, int h) { std::fill(heights.begin() + x, heights.begin() + x + w, y + h); }
};

std::unordered_map<std::string, std::vector<Page>>& Groups() {
    static std::unordered_map<std::string, std::vector<Page>> groups;
    return groups;
}

std::shared_ptr<Texture> NewPage(Page& page) {
    auto texture = Texture::Create(kPageSize, kPageSize, Texture::Format::Rgba8, nullptr);
    const std::vector<uint8_t> white(static_cast<size_t>(kWhite) * kWhite * 4, 255);
    texture->Update(0, 0, kWhite, kWhite, white.data());
    texture->SetWhiteUv({kWhite * 0.5f / kPageSize, kWhite * 0.5f / kPageSize});
    page.texture = texture;
    page.Take(0, 0, kWhite, kWhite);
    return texture;
}

}  // namespace

bool PackIntoAtlas(Sprite& sprite, const uint8_t* rgba, int w, int h, const std::string& group) {
    const int bw = w + 2 * kPadding, bh = h + 2 * kPadding;
    if (!rgba || w <= 0 || h <= 0 || bw > kPageSize || bh > kPageSize - kWhite) return false;
    std::vector<Page>& pages = Groups()[group];
    std::erase_if(pages, [](const Page& p) { return p.texture.expired(); });
    std::shared_ptr<Texture> texture;
    int x = 0, y = 0;
    Page* into = nullptr;
    for (Page& page : pages)
        if (page.Find(bw, bh, x, y)) {
            into = &page;
            texture = page.texture.lock();
            break;
        }
    if (!into) {
        into = &pages.emplace_back();
        texture = NewPage(*into);
        if (!into->Find(bw, bh, x, y)) return false;
    }
    into->Take(x, y, bw, bh);
    // Row by row, with the image's edges repeated into the padding.
    std::vector<uint8_t> row(static_cast<size_t>(bw) * 4);
    for (int by = 0; by < bh; ++by) {
        const uint8_t* src = rgba + static_cast<size_t>(std::clamp(by - kPadding, 0, h - 1)) * w * 4;
        for (int bx = 0; bx < bw; ++bx)
            std::copy_n(src + static_cast<size_t>(std::clamp(bx - kPadding, 0, w - 1)) * 4, 4,
                        &row[static_cast<size_t>(bx) * 4]);
        texture->Update(x, y + by, bw, 1, row.data());
    }
    const float s = kPageSize;
    sprite.texture = std::move(texture);
    sprite.uv = {(x + kPadding) / s, (y + kPadding) / s, (x + kPadding + w) / s, (y + kPadding + h) / s};
    return true;
}

}  // namespace eng
