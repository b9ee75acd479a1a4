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
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        auto m = std::make_shared<Material>();
        try {
            ReadJson(Json::Parse(text.str()), *m, file);
        } catch (const JsonError& e) {
            throw LoadError(file + ": " + e.what());
        }
        return m;
    });
}

}  // namespace eng
