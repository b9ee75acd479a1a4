#pragma once
// The live-ops collectables of the level in play. While an event runs, every few merges of a normal level may
// drop one of the event's collectables into the ball; it stays a limited time, and a tap counts it toward the
// event. The merge count lives as long as the ball game, so a lost or restarted level keeps it for its next
// attempt and a won one starts the next level from none. The level's end takes the waiting ones away uncounted.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "kit/game/level_types.h"
#include "match/live_ops/mini_live_ops_interfaces.h"
#include "match/live_ops/mini_live_ops_prop.h"

namespace Pellun::Casual::Quorrel {

// The scene's places for the collectables: where one appears, and where it pauses before it jumps into the ball.
class MiniLiveOpsPropRefs : public eng::Component {
  public:
    eng::Handle<eng::Node> MiniLiveOpsPropInitialPosition;
    eng::Handle<eng::Node> MiniLiveOpsPropGamePosition;
    ENG_FIELDS(MiniLiveOpsPropInitialPosition, MiniLiveOpsPropGamePosition)
};

class MiniLiveOpsPropsController : public IMiniLiveOpsProp {
  public:
    // `runner` plays the arrival's sounds; `isLiveOpsAvailable` is whether an event may drop collectables now.
    // From then on the hub's CanSpawnProp decides, for as long as this controller lives.
    MiniLiveOpsPropsController(eng::Component& runner, MiniLiveOpsPropRefs* refs,
                               IMiniLiveOpsPropParentHandler* parentHandler, bool isLiveOpsAvailable);
    ~MiniLiveOpsPropsController() override;
    MiniLiveOpsPropsController(const MiniLiveOpsPropsController&) = delete;
    MiniLiveOpsPropsController& operator=(const MiniLiveOpsPropsController&) = delete;

    // A triple merged in a level (the ball game has checked the level and the toys left): every
    // LiveOpsPropSpawnMatches-th merge of a normal level draws whether a collectable drops in.
    void CheckForPropSpawn(LevelType levelType);
    // A level was won: the next normal level counts its merges from none.
    void ResetPropsCount(LevelType levelType);
    // The level ended, restarted or was loaded again: the collectables of the level go, uncounted.
    void ForceRemoveProps();

    // IMiniLiveOpsProp
    void MiniLiveOpsPropCollected(MiniLiveOpsProp* prop) override;
    void MiniLiveOpsPropLifeTimeComplete(MiniLiveOpsProp* prop) override;

    // The collectables of the level, from their load until they count, expire or are taken away.
    const std::vector<eng::Handle<MiniLiveOpsProp>>& PropsInLevel() const { return _miniLOPropInLevel; }
    // Merges counted since the last draw.
    int PropsMergeCount() const { return _propsMergeCount; }
    bool IsLiveOpsAvailable() const { return _isLiveOpsAvailable; }

  private:
    void SetLiveOpsStatus(bool status);
    void CreateProp();
    // Takes `prop` off the list; false when it was not on it.
    bool Forget(MiniLiveOpsProp* prop);

    IMiniLiveOpsPropParentHandler* _miniLiveOpsPropParentHandler;
    int _propsMergeCount = 0;
    std::vector<eng::Handle<MiniLiveOpsProp>> _miniLOPropInLevel;
    eng::Handle<MiniLiveOpsPropRefs> _miniLiveOpsPropRefs;
    eng::Handle<eng::Component> _runner;
    bool _isLiveOpsAvailable = false;
    // Moves on whenever the level's collectables are taken away: a template that loads after that makes none.
    int _generation = 0;
    // Loads may answer after this controller is gone; they then do nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Pellun::Casual::Quorrel
