#pragma once
// The first scene: a glass ball full of toys that turns under the finger (or the mouse) and coasts when let go.
// It gives way to the game's own scenes once they exist.
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quorrel {

class BallDemo : public eng::Component {
  public:
    eng::Handle<eng::Node> spin;   // turns with the drag; the glass and the toys sit below it
    eng::Handle<eng::Node> props;  // the physics space the toys live in
    std::vector<std::string> models;
    int count = 135;
    float toyScale = 1;
    float degreesPerPixel = 0.3f;
    float coastDecay = 2.5f;  // share of the spin lost per second once let go
    ENG_FIELDS(spin, props, models, count, toyScale, degreesPerPixel, coastDecay)

    void Start() override;
    void Update() override;

  private:
    void Turn(eng::Vector2 pixels);
    bool _dragging = false;
    eng::Vector2 _last{0, 0};
    eng::Vector2 _velocity{0, 0};  // pixels per second, kept while coasting
};

}  // namespace quorrel
