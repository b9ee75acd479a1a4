#pragma once
// Whether the power ball can be offered and whether the player has it: for one level after a rewarded video on
// the pre-level screen, or for good once it is bought. Every few videos the Get button opens the offer screen
// first. It answers the hub's power-ball questions for the whole run.
#include <memory>

#include "kit/data/database_states.h"
#include "kit/game/level_types.h"

namespace eng {
class Component;
}

namespace Pellun::Casual::Quorrel {

class PowerBallController {
  public:
    static constexpr const char* kPurchasedKey = "PowerBallPurchased";
    static constexpr const char* kRvWatchedCountKey = "PowerBallRvWatchedCount";
    static constexpr const char* kPlacement = "power_ball";

    // Reads the ownership and subscribes the hub; `mono` is the long-lived component of the game flow.
    explicit PowerBallController(eng::Component& mono);
    ~PowerBallController();
    PowerBallController(const PowerBallController&) = delete;
    PowerBallController& operator=(const PowerBallController&) = delete;

    // Before every level load.
    void Load(LevelType levelType) { _levelType = levelType; }
    // A normal level ended (won, lost or restarted): a power ball won by video is spent.
    void ResetPowerBall() { _isPowerBallRvPurchased = false; }

    bool IsPowerBallPurchased() { return _isPowerBallPurchased; }
    bool HasPowerBall() { return _isPowerBallPurchased || _isPowerBallRvPurchased; }
    // A normal level from the unlock level on.
    bool CanShowPowerBall();
    // True when the Get button plays a video; false when the offer screen is due first.
    bool IsPowerBallRvAvailable();
    // The Get button: the offer screen when it is due, else the video.
    void GetPowerUpClicked();
    // The shop's grant: owned for good.
    void PermanentPowerBallPurchased();
    // The video's answer.
    void AdShown(bool result);

  private:
    void ShowPowerBallOffer();
    void PowerBallRvClicked();

    PellunKit::Database::DatabaseBoolState _powerBallState{kPurchasedKey};
    PellunKit::Database::DatabaseIntState _powerBallRvWatchedCount{kRvWatchedCountKey};
    bool _isPowerBallPurchased = false;
    bool _isPowerBallRvPurchased = false;
    bool _isOfferDue = false;
    LevelType _levelType = LevelType::Normal;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Pellun::Casual::Quorrel
