#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/app/systems.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/rect_mask.h"

namespace eng {

namespace {
std::vector<Canvas*> canvases;
}

void Canvas::OnEnable() {
    canvases.push_back(this);
    // Systems are cleared when the application is torn down; adding again under the same name replaces.
    Systems::Add(Phase::PreInput, "ui.layout", [] { Canvas::LayoutAll(); });
}

void Canvas::OnDisable() { std::erase(canvases, this); }

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> all = canvases;
    std::stable_sort(all.begin(), all.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return all;
}

Canvas* Canvas::Of(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (Canvas* c = n->GetComponent<Canvas>()) return c;
    return nullptr;
}

Camera* Canvas::GetCamera() const {
    if (Node* n = camera.Get()) return n->GetComponent<Camera>();
    for (Camera* c : Camera::All())
        if (c->Draws(GetNode().Layer())) return c;
    return nullptr;
}

float Canvas::Scale() const {
    const Camera* cam = GetCamera();
    if (!cam || referenceWidth <= 0) return 1;
    float halfHeight =
        cam->orthographic ? cam->orthographicSize : planeDistance * std::tan(cam->fieldOfView * kDegToRad * 0.5f);
    return 2 * halfHeight * cam->Aspect() / Size().x;
}

Vector2 Canvas::Size() const {
    const Camera* cam = GetCamera();
    const float aspect = std::max(cam ? cam->Aspect() : 1, 1e-4f);
    const float width = std::max(referenceWidth, minimumHeight * aspect);
    return {width, width / aspect};
}

void Canvas::Layout() {
    Node& root = GetNode();
    if (Camera* cam = GetCamera()) {
        const Node& eye = cam->GetNode();
        // Set only on change: every move marks the whole tree's world matrices stale.
        Vector3 at = eye.Position() + eye.Forward() * planeDistance;
        if (glm::length(root.Position() - at) > 1e-5f) root.SetPosition(at);
        if (std::fabs(glm::dot(root.Rotation(), eye.Rotation())) < 1 - 1e-6f) root.SetRotation(eye.Rotation());
        if (root.LocalScale() != Vector3(Scale())) root.SetLocalScale(Scale());
        // Coins and stars fly from kNearestDepth to kFarthestDepth around the canvas plane: keep them in view.
        cam->nearClip = std::min(cam->nearClip, std::max(0.01f, planeDistance + kNearestDepth - 1));
        cam->farClip = std::max(cam->farClip, planeDistance + kFarthestDepth + 1);
    }
    RectTransform& r = root.Rect();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = Size();
    Vector2 unused;
    RectLayout::Compute(r, {0, 0, 0, 0}, r.rect, unused);
    for (const auto& c : root.Components())
        if (auto* group = dynamic_cast<LayoutGroup*>(c.get()); group && group->IsActiveAndEnabled())
            group->ArrangeChildren();
    for (const auto& child : root.Children())
        if (child->ActiveSelf()) RectLayout::ApplyTree(*child);
}

void Canvas::LayoutAll() {
    for (Canvas* c : All()) c->Layout();
}

int Canvas::DrawLayer() const { return GetNode().Layer(); }

void Canvas::Draw(QuadBatch& batch) {
    // Only its own camera draws it: another camera on the same layer would see it as a board in its world.
    if (!IsActiveAndEnabled() || &batch.CurrentCamera() != GetCamera()) return;
    Layout();
    DrawNode(GetNode(), batch, 1, Color::White());
}

void Canvas::DrawNode(Node& node, QuadBatch& batch, float alpha, const Color& tint) {
    if (!node.ActiveInHierarchy()) return;
    if (&node != &GetNode() && node.GetComponent<Canvas>()) return;  // a nested canvas draws itself
    // The components are walked in place rather than gathered into lists: this runs for every node every frame.
    const auto& components = node.Components();
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* g = dynamic_cast<CanvasGroup*>(components[i].get()); g && g->Enabled()) alpha *= g->alpha;
    if (alpha <= 0) return;
    Color shade = tint;
    if (Button* b = node.GetComponent<Button>(); b && b->Enabled() && !b->IsInteractable())
        shade = shade * b->disabledTint;
    const Color multiply(shade.r, shade.g, shade.b, shade.a * alpha);
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* g = dynamic_cast<Graphic*>(components[i].get()); g && g->Enabled()) g->Draw(batch, multiply);
    if (node.GetComponent<MeshRenderer>()) batch.DrawMeshesOf(node);
    // Particles of a screen are covered by what a later screen puts over it, as its images are.
    if (&node != &GetNode())
        for (size_t i = 0; i < components.size(); ++i)
            if (auto* drawer = dynamic_cast<CameraDrawer*>(components[i].get())) drawer->DrawInTree(batch);

    RectMask* mask = node.GetComponent<RectMask>();
    const Camera* cam = mask && mask->Enabled() ? GetCamera() : nullptr;
    if (cam) batch.PushClip(RectLayout::ScreenRect(node, *cam));
    for (const auto& child : node.Children()) DrawNode(*child, batch, alpha, shade);
    if (cam) batch.PopClip();
}

}  // namespace eng
