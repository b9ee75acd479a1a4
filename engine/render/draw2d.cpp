/*
 * Splits quads into triangles for the batch, and keeps the list of living camera drawers that
 * Active sorts for drawing.
 */
#include "engine/render/draw2d.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace {
// Built on first use, so a drawer constructed during static initialisation finds it ready.
std::vector<CameraDrawer*>& Drawers() {
    static std::vector<CameraDrawer*> drawers;
    return drawers;
}
}  // namespace

void QuadBatch::Quad(const Texture* texture, const Vertex2D (&c)[4], BlendMode blend) {
    // Both triangles share the diagonal from corner 0 to corner 2.
    const Vertex2D tris[6] = {c[0], c[1], c[2], c[0], c[2], c[3]};
    Triangles(texture, tris, 6, blend);
}

CameraDrawer::CameraDrawer() { Drawers().push_back(this); }
CameraDrawer::~CameraDrawer() { std::erase(Drawers(), this); }

std::vector<CameraDrawer*> CameraDrawer::Active() {
    // Each drawer is asked for its order once, not at every comparison of the sort.
    std::vector<std::pair<int, CameraDrawer*>> keyed;
    keyed.reserve(Drawers().size());
    for (CameraDrawer* d : Drawers()) keyed.emplace_back(d->DrawOrder(), d);
    // Stable: drawers A, B, C with orders 0, 5, 0 come out as A, C, B.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CameraDrawer*> all;
    all.reserve(keyed.size());
    for (const auto& [order, d] : keyed) all.push_back(d);
    return all;
}

}  // namespace eng
