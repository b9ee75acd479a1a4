/*
 * Resolves anchors into rectangles and local positions, and maps those rectangles to the world,
 * the screen and back. Compute is the pure arithmetic; Apply stores its result in the node and
 * remembers what it placed, which lets the next pass tell a move made by code from a changed
 * anchored position. A parent must be laid out before its children, because they read its stored
 * rectangle.
 */
#include "engine/ui/rect_layout.h"

#include "engine/render/camera.h"
#include "engine/ui/layout_group.h"

namespace eng {

// The rectangle is relative to the pivot. In a parent of (-50, -50, 100, 100), anchors 0 to 1,
// size delta -20 and pivot 0.5 give size 80, position 0 and the rectangle (-40, -40, 80, 80).
void RectLayout::Compute(const RectTransform& r, const Vector4& parentRect, Vector4& rect, Vector2& position) {
    Vector2 origin(parentRect.x, parentRect.y), extent(parentRect.z, parentRect.w);
    Vector2 lo = origin + r.anchorMin * extent;
    Vector2 hi = origin + r.anchorMax * extent;
    Vector2 size = hi - lo + r.sizeDelta;
    position = lo + (hi - lo) * r.pivot + r.anchoredPosition;
    rect = {-r.pivot.x * size.x, -r.pivot.y * size.y, size.x, size.y};
}

Vector4 RectLayout::ParentRectOf(const Node* parent) {
    if (parent && parent->HasRect()) return parent->TryRect()->rect;
    return {0, 0, 0, 0};
}

void RectLayout::Apply(Node& node) {
    if (!node.HasRect()) return;
    RectTransform& r = node.Rect();
    const Vector3 local = node.LocalPosition();
    const Vector4 parentRect = ParentRectOf(node.Parent());
    const ObjectId parentId = node.Parent() ? node.Parent()->Id() : ObjectId{};
    Vector2 position;
    Compute(r, parentRect, r.rect, position);
    // Code moved the node since the last pass (a tween, a flight, a new parent keeping the world place) and
    // left its anchored position alone: the move becomes the anchored position. A fresh copy keeps its fields.
    if (r.placedNode == node.Id() && r.anchoredPosition == r.placedFrom) {
        // Under a new parent the old placement is in other units, so the move is measured from the
        // newly computed position. Under the same parent, a node placed at 10 and moved to 25
        // gains 15.
        Vector2 was = r.placedParent == parentId ? r.placed : position;
        Vector2 moved = Vector2(local.x, local.y) - was;
        if (moved != Vector2(0)) {
            r.anchoredPosition += moved;
            Compute(r, parentRect, r.rect, position);
        }
    }
    if (position.x != local.x || position.y != local.y) node.SetLocalPosition({position.x, position.y, local.z});
    // These four fields are the baseline for the next pass and must be stored after any correction
    // above.
    r.placed = position;
    r.placedFrom = r.anchoredPosition;
    r.placedNode = node.Id();
    r.placedParent = parentId;
}

void RectLayout::ApplyTree(Node& root) {
    Apply(root);
    if (!root.ActiveInHierarchy()) return;
    // Groups rewrite their children's fields, so they run before the recursion applies them.
    for (const auto& c : root.Components())
        if (auto* group = dynamic_cast<LayoutGroup*>(c.get()); group && group->IsActiveAndEnabled())
            group->ArrangeChildren();
    for (const auto& child : root.Children())
        if (child->ActiveSelf()) ApplyTree(*child);
}

std::array<Vector3, 4> RectLayout::WorldCorners(const Node& node) {
    Vector4 r = node.TryRect() ? node.TryRect()->rect : Vector4(0);
    return {node.TransformPoint({r.x, r.y, 0}), node.TransformPoint({r.x, r.y + r.w, 0}),
            node.TransformPoint({r.x + r.z, r.y + r.w, 0}), node.TransformPoint({r.x + r.z, r.y, 0})};
}

Vector4 RectLayout::ScreenRect(const Node& node, const Camera& camera) {
    // Starts inside out, so the first corner sets both bounds.
    Vector2 lo(1e30f), hi(-1e30f);
    for (const Vector3& corner : WorldCorners(node)) {
        Vector3 s = camera.WorldToScreenPoint(corner);
        lo = glm::min(lo, Vector2(s));
        hi = glm::max(hi, Vector2(s));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectLayout::ScreenPointToLocal(const Node& node, const Camera& camera, const Vector2& screen, Vector2& local) {
    Ray ray = camera.ScreenPointToRay(screen);
    Vector3 normal = node.Forward();
    float facing = glm::dot(ray.direction, normal);
    // A plane seen almost edge-on would mean dividing by nearly zero; `local` is left untouched
    // then.
    if (std::fabs(facing) < 1e-6f) return false;
    float t = glm::dot(node.Position() - ray.origin, normal) / facing;
    Vector3 p = node.InverseTransformPoint(ray.At(t));
    local = {p.x, p.y};
    return true;
}

bool RectLayout::Contains(const Node& node, const Camera& camera, const Vector2& screen) {
    Vector2 p;
    if (!node.TryRect() || !ScreenPointToLocal(node, camera, screen, p)) return false;
    const Vector4& r = node.TryRect()->rect;
    return p.x >= r.x && p.x <= r.x + r.z && p.y >= r.y && p.y <= r.y + r.w;
}

void RectLayout::SetSize(RectTransform& r, int axis, float size, const Vector4& parentRect) {
    float parentSize = axis == 0 ? parentRect.z : parentRect.w;
    // Stretched anchors already supply part of the size: across a parent of 200, a size of 150
    // needs a delta of -50.
    r.sizeDelta[axis] = size - (r.anchorMax[axis] - r.anchorMin[axis]) * parentSize;
}

}  // namespace eng
