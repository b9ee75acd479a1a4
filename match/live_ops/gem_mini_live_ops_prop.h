#pragma once
// The collectable of every event theme: tapped, it hops out of the ball towards the player, then flies with a
// trail to the event's counter on the HUD, shrinking as it goes, and bursts there. It counts the moment it
// leaves the ball.
#include "kit/game/interfaces.h"
#include "match/live_ops/mini_live_ops_prop.h"

namespace Pellun::Casual::Quorrel {

class GemMiniLiveOpsProp : public MiniLiveOpsProp {
  public:
    eng::Handle<eng::ParticleSystem> _trailParticles;     // along the flight to the counter
    eng::Handle<eng::ParticleSystem> _completeParticles;  // the burst at the counter
    ENG_FIELDS_BASE(MiniLiveOpsProp, _trailParticles, _completeParticles)

    void ItemSelected() override;
    void ApplyProp() override;

    // Where the flight ends: the counter's icon as the level's camera sees it, in front of the ball.
    static eng::Vector3 CounterPointInLevel(eng::Vector3 counterPoint);

  private:
    void MoveToPropsBar();
    void PropBarReached();

    IMiniLiveOpsPropSelectionView* _miniLiveOpsPropSelectionView = nullptr;
    bool _barReached = false;
};

}  // namespace Pellun::Casual::Quorrel
