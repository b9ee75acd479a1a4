#pragma once
// The base of the tappable extras in the ball that are no toys (power-ups, an event's collectables): they never
// go to the tray, so a cancelled selection takes the outline with it, and a pick stops the prop where its tweens
// have brought it, with a soft haptic, before the kind acts on it.
#include "engine/core/math.h"
#include "match/props/base_prop.h"

namespace Pellun::Casual::Quorrel {

class ExtraProp : public BaseProp {
  public:
    void DeselectItem() override;
    void ItemSelected() override;

  protected:
    // What the pick does, once the prop has stopped.
    virtual void Picked() = 0;
    // A random place 2.2 units from the ball's centre, as an offset from it: each axis of a random direction
    // keeps its size and takes a sign of its own.
    static eng::Vector3 RandomPlaceInBall();
};

}  // namespace Pellun::Casual::Quorrel
