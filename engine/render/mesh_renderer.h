#pragma once
// Draws a model on its node. Renderers of the same model and material are drawn together in one call.
// A renderer on a node that has a rectangle, or below one, belongs to a screen: the interface draws it in
// its place among the sprites (QuadBatch::DrawMeshesOf), and the cameras' mesh pass leaves it out.
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace eng {

class MeshRenderer : public Component {
  public:
    std::shared_ptr<Model> model;
    std::shared_ptr<Material> material;  // slot 0; nullptr: Material::Default()
    // Slots 1, 2, ...: the materials of the model's parts that name those slots; an empty or missing one
    // draws with slot 0's.
    std::vector<std::shared_ptr<Material>> slotMaterials;
    Color tint = Color::White();  // multiplies the material's colour; alpha below 1 draws it see-through
    bool shadows = true;          // takes the soft darkening of Render::SetShadows
    ENG_FIELDS(model, material, slotMaterials, tint, shadows)

    // The material of slot 0.
    const Material& GetMaterial() const { return material ? *material : *Material::Default(); }
    // The material that draws slot `slot`.
    const Material& GetMaterial(int slot) const;
    // Makes `m` the shared material of slot `slot` (0 is `material`).
    void SetSharedMaterial(int slot, std::shared_ptr<Material> m);
    // Whether it belongs to a screen (see above).
    bool InScreen() const;
    // Enabled renderers, in the order they were enabled.
    static const std::vector<MeshRenderer*>& All();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
