#include "engine/app/engine_types.h"

#include "engine/audio/audio_source.h"
#include "engine/fx/animator.h"
#include "engine/fx/fx.h"
#include "engine/fx/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/render.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/types.h"

namespace eng::detail {

void RegisterEngineTypes() {
    // One line per type; each module adds its own here.
    Types::Register<Component>("Component");
    Types::Register<Camera>("Camera");
    Types::Register<ParticleSystem>("ParticleSystem");
    Types::Register<Animator>("Animator");
    Types::Register<MeshRenderer>("MeshRenderer");
    Types::Register<Outline>("Outline");
    Types::Register<SpriteRenderer>("SpriteRenderer");
    Fx::Install();
    Types::Register<AudioSource>("AudioSource");
    AudioClip::RegisterLoader();  // sound recipes load as clips
    Render::Install();
}

}  // namespace eng::detail
