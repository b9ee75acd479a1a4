/*
 * Writes the rectangle fields of a node's active children so that they form a row or a column. One
 * pass measures each child and the total length, a second places them from a running cursor. Only
 * anchors, size and anchored position change here, so the layout pass must still apply each child
 * afterwards.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_layout.h"

namespace eng {

void LayoutGroup::ArrangeChildren() {
    Node& self = GetNode();
    if (!self.HasRect()) return;
    const Vector4 area = self.Rect().rect;
    std::vector<Node*> items;
    for (const auto& c : self.Children())
        if (c->ActiveSelf() && c->HasRect()) items.push_back(c.get());
    if (items.empty()) return;

    const int main = Axis(), cross = 1 - main;
    // Inner area: x from the left edge, y from the bottom edge.
    Vector2 innerOrigin(area.x + padding.x, area.y + padding.w);
    Vector2 innerSize(area.z - padding.x - padding.y, area.w - padding.z - padding.w);
    const bool control[2] = {controlChildWidth, controlChildHeight};
    const float n = static_cast<float>(items.size());

    std::vector<Vector2> sizes;
    float total = spacing * (n - 1);
    for (Node* item : items) {
        Vector4 rect;
        Vector2 unused;
        // A size that is not controlled comes from the child's own fields, measured against the
        // whole rectangle without padding.
        RectLayout::Compute(item->Rect(), area, rect, unused);
        Vector2 size(rect.z, rect.w);
        // Three children in 320 units with spacing 10 get (320 - 20) / 3 = 100 each.
        if (control[main]) size[main] = std::max(0.0f, (innerSize[main] - spacing * (n - 1)) / n);
        if (control[cross]) size[cross] = innerSize[cross];
        sizes.push_back(size);
        total += size[main];
    }

    // Alignment fractions measured from the left and from the bottom.
    Vector2 align(AlignmentX(childAlignment), AlignmentY(childAlignment));
    // A column starts at the block's top edge and moves down: 100 units of children in 300,
    // aligned to the bottom, start at 100.
    float cursor = main == 0 ? innerOrigin.x + (innerSize.x - total) * align.x
                             : innerOrigin.y + innerSize.y - (innerSize.y - total) * (1 - align.y);
    for (size_t i = 0; i < items.size(); ++i) {
        RectTransform& r = items[i]->Rect();
        const Vector2 size = sizes[i];
        Vector2 corner;  // lower left, in this node's units
        if (main == 0) {
            corner.x = cursor;
            cursor += size.x + spacing;
        } else {
            cursor -= size.y;
            corner.y = cursor;
            cursor -= spacing;
        }
        corner[cross] = innerOrigin[cross] + (innerSize[cross] - size[cross]) * align[cross];
        r.anchorMin = r.anchorMax = {0, 0};
        r.sizeDelta = size;
        // With both anchors on the lower left corner, the position counts from there to the
        // child's pivot.
        r.anchoredPosition = corner + r.pivot * size - Vector2(area.x, area.y);
    }
}

}  // namespace eng
