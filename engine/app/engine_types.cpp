#include "engine/app/engine_types.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/types.h"

namespace eng::detail {

void RegisterEngineTypes() {
    // One line per type; each module adds its own here.
    Types::Register<Component>("Component");
    Types::Register<Camera>("Camera");
    Types::Register<AudioSource>("AudioSource");
    AudioClip::RegisterLoader();  // sound recipes load as clips
}

}  // namespace eng::detail
