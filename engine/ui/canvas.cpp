#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/app/systems.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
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

float Canvas::Scale() const { return ScaleFor(GetCamera()); }

Vector2 Canvas::Size() const { return SizeFor(GetCamera()); }

float Canvas::ScaleFor(const Camera* cam) const {
    if (!cam || referenceWidth <= 0) return 1;
    float halfHeight =
        cam->orthographic ? cam->orthographicSize : planeDistance * std::tan(cam->fieldOfView * kDegToRad * 0.5f);
    return 2 * halfHeight * cam->Aspect() / SizeFor(cam).x;
}

Vector2 Canvas::SizeFor(const Camera* cam) const {
    const float aspect = std::max(cam ? cam->Aspect() : 1, 1e-4f);
    const float width = std::max(referenceWidth, minimumHeight * aspect);
    return {width, width / aspect};
}

void Canvas::Layout() {
    Node& root = GetNode();
    // The camera is found once: without one named, finding it sorts every camera.
    Camera* cam = GetCamera();
    if (cam) {
        const Node& eye = cam->GetNode();
        // Set only on change: every move marks the whole tree's world matrices stale.
        Vector3 at = eye.Position() + eye.Forward() * planeDistance;
        if (glm::length(root.Position() - at) > 1e-5f) root.SetPosition(at);
        if (std::fabs(glm::dot(root.Rotation(), eye.Rotation())) < 1 - 1e-6f) root.SetRotation(eye.Rotation());
        if (const float scale = ScaleFor(cam); root.LocalScale() != Vector3(scale)) root.SetLocalScale(scale);
        // Coins and stars fly from kNearestDepth to kFarthestDepth around the canvas plane: keep them in view.
        cam->nearClip = std::min(cam->nearClip, std::max(0.01f, planeDistance + kNearestDepth - 1));
        cam->farClip = std::max(cam->farClip, planeDistance + kFarthestDepth + 1);
    }
    RectTransform& r = root.Rect();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = SizeFor(cam);
    Vector2 unused;
    RectLayout::Compute(r, {0, 0, 0, 0}, r.rect, unused);
    for (const auto& c : root.Components())
        if (auto* group = dynamic_cast<LayoutGroup*>(c.get()); group && group->IsActiveAndEnabled())
            group->ArrangeChildren();
    for (const auto& child : root.Children())
        if (child->ActiveSelf()) RectLayout::ApplyTree(*child);
}

void Canvas::LayoutAll() {
    // A canvas drawn at the end of the last frame is laid out as the player sees it, which is what a tap lands on;
    // after the window changed shape, taps meet the screen at its new shape.
    const uint64_t frame = Time::FrameCount();
    const Vector2 screen(Application::Width(), Application::Height());
    for (Canvas* c : All())
        if (c->_drawnAt + 1 != frame || c->_drawnAt != Render::LastDrawnFrame() || c->_drawnScreen != screen)
            c->Layout();
}

int Canvas::DrawLayer() const { return GetNode().Layer(); }

void Canvas::Draw(QuadBatch& batch) {
    // Only its own camera draws it: another camera on the same layer would see it as a board in its world.
    if (!IsActiveAndEnabled() || &batch.CurrentCamera() != GetCamera()) return;
    Layout();
    _drawnAt = Time::FrameCount();
    _drawnScreen = Vector2(Application::Width(), Application::Height());
    _drawCamera = &batch.CurrentCamera();
    DrawNode(GetNode(), batch, 1, Color::White());
}

void Canvas::DrawNode(Node& node, QuadBatch& batch, float alpha, const Color& tint) {
    if (!node.ActiveInHierarchy()) return;
    // Each component is looked at once, its kind found by one chain of casts: this runs for every node every frame.
    // What this node draws is kept past the end of the lists, and the lists cut back before its children draw.
    const size_t firstGraphic = _graphics.size(), firstDrawer = _drawers.size();
    const bool root = &node == &GetNode();
    const Button* button = nullptr;
    const RectMask* mask = nullptr;
    bool meshes = false;
    for (const auto& c : node.Components()) {
        Component* component = c.get();
        if (auto* g = dynamic_cast<Graphic*>(component)) {
            if (g->Enabled()) _graphics.push_back(g);
        } else if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
            if (group->Enabled()) alpha *= group->alpha;
        } else if (dynamic_cast<Canvas*>(component)) {
            if (!root) {  // a nested canvas draws itself
                _graphics.resize(firstGraphic);
                _drawers.resize(firstDrawer);
                return;
            }
        } else if (dynamic_cast<MeshRenderer*>(component)) {
            meshes = true;
        } else if (auto* b = dynamic_cast<Button*>(component)) {
            if (!button) button = b;
        } else if (auto* m = dynamic_cast<RectMask*>(component)) {
            if (!mask) mask = m;
        } else if (auto* drawer = dynamic_cast<CameraDrawer*>(component)) {
            // Particles of a screen are covered by what a later screen puts over it, as its images are.
            if (!root) _drawers.push_back(drawer);
        }
    }
    if (alpha > 0) {
        Color shade = tint;
        if (button && button->Enabled() && !button->IsInteractable()) shade = shade * button->disabledTint;
        const Color multiply(shade.r, shade.g, shade.b, shade.a * alpha);
        for (size_t i = firstGraphic; i < _graphics.size(); ++i) _graphics[i]->Draw(batch, multiply);
        if (meshes) batch.DrawMeshesOf(node);
        for (size_t i = firstDrawer; i < _drawers.size(); ++i) _drawers[i]->DrawInTree(batch);
        _graphics.resize(firstGraphic);
        _drawers.resize(firstDrawer);

        const Camera* cam = mask && mask->Enabled() ? _drawCamera : nullptr;
        if (cam) batch.PushClip(RectLayout::ScreenRect(node, *cam));
        for (const auto& child : node.Children()) DrawNode(*child, batch, alpha, shade);
        if (cam) batch.PopClip();
    }
    _graphics.resize(firstGraphic);
    _drawers.resize(firstDrawer);
}

}  // namespace eng
