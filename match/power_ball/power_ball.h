#pragma once
// The power ball of a level: once per normal level that has it, an orb drops into view, opens and lets its
// power-ups jump into the ball. The drop is saved, so a relaunch does not drop it again; the power-ups it gave
// come back through their own saved counts.
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "kit/data/database_states.h"
#include "kit/game/level_types.h"
#include "match/power_ups/power_up_interfaces.h"

namespace Pellun::Casual::Quorrel {

// The scene's references for the power ball.
class PowerBallRefs : public eng::Component {
  public:
    std::vector<eng::Handle<eng::Node>> SpawnPoints;  // one pose inside the orb per power-up
    eng::Handle<eng::Node> PowerBall;                 // the orb's model
    eng::Handle<eng::Node> PowerUpsContainer;         // holds the power-ups inside the orb
    eng::Handle<eng::Node> InitialPosition;           // where the orb waits out of view
    eng::Handle<eng::Node> GamePosition;              // where it opens
    eng::Handle<eng::Node> CompletePosition;          // where it leaves to
    ENG_FIELDS(SpawnPoints, PowerBall, PowerUpsContainer, InitialPosition, GamePosition, CompletePosition)
};

class PowerBall {
  public:
    // The saved flag that the current level's drop has been made.
    static constexpr const char* kLoadedKey = "PowerBallLoaded";

    // Runs `step` after `seconds` for the level in play (dropped when that level is gone, held while it is left).
    using Scheduler = std::function<void(float seconds, std::function<void()> step)>;

    // The drop's timed steps run through `after`, the level's own delays.
    PowerBall(Scheduler after, IPowerBall* powerBall, PowerBallRefs* powerBallRefs);
    PowerBall(const PowerBall&) = delete;
    PowerBall& operator=(const PowerBall&) = delete;

    // Drops the power ball into a normal level that has it and has not had its drop; with `loadWithDelay` the
    // orb shows 2.5 s later (something else plays at the level's start).
    void LoadPowerBall(LevelType levelType, bool loadWithDelay);
    // The level ended: its next attempt may drop again.
    void ClearPowerBallState();
    // The level was won: a drop under way stops and its orb goes; the input it held is the win's from now on.
    // The power-ups it made burst with the others.
    void LevelWon();

  private:
    void PowerBallLoaded(int drop);
    // The drop's steps, one after another.
    void StartDrop(int drop);
    void DropStep(int drop, int step);
    void PowerBallCompleted();
    void SetBlocker(bool on);

    PellunKit::Database::DatabaseBoolState _powerBallLoadState{kLoadedKey};
    IPowerBall* _powerBallHandler;
    eng::Handle<PowerBallRefs> _powerBallRefs;
    Scheduler _after;
    int _powerUpsCount = 0;
    int _powerUpsToDrop = 0;
    bool _loadWithDelay = false;
    bool _isDropping = false;
    bool _blockerUp = false;
    // Counts drops, so that a power-up that appears for an earlier drop counts for nothing.
    int _drop = 0;
};

}  // namespace Pellun::Casual::Quorrel
