#pragma once
// Put beside a Camera: pointer events reach the 3-D objects with colliders under the pointer. Its hits sort
// behind every widget, so a widget over the ball takes the tap; among cameras, the higher depth wins.
#include <array>

#include "engine/core/reflect.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace eng {

class PhysicsRaycaster : public Component, public Raycaster {
  public:
    uint32_t eventMask = kAllLayers;  // layers that take pointer events (also limited by the camera's culling mask)
    ENG_FIELDS(eventMask)

    void Raycast(const Vector2& screenPosition, std::vector<RaycastResult>& results) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::array<RaycastHit, 16> _hits;
};

}  // namespace eng
