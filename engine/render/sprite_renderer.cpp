/*
 * Turns a sprite into world-space quads for the batch: one when plain, nine when sliced. DrawLayer
 * tells the renderer whether a camera should draw it; Draw then takes two half axes from the
 * camera or the node and places corners around the node's position. The node's scale acts through
 * those axes, while the slicing works on the unscaled DrawSize.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace eng {

// An explicit size counts only when both sides are above 0. Otherwise 200 x 100 pixels at 100 per
// unit give 2 x 1.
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
        // The zero w keeps the node's translation out, leaving its rotation and scale.
        right = Vector3(n.LocalToWorld() * Vector4(half.x, 0, 0, 0));
        up = Vector3(n.LocalToWorld() * Vector4(0, half.y, 0, 0));
    }
    Vector3 c = n.Position();
    Vector4 uv = sprite ? sprite->uv : Vector4(0, 0, 1, 1);
    const BlendMode blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    Texture* texture = sprite ? sprite->texture.get() : nullptr;
    const bool slice = sliced && sprite && sprite->pixelsPerUnit > 0 && sprite->size.x > 0 && sprite->size.y > 0 &&
                       (sprite->border.x + sprite->border.y + sprite->border.z + sprite->border.w) > 0;
    if (!slice) {
        // Corners run bottom left, top left, top right, bottom right; the sliced quads keep this
        // order.
        const Vertex2D corners[4] = {{c - right - up, {uv.x, uv.y}, color},
                                     {c - right + up, {uv.x, uv.w}, color},
                                     {c + right + up, {uv.z, uv.w}, color},
                                     {c + right - up, {uv.z, uv.y}, color}};
        batch.Quad(texture, corners, blend);
        return;
    }
    // A 3 x 3 grid: the borders keep their size in world units (shrunk only when the sprite is drawn smaller
    // than its borders), the middle stretches. Positions are fractions of the half extents.
    const Vector4 b = sprite->border;  // left, bottom, right, top, in pixels
    const float ppu = sprite->pixelsPerUnit;
    const float w = half.x * 2, h = half.y * 2;
    // Borders of 30 + 30 pixels at 100 per unit need 0.6; drawn 0.3 wide they shrink by 0.5. The
    // 1e-5 avoids dividing by zero without borders.
    const float shrinkX = std::min(1.0f, w / std::max(1e-5f, (b.x + b.z) / ppu));
    const float shrinkY = std::min(1.0f, h / std::max(1e-5f, (b.y + b.w) / ppu));
    const float xs[4] = {0, b.x / ppu * shrinkX / w, 1 - b.z / ppu * shrinkX / w, 1};
    const float ys[4] = {0, b.y / ppu * shrinkY / h, 1 - b.w / ppu * shrinkY / h, 1};
    // Uses the unshrunk border, so a shrunk one still shows its whole strip of the texture.
    const float us[4] = {uv.x, uv.x + (uv.z - uv.x) * b.x / sprite->size.x, uv.z - (uv.z - uv.x) * b.z / sprite->size.x,
                         uv.z};
    const float vs[4] = {uv.y, uv.y + (uv.w - uv.y) * b.y / sprite->size.y, uv.w - (uv.w - uv.y) * b.w / sprite->size.y,
                         uv.w};
    auto at = [&](int i, int j) { return c + right * (xs[i] * 2 - 1) + up * (ys[j] * 2 - 1); };
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const Vertex2D q[4] = {{at(i, j), {us[i], vs[j]}, color},
                                   {at(i, j + 1), {us[i], vs[j + 1]}, color},
                                   {at(i + 1, j + 1), {us[i + 1], vs[j + 1]}, color},
                                   {at(i + 1, j), {us[i + 1], vs[j]}, color}};
            batch.Quad(texture, q, blend);
        }
}

}  // namespace eng
