#pragma once
// How the power-ups, their controller, the level they act on and the power ball talk to each other.
#include <functional>

#include "engine/core/math.h"
#include "kit/config/game_records.h"

namespace eng {
class Node;
}

namespace Pellun::Casual::Quorrel {

class PowerUp;

// What a power-up asks of its controller when it acts.
class IPowerUp {
  public:
    virtual ~IPowerUp() = default;
    virtual void ApplyDiscoBall(PowerUp* powerUp, ::PowerUpType type) = 0;
    virtual void ApplyBomb(PowerUp* powerUp, ::PowerUpType type) = 0;
    virtual void ApplyRocket(PowerUp* powerUp, ::PowerUpType type) = 0;
    virtual void ApplyStarsMultiplier(PowerUp* powerUp, ::PowerUpType type) = 0;
    // Stars fly from the world point `position`.
    virtual void ApplyBurstStars(PowerUp* powerUp, ::PowerUpType type, eng::Vector3 position) = 0;
    virtual void ApplyPropeller(PowerUp* powerUp, ::PowerUpType type) = 0;
    virtual void PowerUpComplete(PowerUp* powerUp, ::PowerUpType type) = 0;
    // True when a tapped power-up may act now.
    virtual bool IsPowerUpInfoShown(PowerUp* powerUp, ::PowerUpType type) = 0;
    // World points where the bomb and the rocket land.
    virtual eng::Vector3 BombDropPosition() = 0;
    virtual eng::Vector3 RocketDropPosition() = 0;
};

// The running level as the power-ups act on it; each value is the power-up's configured strength.
class IPowerUpsHandler {
  public:
    virtual ~IPowerUpsHandler() = default;
    // Completes `powerValue` kinds into the tray's top slots.
    virtual void ApplyDiscoBall(int powerValue) = 0;
    // Removes `powerValue` kinds from the tray's right end, with their props still in the ball.
    virtual void ApplyBomb(int powerValue) = 0;
    virtual void ApplyRocket(int powerValue) = 0;
    // Raises the level's bonus stars multiplier.
    virtual void ApplyStarsMultiplier(int powerValue) = 0;
    // Gives `starsToBurst` stars flying from the screen point `position`.
    virtual void ApplyBurstStars(int starsToBurst, eng::Vector3 position) = 0;
    // Pushes every prop in the ball and completes `powerValue` kinds.
    virtual void ApplyPropeller(int powerValue) = 0;
    virtual void PowerUpCompelete() = 0;
};

// The tray slot where a bomb lands.
class IBombPowerUp {
  public:
    virtual ~IBombPowerUp() = default;
    virtual eng::Vector3 BombDropPosition() = 0;
};

// The tray slot where a rocket lands.
class IRocketPowerUp {
  public:
    virtual ~IRocketPowerUp() = default;
    virtual eng::Vector3 RocketDropPosition() = 0;
};

// The ball, whose turning transform holds the power-ups in it.
class IPowerUpParentHandler {
  public:
    virtual ~IPowerUpParentHandler() = default;
    virtual eng::Node* GetParentTransform() const = 0;
};

// What the power ball asks of the power-ups controller.
class IPowerBall {
  public:
    virtual ~IPowerBall() = default;
    // Makes a power-up of `type` inside the power ball under `parent`, at the local pose of `spawnPoint`, not
    // tappable yet; `callback` runs once it exists.
    virtual void CreatePowerUp(::PowerUpType type, eng::Node* parent, std::function<void()> callback,
                               eng::Node* spawnPoint) = 0;
    // Every power-up of the level jumps into the ball.
    virtual void MovePowerUpsToOrb() = 0;
};

}  // namespace Pellun::Casual::Quorrel
