#pragma once
// The five power-up kinds: each one's flight after the tap and the moment it asks its controller to act.
#include "match/power_ups/power_up.h"

namespace Pellun::Casual::Quorrel {

// Arcs onto the tray's slot and clears kinds from its right end.
class BombPowerUp : public PowerUp {
  public:
    eng::Handle<eng::ParticleSystem> _trailParticles;
    eng::Handle<eng::ParticleSystem> _completeParticles;
    ENG_FIELDS_BASE(PowerUp, _trailParticles, _completeParticles)

    void ItemSelected() override;
    void ApplyPowerUp() override;
};

// Arcs onto the tray's slot nose down and clears kinds from its right end.
class RocketPowerUp : public PowerUp {
  public:
    eng::Handle<eng::ParticleSystem> _trailParticles;
    eng::Handle<eng::ParticleSystem> _completeParticles;
    ENG_FIELDS_BASE(PowerUp, _trailParticles, _completeParticles)

    void ItemSelected() override;
    void ApplyPowerUp() override;
};

// Rises above the ball spinning, dives into it, pushes every toy and completes kinds.
class PropellerPowerUp : public PowerUp {
  public:
    eng::Handle<eng::Node> _propellerObject;  // the flying propeller
    eng::Handle<eng::Node> _propellerFan;     // its blades
    eng::Handle<eng::ParticleSystem> _trailParticles;
    eng::Handle<eng::ParticleSystem> _completionParticles;
    ENG_FIELDS_BASE(PowerUp, _propellerObject, _propellerFan, _trailParticles, _completionParticles)

    void ItemSelected() override;
    void ApplyPowerUp() override;
};

// Jumps in front of the ball, completes kinds into the tray, spins and bobs there, then leaves the screen. The
// scene keeps one of its own for the video offer, which is never in the ball.
class DiscoBallPowerUp : public PowerUp {
  public:
    eng::Handle<eng::Node> _discoBallTop;
    eng::Handle<eng::Node> _discoBallBottom;
    eng::Handle<eng::Node> _discoBall;  // the model that flies
    eng::Handle<eng::ParticleSystem> _particles;
    ENG_FIELDS_BASE(PowerUp, _discoBallTop, _discoBallBottom, _discoBall, _particles)

    void ItemSelected() override;
    // With a parent: a level's disco ball, placed and glowing in the ball like any power-up. Without one: the
    // scene's own, which waits out of play, not tappable.
    void Initialize(IPowerUp* powerUp, eng::Node* parent) override;
    void PowerUpClicked() override;
    void ApplyPowerUp() override;
    void PowerUpConsumed() override;

  private:
    void MoveAwayFromScreen();
    bool _isSceneBall = false;
};

// Bursts into stars on the tap itself.
class StarsMultiplierPowerUp : public PowerUp {
  public:
    void ApplyPowerUp() override;
};

}  // namespace Pellun::Casual::Quorrel
