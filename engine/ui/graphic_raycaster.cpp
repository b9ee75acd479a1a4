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
    if (&node != &GetNode() && node.GetComponent<Canvas>()) return;  // a nested canvas answers for itself
    for (CanvasGroup* g : node.GetComponents<CanvasGroup>())
        if (g->Enabled() && !g->blocksRaycasts) return;
    if (RectMask* m = node.GetComponent<RectMask>(); m && m->Enabled() && !RectLayout::Contains(node, camera, screen))
        return;
    ++order;  // drawing order: later is in front
    for (Graphic* g : node.GetComponents<Graphic>()) {
        if (!g->Enabled() || !g->raycastTarget) continue;
        Vector2 local;
        if (!RectLayout::ScreenPointToLocal(node, camera, screen, local) || !g->HitTest(local)) continue;
        RaycastResult hit;
        hit.node = &node;
        hit.module = this;
        hit.sortLayer = sortLayer;
        hit.depth = order;
        Ray ray = camera.ScreenPointToRay(screen);
        hit.worldPosition = node.TransformPoint({local.x, local.y, 0});
        hit.distance = glm::dot(hit.worldPosition - ray.origin, ray.direction);
        hit.worldNormal = -node.Forward();
        hit.screenPosition = screen;
        results.push_back(hit);
        break;
    }
    for (const auto& child : node.Children()) Visit(*child, camera, screen, sortLayer, order, results);
}

}  // namespace eng
