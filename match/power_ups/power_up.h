#pragma once
// A tappable power-up in the ball. It enters the ball (restored at its centre, out of the power ball, or out of
// a premium merge), waits there glowing among the toys, and when tapped flies to where it acts and asks its
// controller to act; the win bursts the ones left over for stars.
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "kit/config/game_records.h"
#include "match/power_ups/power_up_interfaces.h"
#include "match/props/extra_prop.h"

namespace Pellun::Casual::Quorrel {

class PowerUp : public ExtraProp {
  public:
    ::PowerUpType _PowerUpType = ::PowerUpType::DiscoBall;
    eng::Handle<eng::Collider> _Collider;              // on while the power-up can be tapped
    eng::Handle<eng::Rigidbody> _Rigidbody;            // kinematic while tweens move it
    eng::Handle<eng::MeshRenderer> _Renderer;          // its look in the ball
    eng::Handle<eng::ParticleSystem> _burstParticles;  // the burst for stars
    eng::Handle<eng::ParticleSystem> _powerUpGlow;     // the glow while it waits in the ball
    ENG_FIELDS_BASE(ExtraProp, _PowerUpType, _Collider, _Rigidbody, _Renderer, _burstParticles, _powerUpGlow)

    ::PowerUpType PowerUpType() const { return _PowerUpType; }

    // Restored at a level load: grows at the centre of `parent` (the ball) and glows.
    virtual void Initialize(IPowerUp* powerUp, eng::Node* parent);
    // Inside the power ball under `parent`, at the local pose of `initialTransform`; not tappable yet.
    virtual void InitializeFromBall(IPowerUp* powerUp, eng::Node* parent, eng::Node* initialTransform);
    // Pops out at the world point `initialPosition`, then jumps into `parent` (the ball).
    virtual void InitializeFromPoint(IPowerUp* powerUp, eng::Node* parent, eng::Vector3 initialPosition);
    // Jumps to a place 2.2 units from the ball's centre under `parent` and becomes tappable there.
    void MoveToOrb(eng::Node* parent);
    // The tap: acts when the controller allows it.
    virtual void PowerUpClicked();
    // The kind's flight to where it acts.
    virtual void ApplyPowerUp() = 0;
    // Called once it has acted: it goes a moment later.
    virtual void PowerUpConsumed();
    // Destroyed at once (a lost or restarted level).
    virtual void ForceRemovePowerUp();
    // Bursts into stars, hides and goes a moment later; answers where it burst.
    eng::Vector3 BurstPowerUpForReward();

    void RemoveInteraction();
    void ActivateInteraction();
    void PlayGlow();
    void StopGlow();
    void ShowPowerUp();
    void HidePowerUp() { SetPowerUpState(false); }
    void SetPowerUpState(bool state);
    // True while a tap reaches it.
    bool IsInteractable() const;

  protected:
    void Picked() override;
    void Normalize();
    void PowerUpAddedInOrb();
    void DestroyPowerUp(float delay);
    void SetRendererState(bool state);

    IPowerUp* _PowerUp = nullptr;
    bool _isUsed = false;
    bool _isDestroying = false;
};

}  // namespace Pellun::Casual::Quorrel
