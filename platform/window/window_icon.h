#pragma once
// The picture the desktop shows for the game's window. A phone takes its icon from the package instead, so
// there this does nothing; here it goes to the window.
#include "engine/render/draw2d.h"

namespace Pellun::Platform {

class IWindowIcon {
  public:
    virtual ~IWindowIcon() = default;
    // Shows `image` as the window's icon.
    virtual void Set(const eng::Texture& image) = 0;
};

// Hands the picture to the window, shrunk to kSize pixels square when it is larger (desktops show icons small,
// and some refuse large ones).
class LocalWindowIcon : public IWindowIcon {
  public:
    static constexpr int kSize = 128;
    void Set(const eng::Texture& image) override;
};

// The window icon of the device the game runs on.
IWindowIcon& WindowIcon();

}  // namespace Pellun::Platform
