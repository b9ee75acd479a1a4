#pragma once
// How a mesh is shaded. Materials are shared assets (content/materials/*.json): changing one, say the glass
// rim colour, changes every renderer that uses it.
#include <memory>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/reflect.h"

namespace eng {

enum class MaterialKind {
    Toy,    // lit: hemisphere and key light, a highlight and a rim
    Glass,  // a see-through shell that shows at its rim; toys inside it darken with depth
    Unlit,  // the vertex colours as they are
};
ENG_ENUM_NAMES(MaterialKind, Toy, Glass, Unlit)

class Material : public Asset {
  public:
    MaterialKind kind = MaterialKind::Toy;
    Color color = Color::White();              // multiplies the vertex colours
    Color rimColor{0.78f, 0.9f, 1.0f, 0.85f};  // glass: the rim's colour, and in alpha its strength
    ENG_FIELDS(kind, color, rimColor)

    // The id of a colour property by its shader name, "_Color" (color) or "_RimColor" (rimColor); -1 otherwise.
    static int PropertyToId(std::string_view name);
    // A colour property by id; an unknown id reads white and writes nothing.
    Color GetColor(int id) const;
    void SetColor(int id, const Color& value);

    // A material of its own, not shared with any loaded one.
    static std::shared_ptr<Material> Create(MaterialKind kind);
    // The material of renderers that name none (a lit toy).
    static const std::shared_ptr<Material>& Default();
};

// Registers the loader of materials.
void RegisterMaterialLoader();

}  // namespace eng
