#pragma once
// How the collectables of a live-ops event, their controller and the ball talk to each other.
namespace eng {
class Node;
}

namespace Pellun::Casual::Quorrel {

class MiniLiveOpsProp;

// What a collectable tells the controller that made it.
class IMiniLiveOpsProp {
  public:
    virtual ~IMiniLiveOpsProp() = default;
    // The player tapped it: it counts toward the event.
    virtual void MiniLiveOpsPropCollected(MiniLiveOpsProp* prop) = 0;
    // Its time in the ball ran out; it goes uncounted.
    virtual void MiniLiveOpsPropLifeTimeComplete(MiniLiveOpsProp* prop) = 0;
};

// The ball, whose turning physics space the collectables join.
class IMiniLiveOpsPropParentHandler {
  public:
    virtual ~IMiniLiveOpsPropParentHandler() = default;
    virtual eng::Node* GetParentTransform() const = 0;
};

}  // namespace Pellun::Casual::Quorrel
