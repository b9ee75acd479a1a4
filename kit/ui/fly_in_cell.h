#pragma once
// A cell of a row of rewards or props that flies into place: it remembers its own anchored place, size and plate,
// then appears at a start point with no size and a clear plate, springs to its place and fades its plate in there.
#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace PellunKit::UIView {

class FlyInCell : public eng::Component {
  public:
    eng::Handle<eng::Image> Bg;  // the plate
    ENG_FIELDS(Bg)

    void Awake() override;

  protected:
    // Takes the cell's own place, size and plate alpha, once, before any fly-in moves them.
    void Remember();
    // Appears active at `start` (world position) with no size and a clear plate, and after `delay` seconds flies
    // to its own place; the plate fades in and `landed` runs when it gets there.
    void FlyToPlace(eng::Vector3 start, float delay, std::function<void()> landed = {});

  private:
    eng::Vector2 _position{0, 0};  // its own anchored place
    eng::Vector3 _scale{1};
    float _bgAlpha = 1;
    bool _remembered = false;
};

}  // namespace PellunKit::UIView
