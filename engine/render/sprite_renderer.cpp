#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace eng {

Vector2 SpriteRenderer::DrawSize() const {
    if (size.x > 0 && size.y > 0) return size;
    if (sprite && sprite->pixelsPerUnit > 0) return sprite->size / sprite->pixelsPerUnit;
    return {1, 1};
}

int SpriteRenderer::DrawLayer() const { return IsActiveAndEnabled() ? GetNode().Layer() : -1; }

void SpriteRenderer::Draw(QuadBatch& batch) {
    if (!IsActiveAndEnabled()) return;
    const Node& n = GetNode();
    Vector2 half = DrawSize() * 0.5f;
    Vector3 right, up;
    if (billboard) {
        const Node& cam = batch.CurrentCamera().GetNode();
        Vector3 scale = n.LossyScale();
        right = cam.Right() * (half.x * scale.x);
        up = cam.Up() * (half.y * scale.y);
    } else {
        right = Vector3(n.LocalToWorld() * Vector4(half.x, 0, 0, 0));
        up = Vector3(n.LocalToWorld() * Vector4(0, half.y, 0, 0));
    }
    Vector3 c = n.Position();
    Vector4 uv = sprite ? sprite->uv : Vector4(0, 0, 1, 1);
    const Vertex2D corners[4] = {{c - right - up, {uv.x, uv.y}, color},
                                 {c - right + up, {uv.x, uv.w}, color},
                                 {c + right + up, {uv.z, uv.w}, color},
                                 {c + right - up, {uv.z, uv.y}, color}};
    batch.Quad(sprite ? sprite->texture.get() : nullptr, corners, additive ? BlendMode::Additive : BlendMode::Alpha);
}

}  // namespace eng
