#pragma once
// The power-ups of the level in progress: it makes them from the configured templates, keeps a saved count per
// kind so that a relaunched game gets them back, turns a tapped one into its effect on the level, bursts the
// leftovers for stars at a win, makes a star power-up when a premium kind merges, and fills the power ball.
#include <map>
#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "kit/data/database_states.h"
#include "kit/game/level_types.h"
#include "match/power_ups/power_up.h"
#include "match/power_ups/power_up_interfaces.h"

class IPowerUpRvView;

namespace Pellun::Casual::Quorrel {

// The scene's references for the power-ups.
class PowerUpsRef : public eng::Component {
  public:
    eng::Handle<eng::Camera> WorldCamera;  // turns world points into screen points
    eng::Handle<PowerUp> DiscoBall;        // the scene's own disco ball, for the video offer
    ENG_FIELDS(WorldCamera, DiscoBall)
};

class PowerUpsController : public IPowerUp, public IPowerBall {
  public:
    // The saved count of a kind is its name followed by this.
    static constexpr const char* kStatePostfix = "PowerUpInGame";
    // The offer's video placement.
    static constexpr const char* kRvPlacement = "powerup_discoball";

    PowerUpsController(PowerUpsRef* powerUpsRef, IPowerUpsHandler* powerUpsHandler,
                       IPowerUpParentHandler* powerUpParentHandler, IBombPowerUp* bombPowerUp,
                       IRocketPowerUp* rocketPowerUp);
    PowerUpsController(const PowerUpsController&) = delete;
    PowerUpsController& operator=(const PowerUpsController&) = delete;

    // At the level's start step: a daily challenge hides the power-ups; a normal level shows the ones it has,
    // or, when it has none, makes the saved ones again.
    void LoadPowerUps(LevelType levelType);
    // A lost or restarted level: every power-up goes at once and the counts are cleared.
    void ForceRemovePowerUps();
    // A won level: the counts are cleared (the power-ups have burst).
    void ClearPowerupsState();
    // Power-ups in the ball that exist now.
    int RemainingPowerUpsCount() const { return static_cast<int>(_powerUpsInLevel.size()); }
    // Bursts the first power-up of the level; answers its screen point at depth 100.
    eng::Vector3 BurstPowerUp();
    // A premium kind merged at the world point `mergePosition`: a star power-up pops out there.
    void PremiumPropMerged(eng::Vector3 mergePosition);
    // A full tray is left to the space-full handling.
    bool ApplyAutoPowerUpOnSlotsFull() { return false; }
    // The saved count of a kind.
    int GetPowerUpsInLevelCount(::PowerUpType type);
    // The power-ups of the level, in the order they were made.
    const std::vector<eng::Handle<PowerUp>>& PowerUpsInLevel() const { return _powerUpsInLevel; }

    // The disco-ball video offer: the HUD's button slides in; a click pauses the clock and asks for the video;
    // a watched video hides the button and plays the scene's disco ball.
    void ShowPowerUpRvView();
    void PowerUpRvClicked();
    void AdShown(bool result);
    void ApplyDiscoBall();

    // IPowerUp
    void ApplyDiscoBall(PowerUp* powerUp, ::PowerUpType type) override;
    void ApplyBomb(PowerUp* powerUp, ::PowerUpType type) override;
    void ApplyRocket(PowerUp* powerUp, ::PowerUpType type) override;
    void ApplyStarsMultiplier(PowerUp* powerUp, ::PowerUpType type) override;
    void ApplyBurstStars(PowerUp* powerUp, ::PowerUpType type, eng::Vector3 position) override;
    void ApplyPropeller(PowerUp* powerUp, ::PowerUpType type) override;
    void PowerUpComplete(PowerUp* powerUp, ::PowerUpType type) override;
    bool IsPowerUpInfoShown(PowerUp*, ::PowerUpType) override { return true; }
    eng::Vector3 BombDropPosition() override;
    eng::Vector3 RocketDropPosition() override;

    // IPowerBall
    void CreatePowerUp(::PowerUpType type, eng::Node* parent, std::function<void()> callback,
                       eng::Node* spawnPoint) override;
    void MovePowerUpsToOrb() override;

  private:
    void CreatePowerUp(::PowerUpType type);
    void CreatePowerupForReward(::PowerUpType type, eng::Vector3 mergePosition);
    // Instantiates the kind's template under the ball and answers the copy, or nothing when there is none.
    void Instantiate(::PowerUpType type, std::function<void(PowerUp*)> done);
    void AddPowerUpItem(::PowerUpType type);
    void PowerUpConsumed(::PowerUpType type, PowerUp* powerUp);
    void PowerUpSelected(PowerUp* powerUp, ::PowerUpType type);
    void ClearPowerUpsData();
    PellunKit::Database::DatabaseIntState& State(::PowerUpType type);
    eng::Vector3 ScreenPoint(eng::Vector3 world) const;
    eng::Node* Parent() const;

    IPowerUpsHandler* _powerUpsHandler;
    IPowerUpParentHandler* _powerUpParentHandler;
    IBombPowerUp* _bombPowerUp;
    IRocketPowerUp* _rocketPowerUp;
    IPowerUpRvView* _powerUpRvView = nullptr;
    eng::Handle<PowerUpsRef> _powerUpsRef;
    std::map<::PowerUpType, PellunKit::Database::DatabaseIntState> _powerUpState;
    std::vector<eng::Handle<PowerUp>> _powerUpsInLevel;
    // Moves on whenever the counts are cleared: a template that loads after that makes nothing.
    int _generation = 0;
    // Loads and videos may answer after this controller is gone; they then do nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Pellun::Casual::Quorrel
