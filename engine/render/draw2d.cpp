#include "engine/render/draw2d.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<CameraDrawer*>& Drawers() {
    static std::vector<CameraDrawer*> drawers;
    return drawers;
}
}  // namespace

void QuadBatch::Quad(const Texture* texture, const Vertex2D (&c)[4], BlendMode blend) {
    const Vertex2D tris[6] = {c[0], c[1], c[2], c[0], c[2], c[3]};
    Triangles(texture, tris, 6, blend);
}

CameraDrawer::CameraDrawer() { Drawers().push_back(this); }
CameraDrawer::~CameraDrawer() { std::erase(Drawers(), this); }

std::vector<CameraDrawer*> CameraDrawer::Active() {
    std::vector<CameraDrawer*> all = Drawers();
    std::stable_sort(all.begin(), all.end(),
                     [](CameraDrawer* a, CameraDrawer* b) { return a->DrawOrder() < b->DrawOrder(); });
    return all;
}

}  // namespace eng
