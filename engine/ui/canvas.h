#pragma once
// The root of an interface: a rectangle `referenceWidth` units wide (wider on squat screens, see `minimumHeight`)
// that fills the view of its camera, placed `planeDistance` in front of it. Each frame it lays out its tree before
// drawing, and before pointer events unless the last frame drew it at the same screen size (the local x, y of every
// node with a rectangle follow from the layout); it draws the tree in hierarchy order, children over parents, in one
// sprite batch. Nodes without a rectangle (3-D models, flying coins) keep their own transforms and have their meshes
// drawn at their place in the order.
#include <cstdint>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/render/draw2d.h"
#include "engine/scene/component.h"

namespace eng {

class Camera;
class Graphic;

class Canvas : public Component, public CameraDrawer {
  public:
    Handle<Node> camera;          // the node of the interface camera; empty: the first camera that draws this layer
    float referenceWidth = 1125;  // the canvas's width in its own units, whatever the screen's
    // The least height in canvas units: on a screen squatter than referenceWidth by minimumHeight the canvas grows
    // wider instead of shorter, so that screens laid out for that height still fit. 0: no least height.
    float minimumHeight = 0;
    float planeDistance = 100;  // from the camera, so that content from -50 to 100 deep in front stays visible
    int sortingOrder = 0;       // canvases draw, and take taps, in increasing order
    ENG_FIELDS(camera, referenceWidth, minimumHeight, planeDistance, sortingOrder)

    // World depths in front of (negative) and behind the canvas plane that its camera always keeps in view;
    // the canvas widens the camera's clip planes to cover them.
    static constexpr float kNearestDepth = -50;
    static constexpr float kFarthestDepth = 100;

    // The camera this canvas is drawn by and hit tested with, or nullptr.
    Camera* GetCamera() const;
    // World units per canvas unit.
    float Scale() const;
    // Width and height in canvas units (the height follows the screen's shape).
    Vector2 Size() const;
    // Places the canvas in front of its camera and lays out its tree now.
    void Layout();
    // Lays out every enabled canvas that the last frame did not draw at this screen size; the frame loop runs it
    // before pointer events.
    static void LayoutAll();
    // Enabled canvases, in sorting order.
    static std::vector<Canvas*> All();
    // The canvas that `node` belongs to, or nullptr.
    static Canvas* Of(const Node& node);

    void Draw(QuadBatch& batch) override;
    int DrawLayer() const override;
    int DrawOrder() const override { return sortingOrder; }
    bool DrawsTree() const override { return true; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    float ScaleFor(const Camera* camera) const;
    Vector2 SizeFor(const Camera* camera) const;
    void DrawNode(Node& node, QuadBatch& batch, float alpha, const Color& tint);
    const Camera* _drawCamera = nullptr;  // while drawing: GetCamera()
    uint64_t _drawnAt = UINT64_MAX;       // the frame count when it was last laid out for drawing
    Vector2 _drawnScreen{0, 0};           // and the screen's size then
    // What the node being drawn draws, kept from frame to frame; see DrawNode.
    std::vector<Graphic*> _graphics;
    std::vector<CameraDrawer*> _drawers;
};

}  // namespace eng
