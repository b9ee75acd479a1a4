#include "engine/app/engine_types.h"

#include "engine/render/camera.h"
#include "engine/scene/types.h"

namespace eng::detail {

void RegisterEngineTypes() {
    // One line per type; each module adds its own here.
    Types::Register<Component>("Component");
    Types::Register<Camera>("Camera");
}

}  // namespace eng::detail
