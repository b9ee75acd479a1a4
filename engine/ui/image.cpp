#include "engine/ui/image.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace eng {

namespace {
// Canvas units per sprite pixel: a sprite at 100 pixels per unit shows one pixel per canvas unit.
float UnitsPerPixel(const Sprite& s) { return s.pixelsPerUnit > 0 ? 100 / s.pixelsPerUnit : 1; }
}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& r = GetNode().Rect();
    r.anchorMax = r.anchorMin;
    r.sizeDelta = sprite->size * UnitsPerPixel(*sprite);
}

Vector4 Image::DrawRect() const {
    Vector4 r = LocalRect();
    if (!preserveAspect || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || imageType == ImageType::Sliced)
        return r;
    float aspect = sprite->size.x / sprite->size.y;
    Vector2 size(r.z, r.w);
    if (size.x / std::max(size.y, 1e-6f) > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    return {r.x + (r.z - size.x) * 0.5f, r.y + (r.w - size.y) * 0.5f, size.x, size.y};
}

void Image::BuildMesh(std::vector<Vertex2D>& out, const Texture*& texture) {
    texture = sprite ? sprite->texture.get() : nullptr;
    Vector4 r = DrawRect();
    if (imageType == ImageType::Sliced && sprite && sprite->border != Vector4(0))
        BuildSliced(out, r);
    else if (imageType == ImageType::Filled)
        BuildFilled(out, r);
    else {
        Vector4 uv = sprite ? sprite->uv : Vector4(0, 0, 1, 1);
        AddQuad(out, {r.x, r.y}, {r.x + r.z, r.y + r.w}, {uv.x, uv.y}, {uv.z, uv.w}, color);
    }
}

void Image::BuildSliced(std::vector<Vertex2D>& out, const Vector4& r) const {
    const Sprite& s = *sprite;
    // Borders: left, bottom, right, top in pixels; in canvas units, shrunk evenly when the rectangle is smaller.
    Vector4 b = s.border * UnitsPerPixel(s);
    float fx = b.x + b.z > r.z ? r.z / (b.x + b.z) : 1, fy = b.y + b.w > r.w ? r.w / (b.y + b.w) : 1;
    b.x *= fx, b.z *= fx, b.y *= fy, b.w *= fy;
    const float xs[4] = {r.x, r.x + b.x, r.x + r.z - b.z, r.x + r.z};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.w - b.w, r.y + r.w};
    Vector2 uvSize(s.uv.z - s.uv.x, s.uv.w - s.uv.y);
    Vector2 px(s.size.x > 0 ? uvSize.x / s.size.x : 0, s.size.y > 0 ? uvSize.y / s.size.y : 0);
    const float us[4] = {s.uv.x, s.uv.x + s.border.x * px.x, s.uv.z - s.border.z * px.x, s.uv.z};
    const float vs[4] = {s.uv.y, s.uv.y + s.border.y * px.y, s.uv.w - s.border.w * px.y, s.uv.w};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            AddQuad(out, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, color);
        }
}

void Image::BuildFilled(std::vector<Vertex2D>& out, const Vector4& r) const {
    float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial360) return BuildRadial(out, r);
    Vector4 uv = sprite ? sprite->uv : Vector4(0, 0, 1, 1);
    Vector2 lo(r.x, r.y), hi(r.x + r.z, r.y + r.w), uvLo(uv.x, uv.y), uvHi(uv.z, uv.w);
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    if (fillOrigin == 1) {
        lo[axis] = hi[axis] - (hi[axis] - lo[axis]) * amount;
        uvLo[axis] = uvHi[axis] - (uvHi[axis] - uvLo[axis]) * amount;
    } else {
        hi[axis] = lo[axis] + (hi[axis] - lo[axis]) * amount;
        uvHi[axis] = uvLo[axis] + (uvHi[axis] - uvLo[axis]) * amount;
    }
    AddQuad(out, lo, hi, uvLo, uvHi, color);
}

void Image::BuildRadial(std::vector<Vertex2D>& out, const Vector4& r) const {
    // A fan from the centre: the wedge from the origin's direction, sweeping fillAmount of a turn, cut by the
    // rectangle's edges. Corners inside the wedge become fan points, so the outline stays straight.
    Vector4 uv = sprite ? sprite->uv : Vector4(0, 0, 1, 1);
    Vector2 centre(r.x + r.z * 0.5f, r.y + r.w * 0.5f), half(r.z * 0.5f, r.w * 0.5f);
    if (half.x <= 0 || half.y <= 0) return;
    const float kTurn = 6.2831853f;
    // Angles are measured on the unit square (so corners sit at odd multiples of 45 degrees), counter-clockwise
    // from +x.
    const float originAngle[4] = {-kTurn / 4, 0, kTurn / 4, kTurn / 2};
    float start = originAngle[std::clamp(fillOrigin, 0, 3)];
    float sweep = Clamp01(fillAmount) * kTurn * (fillClockwise ? -1 : 1);
    auto pointAt = [&](float a) {
        Vector2 d(std::cos(a), std::sin(a));
        float m = std::max(std::fabs(d.x), std::fabs(d.y));
        return d / m;  // on the unit square's boundary
    };
    std::vector<float> angles{start};
    // Corners of the square crossed by the sweep, in sweep order.
    for (int k = -8; k <= 8; ++k) {
        float corner = kTurn / 8 + k * kTurn / 4;
        float t = (corner - start) / sweep;
        if (t > 0 && t < 1) angles.push_back(corner);
    }
    std::sort(angles.begin() + 1, angles.end(),
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    angles.push_back(start + sweep);
    auto vertex = [&](Vector2 unit) {
        Vector2 p = centre + unit * half;
        Vector2 t((p.x - r.x) / r.z, (p.y - r.y) / r.w);
        return Vertex2D{{p.x, p.y, 0}, {uv.x + t.x * (uv.z - uv.x), uv.y + t.y * (uv.w - uv.y)}, color};
    };
    Vertex2D c = vertex({0, 0});
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vertex2D a = vertex(pointAt(angles[i])), b = vertex(pointAt(angles[i + 1]));
        out.insert(out.end(), {c, a, b});
    }
}

}  // namespace eng
