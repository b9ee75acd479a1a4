#pragma once
// Rectangle layout: where anchors, anchored position, size delta and pivot put a node inside its parent's
// rectangle, and where a laid-out rectangle lies in the world and on the screen.
#include <array>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace eng {

class Camera;

class RectLayout {
  public:
    // The rectangle (x, y of the lower left corner, w, h) and pivot position that `r` gets inside `parentRect`,
    // both in the parent's units.
    static void Compute(const RectTransform& r, const Vector4& parentRect, Vector4& rect, Vector2& position);
    // The rectangle a node's children are laid out in: its own, or an empty one at its origin.
    static Vector4 ParentRectOf(const Node* parent);
    // Lays out one node from its parent's rectangle: fills rect and sets the local x, y.
    static void Apply(Node& node);
    // Lays out a subtree top down, running layout groups before their children.
    static void ApplyTree(Node& root);

    // The four corners of the node's rectangle in world space: bottom left, top left, top right, bottom right.
    static std::array<Vector3, 4> WorldCorners(const Node& node);
    // The node's rectangle on the screen (x, y, w, h in pixels) as `camera` sees it.
    static Vector4 ScreenRect(const Node& node, const Camera& camera);
    // The point in the node's own plane under a screen point; false when the view runs parallel to it.
    static bool ScreenPointToLocal(const Node& node, const Camera& camera, const Vector2& screen, Vector2& local);
    // Whether a screen point lies inside the node's rectangle.
    static bool Contains(const Node& node, const Camera& camera, const Vector2& screen);

    // Makes the node's rectangle `size` wide (axis 0) or high (axis 1), keeping its anchors.
    static void SetSize(RectTransform& r, int axis, float size, const Vector4& parentRect);
};

}  // namespace eng
