#pragma once
// Finds the graphics of a canvas under the pointer. Put it on the canvas's node. Graphics with raycastTarget
// take taps; the one drawn last (front-most) wins, and any of them blocks 3-D objects behind the interface.
// Graphics outside a RectMask's rectangle, or under a CanvasGroup that does not block raycasts, are not hit.
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace eng {

class Canvas;
class Camera;

class GraphicRaycaster : public Component, public Raycaster {
  public:
    // Interface hits sort above 3-D ones by this much plus the canvas's sorting order.
    static constexpr int kSortLayer = 1000;

    void Raycast(const Vector2& screenPosition, std::vector<RaycastResult>& results) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Visit(Node& node, const Camera& camera, const Vector2& screen, int sortLayer, int& order,
               std::vector<RaycastResult>& results);
};

}  // namespace eng
