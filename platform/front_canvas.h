#pragma once
// Keeps a canvas of the local services on the front-most camera that draws its layer, whatever scene is loaded:
// the card, the banner and the popups live across scene changes, and each scene brings its own interface camera.
#include "engine/scene/component.h"

namespace Pellun::Platform {

class FrontCanvas : public eng::Component {
  public:
    void Awake() override;
    void Update() override;

  private:
    void Attach();
};

}  // namespace Pellun::Platform
