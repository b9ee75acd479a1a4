/*
 * Reads a prop template's JSON without making a copy of the prop, and loads the assets its
 * renderer draws with.
 */
#include "match/props/prop_look.h"

#include "engine/assets/assets.h"

namespace Pellun::Casual::Quorrel {

PropLook PropLook::Of(const eng::Template& t) {
    PropLook look;
    const eng::Json* components = t.json.Find("components");
    if (!components || !components->IsArray()) return look;
    for (const eng::Json& c : components->AsArray()) {
        if (c.String("type", "") != "MeshRenderer") continue;
        const std::string model = c.String("model", "");
        const std::string material = c.String("material", "");
        if (!model.empty()) look.model = eng::Assets::Load<eng::Model>(model);
        if (!material.empty()) look.material = eng::Assets::Load<eng::Material>(material);
        // The first MeshRenderer settles the look: a model or material it leaves out is not sought
        // in a later one.
        break;
    }
    return look;
}

}  // namespace Pellun::Casual::Quorrel
