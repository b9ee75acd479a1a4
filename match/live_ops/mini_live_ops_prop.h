#pragma once
// A collectable of the running live-ops event. It drops in from above the ball with a turn and a hop, pauses
// there for the player to notice it, then jumps into the ball and waits among the toys, glowing, for a limited
// time; in its last quarter it blinks, and when its time is up it goes uncounted. A tap sends it on its way to
// the event's counter (the kind decides the flight). The level's end takes away the ones still waiting.
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/routines/routine.h"
#include "match/live_ops/mini_live_ops_interfaces.h"
#include "match/props/extra_prop.h"

namespace Pellun::Casual::Quorrel {

class MiniLiveOpsProp : public ExtraProp {
  public:
    eng::Handle<eng::Collider> _Collider;              // on only while it waits in the ball
    eng::Handle<eng::Rigidbody> _Rigidbody;            // kinematic while tweens move it
    eng::Handle<eng::MeshRenderer> _Renderer;          // its look
    eng::Handle<eng::ParticleSystem> _glow;            // while it waits in the ball
    eng::Handle<eng::ParticleSystem> _blinkParticles;  // its last quarter of life
    ENG_FIELDS_BASE(ExtraProp, _Collider, _Rigidbody, _Renderer, _glow, _blinkParticles)

    // Appears at the world point `initialPosition`, hops to `finalPosition`, and a moment later jumps into
    // `parent` (the ball's physics space), where it becomes tappable and its life starts.
    virtual void Initialize(IMiniLiveOpsProp* handler, eng::Node* parent, eng::Vector3 initialPosition,
                            eng::Vector3 finalPosition);
    // The tap's flight to where it counts.
    virtual void ApplyProp() = 0;
    // Taken away by the level's end: it hides at once and goes a moment later, uncounted.
    virtual void MiniLiveOpsPropMissed();
    // Destroyed at once.
    virtual void ForceRemoveMiniLiveOpsProp();

    // True while a tap reaches it: it waits in the ball.
    bool IsInteractable() const;
    // True from its last quarter of life until it goes.
    bool IsBlinking() const { return _isBlinking; }

  protected:
    void Picked() override;
    void MoveInScreen(eng::Node* parent, eng::Vector3 finalPosition);
    void MoveToOrb(eng::Node* parent);
    void MiniLiveOpsPropAddedInOrb();
    // The tap taken: no more taps, no more life, and off it goes.
    void MiniLiveOpsPropClicked();
    eng::Routine LifeRoutine();
    void RemoveInteraction();
    void ActivateInteraction();
    void PlayGlow();
    void StopGlow();
    void PlayBlink();
    void StopBlink();
    void StopLife();
    void SetRendererState(bool state);
    void DestroyProp(float delay);

    IMiniLiveOpsProp* _MiniLiveOpsProp = nullptr;
    eng::RoutineHandle _lifeRoutine;
    bool _isBlinking = false;
    // Tapped, expired or taken away: it can no longer enter the ball, be tapped or count.
    bool _isDone = false;
    bool _isDestroying = false;
};

}  // namespace Pellun::Casual::Quorrel
