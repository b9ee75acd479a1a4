#pragma once
// A sprite in the world, drawn through the quad batch after the meshes, hidden by meshes in front of it.
#include <memory>

#include "engine/core/reflect.h"
#include "engine/render/draw2d.h"
#include "engine/scene/component.h"

namespace eng {

class SpriteRenderer : public Component, public CameraDrawer {
  public:
    std::shared_ptr<Sprite> sprite;  // nullptr: a plain rectangle
    Color color = Color::White();
    Vector2 size{0, 0};      // world units; 0: the sprite's pixels over its pixels per unit
    bool billboard = false;  // faces the camera instead of lying in the node's x-y plane
    bool additive = false;
    int order = 0;        // lower draws first
    bool sliced = false;  // keeps the sprite's nine-slice borders unstretched, as a bubble or a frame needs
    ENG_FIELDS(sprite, color, size, billboard, additive, order, sliced)

    // The size it is drawn at, before the node's scale.
    Vector2 DrawSize() const;

    void Draw(QuadBatch& batch) override;
    int DrawLayer() const override;
    int DrawOrder() const override { return order; }
};

}  // namespace eng
