/*
 * Gives materials access to their colours by numeric id, a shared default, and a loader for .json
 * files.
 */
#include "engine/render/material.h"

#include <fstream>
#include <sstream>

namespace eng {

namespace {
// The ids PropertyToId returns, 0 and 1; its -1 matches neither, so GetColor falls through to
// white and SetColor changes nothing.
enum ColorProperty { kColor, kRimColor };
}  // namespace

int Material::PropertyToId(std::string_view name) {
    if (name == "_Color") return kColor;
    if (name == "_RimColor") return kRimColor;
    return -1;
}

Color Material::GetColor(int id) const {
    if (id == kColor) return color;
    if (id == kRimColor) return rimColor;
    return Color::White();
}

void Material::SetColor(int id, const Color& value) {
    if (id == kColor) color = value;
    if (id == kRimColor) rimColor = value;
}

std::shared_ptr<Material> Material::Create(MaterialKind kind) {
    auto m = std::make_shared<Material>();
    m->kind = kind;
    return m;
}

const std::shared_ptr<Material>& Material::Default() {
    // Made once and shared, so a change to it shows on every user of the default.
    static const std::shared_ptr<Material> toy = Create(MaterialKind::Toy);
    return toy;
}

void RegisterMaterialLoader() {
    Assets::RegisterLoader<Material>({".json"}, [](const std::string& file, const std::string&) {
        // Each load fills a new Material.
        auto m = std::make_shared<Material>();
        ReadJson(Assets::ParseJsonFile(file), *m, file);
        return m;
    });
}

}  // namespace eng
