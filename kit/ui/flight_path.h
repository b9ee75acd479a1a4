#pragma once
// The flight of an interface item (a star, a coin) along a curve into its counter: the steps of the path
// placed in a sequence, and the tick that a landing plays.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tweens/tween.h"

namespace PellunKit::UIView {

class FlightPath {
  public:
    // Inserts into `sequence` a linear move of `node` to each of `points` in turn, one every `stepTime` seconds
    // from `leave` on; answers the moment the last move ends.
    static float InsertMoves(eng::Sequence& sequence, eng::Node* node, const std::vector<eng::Vector3>& points,
                             float leave, float stepTime);
    // The sound and the soft haptic of an item landing on its counter.
    static void PlayLanding();
};

}  // namespace PellunKit::UIView
