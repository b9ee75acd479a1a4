/*
 * Loads pictures so that an outdated request paints nothing, and measures titles to place them on
 * their ribbon.
 */
#include "meta/live_ops/mini_live_ops_view_parts.h"

#include <utility>

#include "engine/core/math.h"

void NativeSpriteLoader::Load(eng::Handle<eng::Image> image, const ResourcesSprite& sprite) {
    const int ticket = ++*_requests;
    std::weak_ptr<int> requests = _requests;
    ResourcesSprite(sprite).LoadAsset([requests, ticket, image](std::shared_ptr<eng::Sprite> loaded) {
        std::shared_ptr<int> latest = requests.lock();
        eng::Image* target = image.Get();
        // If request 2 is made while 1 still loads, the counter stands at 2 and ticket 1 is
        // dropped. An expired counter means that the loader itself is gone.
        if (!latest || *latest != ticket || !target || !loaded) return;
        target->sprite = std::move(loaded);
        target->SetNativeSize();
    });
}

int MiniLiveOpsTitle::Length(std::string_view title) {
    int units = 0;
    for (unsigned char c : title) {
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte
        units += c >= 0xF0 ? 2 : 1;        // beyond the 16-bit plane a character takes two units
    }
    return units;
}

// A length of 13 gives (13 - 10) / 6 = 0.5, and so a height of 34.
float MiniLiveOpsTitle::Height(int length) { return eng::Lerp(40.0f, 28.0f, (static_cast<float>(length) - 10) / 6); }
