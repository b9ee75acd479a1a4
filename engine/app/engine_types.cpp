/*
 * Fills the Types registry with the component classes under the text names that templates use, and
 * along the way runs the set-up calls of the effects, render, audio clip and font modules. It is
 * one straight pass with no state of its own; what it leaves behind lives in the registries it
 * calls.
 */
#include "engine/app/engine_types.h"

#include "engine/audio/audio_source.h"
#include "engine/fx/animator.h"
#include "engine/fx/fx.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_raycaster.h"
#include "engine/physics/physics_space.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/render.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/types.h"
#include "engine/text/font.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace eng::detail {

// Application::Init may run again after a Shutdown, so whatever is added here has to stand being
// called twice in one process.
void RegisterEngineTypes() {
    // One line per type; each module adds its own here.
    Types::Register<Component>("Component");
    // The text is independent of the class name: renaming the class leaves templates working,
    // while changing the text cuts off those that still use the old one.
    Types::Register<Camera>("Camera");
    Types::Register<ParticleSystem>("ParticleSystem");
    Types::Register<Animator>("Animator");
    Types::Register<MeshRenderer>("MeshRenderer");
    Types::Register<Outline>("Outline");
    Types::Register<SpriteRenderer>("SpriteRenderer");
    Fx::Install();
    Render::Install();
    Types::Register<AudioSource>("AudioSource");
    // Opening a sound device makes this call too, and a flag inside lets only the first one count.
    AudioClip::RegisterLoader();  // sound recipes load as clips
    Types::Register<Canvas>("Canvas");
    Types::Register<GraphicRaycaster>("GraphicRaycaster");
    Types::Register<Image>("Image");
    Types::Register<CanvasGroup>("CanvasGroup");
    Types::Register<RectMask>("RectMask");
    Types::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    Types::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    Types::Register<Button>("Button");
    Types::Register<Toggle>("Toggle");
    Types::Register<ScrollRect>("ScrollRect");
    Types::Register<Text>("Text");
    Types::Register<TextMesh>("TextMesh");
    Font::RegisterLoader();
    Types::Register<Rigidbody>("Rigidbody");
    Types::Register<SphereCollider>("SphereCollider");
    Types::Register<CapsuleCollider>("CapsuleCollider");
    Types::Register<BoxCollider>("BoxCollider");
    Types::Register<HullCollider>("HullCollider");
    Types::Register<HollowSphereCollider>("HollowSphereCollider");
    Types::Register<PhysicsSpace>("PhysicsSpace");
    Types::Register<PhysicsRaycaster>("PhysicsRaycaster");
}

}  // namespace eng::detail
