/*
 * Runs a repeating routine that rebuilds the flat glyph mesh, then lifts and turns each visible
 * glyph's four vertices by the curve. Starting from flat glyphs keeps one warp from adding to the
 * last.
 */
#include "kit/ui/curve_text_mesh.h"

#include <cmath>

#include "engine/scene/node.h"

namespace UI {

// Expects keys in ascending time. With the default keys, t = 0.125 lies halfway between values 0
// and 2 with flat slopes, giving 1.
float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const Keyframe& a = keys[i];
        const Keyframe& b = keys[i + 1];
        if (t > b.time) continue;
        float dt = b.time - a.time;
        if (dt <= 0) return b.value;
        float s = (t - a.time) / dt, s2 = s * s, s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
               (s3 - s2) * dt * b.inTangent;
    }
    return keys.back().value;
}

void CurveTextMesh::Awake() {
    if (!m_TextComponent) m_TextComponent = GetNode().GetComponent<eng::Text>();
}

void CurveTextMesh::OnEnable() {
    // Enabling again must not leave two loops running.
    StopRoutine(_warp);
    _warp = StartRoutine(WarpText(this));
}

void CurveTextMesh::OnDisable() { StopRoutine(_warp); }

eng::Routine CurveTextMesh::WarpText(eng::Handle<CurveTextMesh> self) {
    for (;;) {
        // The component may be destroyed during the wait, so the loop holds a handle and checks it
        // on every pass.
        if (!self) co_return;
        self->Warp();
        co_await eng::Seconds(0.1f);
    }
}

void CurveTextMesh::Warp() {
    eng::Text* text = m_TextComponent.Get();
    if (!text) return;
    text->ForceMeshUpdate();  // always from the flat glyphs
    const eng::TextMeshData& info = text->TextInfo();
    std::vector<eng::Vertex2D>& v = text->Vertices();
    float minX = info.bounds.x, maxX = info.bounds.z;
    float width = maxX - minX;
    // Text without width would divide by zero below.
    if (width <= 0) return;
    for (const eng::GlyphInfo& g : info.glyphs) {
        if (!g.visible || g.vertexIndex < 0 || g.vertexIndex + 3 >= static_cast<int>(v.size())) continue;
        int vi = g.vertexIndex;
        float midX = (v[vi].position.x + v[vi + 2].position.x) * 0.5f;
        eng::Vector3 offset(midX, g.baseline, 0);
        // The second sample, a ten-thousandth of the width further on, gives the slope.
        float x0 = (midX - minX) / width, x1 = x0 + 0.0001f;
        float y0 = VertexCurve.Evaluate(x0) * CurveScale, y1 = VertexCurve.Evaluate(x1) * CurveScale;
        eng::Vector3 tangent(x1 * width + minX - midX, y1 - y0, 0);
        float a = std::acos(std::clamp(glm::dot(eng::Normalized(tangent), eng::Vector3(1, 0, 0)), -1.0f, 1.0f)) *
                  eng::kRadToDeg;
        // acos gives no direction, so the cross product supplies it: a 30 degree fall becomes 330.
        float angle = glm::cross(eng::Vector3(1, 0, 0), tangent).z > 0 ? a : 360 - a;
        float c = std::cos(angle * eng::kDegToRad), s = std::sin(angle * eng::kDegToRad);
        for (int k = 0; k < 4; ++k) {
            // Turns the glyph about the middle of its baseline; y0 is added after the turn, so the
            // lift stays vertical.
            eng::Vector3 p = v[vi + k].position - offset;
            v[vi + k].position = eng::Vector3(p.x * c - p.y * s, p.x * s + p.y * c + y0, p.z) + offset;
        }
    }
    text->UpdateVertexData();
}

}  // namespace UI
