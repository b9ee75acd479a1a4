#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace eng {

namespace {
std::vector<MeshRenderer*> renderers;
}

bool MeshRenderer::InScreen() const {
    for (const Node* n = &GetNode(); n; n = n->Parent())
        if (n->HasRect()) return true;
    return false;
}

const std::vector<MeshRenderer*>& MeshRenderer::All() { return renderers; }
void MeshRenderer::OnEnable() { renderers.push_back(this); }
void MeshRenderer::OnDisable() { std::erase(renderers, this); }

}  // namespace eng
