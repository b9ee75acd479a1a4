/*
 * Keeps the file-wide list of renderers that OnEnable and OnDisable fill and empty, and resolves
 * which material draws a slot.
 */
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

const Material& MeshRenderer::GetMaterial(int slot) const {
    // Slot 0 has its own field, so slot 3 sits at index 2. Negative, missing and empty slots fall
    // back to slot 0's.
    if (slot > 0 && slot <= static_cast<int>(slotMaterials.size()) && slotMaterials[slot - 1])
        return *slotMaterials[slot - 1];
    return GetMaterial();
}

void MeshRenderer::SetSharedMaterial(int slot, std::shared_ptr<Material> m) {
    if (slot <= 0) {
        material = std::move(m);
        return;
    }
    if (static_cast<int>(slotMaterials.size()) < slot) slotMaterials.resize(slot);
    slotMaterials[slot - 1] = std::move(m);
}

const std::vector<MeshRenderer*>& MeshRenderer::All() { return renderers; }
void MeshRenderer::OnEnable() { renderers.push_back(this); }
void MeshRenderer::OnDisable() { std::erase(renderers, this); }

}  // namespace eng
