/*
 * Turns a graphic's mesh from its node's own space into tinted world-space triangles. Draw lets
 * the virtual BuildMesh fill the scratch list and pick a texture, then Submit transforms the
 * vertices and hands them to the batch.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"

namespace eng {

Vector4 Graphic::LocalRect() const {
    const RectTransform* r = GetNode().TryRect();
    return r ? r->rect : Vector4(0);
}

void Graphic::Draw(QuadBatch& batch, const Color& tint) {
    const Texture* texture = nullptr;
    // Clearing keeps the list's capacity from draw to draw; without it the previous mesh would be
    // submitted again.
    _scratch.clear();
    BuildMesh(_scratch, texture);
    Submit(batch, texture, _scratch, tint);
}

bool Graphic::HitTest(const Vector2& p) const {
    Vector4 r = LocalRect();
    return p.x >= r.x && p.x <= r.x + r.z && p.y >= r.y && p.y <= r.y + r.w;
}

void Graphic::BuildMesh(std::vector<Vertex2D>& out, const Texture*& texture) {
    texture = nullptr;
    Vector4 r = LocalRect();
    AddQuad(out, {r.x, r.y}, {r.x + r.z, r.y + r.w}, {0, 0}, {1, 1}, color);
}

// Overwrites `vertices` with the world-space, tinted result, so the caller must rebuild them
// before submitting again.
void Graphic::Submit(QuadBatch& batch, const Texture* texture, std::vector<Vertex2D>& vertices, const Color& tint,
                     BlendMode blend) const {
    if (vertices.empty()) return;
    const Matrix4& m = GetNode().LocalToWorld();
    for (Vertex2D& v : vertices) {
        v.position = Vector3(m * Vector4(v.position, 1));
        v.color = v.color * tint;
    }
    batch.Triangles(texture, vertices.data(), vertices.size(), blend);
}

void Graphic::AddQuad(std::vector<Vertex2D>& out, const Vector2& lo, const Vector2& hi, const Vector2& uvLo,
                      const Vector2& uvHi, const Color& c) {
    Vertex2D bl{{lo.x, lo.y, 0}, {uvLo.x, uvLo.y}, c}, tl{{lo.x, hi.y, 0}, {uvLo.x, uvHi.y}, c},
        tr{{hi.x, hi.y, 0}, {uvHi.x, uvHi.y}, c}, br{{hi.x, lo.y, 0}, {uvHi.x, uvLo.y}, c};
    // Both triangles run clockwise when y points up.
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

}  // namespace eng
