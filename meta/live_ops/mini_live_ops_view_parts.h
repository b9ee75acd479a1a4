#pragma once
// What the event's bar and popups share: pictures painted at their native size once loaded (the one asked for
// last wins, so a slow load never paints over a newer one), and the height of the event's title on a popup's
// ribbon, which sits lower as the title grows longer and bends more.
#include <memory>
#include <string_view>

#include "engine/ui/image.h"
#include "kit/util/resources_asset.h"

class NativeSpriteLoader {
  public:
    // Paints `sprite` on `image` at its native size when it has loaded, unless another was asked for meanwhile.
    void Load(eng::Handle<eng::Image> image, const ResourcesSprite& sprite);

  private:
    std::shared_ptr<int> _requests = std::make_shared<int>(0);
};

class MiniLiveOpsTitle {
  public:
    MiniLiveOpsTitle() = delete;
    // The title's length in 16-bit units, as the bend is measured.
    static int Length(std::string_view title);
    // The title's height on the ribbon: 40 up to 10 units of length, 28 from 16 on, in a straight line between.
    static float Height(int length);
};
