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
    std::shared_ptr<Material> material;  // nullptr: Material::Default()
    Color tint = Color::White();         // multiplies the material's colour; alpha below 1 draws it see-through
    bool shadows = true;                 // takes the soft darkening of Render::SetShadows
    ENG_FIELDS(model, material, tint, shadows)

    // The material in use.
    const Material& GetMaterial() const { return material ? *material : *Material::Default(); }
    // Whether it belongs to a screen (see above).
    bool InScreen() const;
    // Enabled renderers, in the order they were enabled.
    static const std::vector<MeshRenderer*>& All();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
