#include "engine/render/material.h"

#include <fstream>
#include <sstream>

namespace eng {

std::shared_ptr<Material> Material::Create(MaterialKind kind) {
    auto m = std::make_shared<Material>();
    m->kind = kind;
    return m;
}

const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> toy = Create(MaterialKind::Toy);
    return toy;
}

void RegisterMaterialLoader() {
    Assets::RegisterLoader<Material>({".json"}, [](const std::string& file, const std::string&) {
        auto m = std::make_shared<Material>();
        ReadJson(Assets::ParseJsonFile(file), *m, file);
        return m;
    });
}

}  // namespace eng
