/*
 * Collects pointer hits by walking a canvas's nodes parent first, the same order in which they are
 * drawn. Raycast checks that the canvas and its camera can be used, then Visit recurses with one
 * shared counter, so a node reached later gets a greater depth. The list is only appended to;
 * choosing the winner is left to the caller.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/rect_mask.h"

namespace eng {

void GraphicRaycaster::OnEnable() { EventSystem::AddRaycaster(this); }
void GraphicRaycaster::OnDisable() { EventSystem::RemoveRaycaster(this); }

void GraphicRaycaster::Raycast(const Vector2& screen, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetNode().GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    const Camera* camera = canvas->GetCamera();
    if (!camera) return;
    int order = 0;
    Visit(GetNode(), *camera, screen, kSortLayer + canvas->sortingOrder, order, results);
}

void GraphicRaycaster::Visit(Node& node, const Camera& camera, const Vector2& screen, int sortLayer, int& order,
                             std::vector<RaycastResult>& results) {
    if (!node.ActiveInHierarchy()) return;
    // One look at each component for what stops the search here; this runs for every node at every press.
    const RectMask* mask = nullptr;
    bool targets = false;
    for (const auto& c : node.Components()) {
        Component* component = c.get();
        if (auto* g = dynamic_cast<Graphic*>(component)) {
            targets = targets || (g->Enabled() && g->raycastTarget);
        } else if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
            // Returning here also skips the children, since the recursion is at the end of the
            // function.
            if (group->Enabled() && !group->blocksRaycasts) return;
        } else if (dynamic_cast<Canvas*>(component)) {
            if (&node != &GetNode()) return;  // a nested canvas answers for itself
        } else if (auto* m = dynamic_cast<RectMask*>(component)) {
            if (!mask) mask = m;
        }
    }
    // The mask cuts off its own node's graphics together with the whole subtree, so this comes
    // before both.
    if (mask && mask->Enabled() && !RectLayout::Contains(node, camera, screen)) return;
    // `order` is a reference shared by the whole walk, so numbering carries on across siblings and
    // subtrees.
    ++order;  // drawing order: later is in front
    for (const auto& c : node.Components()) {
        // Without an eligible graphic from the first pass, the casts are not repeated.
        auto* g = targets ? dynamic_cast<Graphic*>(c.get()) : nullptr;
        if (!g || !g->Enabled() || !g->raycastTarget) continue;
        Vector2 local;
        if (!RectLayout::ScreenPointToLocal(node, camera, screen, local) || !g->HitTest(local)) continue;
        RaycastResult hit;
        hit.node = &node;
        hit.module = this;
        hit.sortLayer = sortLayer;
        hit.depth = order;
        Ray ray = camera.ScreenPointToRay(screen);
        hit.worldPosition = node.TransformPoint({local.x, local.y, 0});
        // Distance along the pointer's ray, from the ray's origin.
        hit.distance = glm::dot(hit.worldPosition - ray.origin, ray.direction);
        hit.worldNormal = -node.Forward();
        hit.screenPosition = screen;
        results.push_back(hit);
        // One hit per node is enough, however many graphics it carries.
        break;
    }
    for (const auto& child : node.Children()) Visit(*child, camera, screen, sortLayer, order, results);
}

}  // namespace eng
