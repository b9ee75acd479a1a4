#pragma once
// How a prop template looks, for screens that show a prop as a turning model without making the prop itself:
// the model and material its renderer draws with.
#include <memory>

#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/scene/template.h"

namespace Pellun::Casual::Quorrel {

struct PropLook {
    std::shared_ptr<eng::Model> model;
    std::shared_ptr<eng::Material> material;

    // The look of the first renderer on the template's root; empty parts when it names none.
    static PropLook Of(const eng::Template& t);
};

}  // namespace Pellun::Casual::Quorrel
