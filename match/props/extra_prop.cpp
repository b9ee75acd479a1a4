/*
 * Adds to the base's press handling what extras need: the outline goes on a cancel, and a pick
 * ends in the derived kind's Picked.
 */
#include "match/props/extra_prop.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"
#include "kit/feedback/haptic_impact.h"

namespace Pellun::Casual::Quorrel {

void ExtraProp::DeselectItem() {
    if (!_IsSelected) return;
    BaseProp::DeselectItem();
    HideOutline();
}

void ExtraProp::ItemSelected() {
    BaseProp::ItemSelected();
    HideOutline();
    HapticImpact::SoftImpact();
    // It keeps the size it has reached.
    eng::tween::Kill(&GetNode());
    Picked();
}

eng::Vector3 ExtraProp::RandomPlaceInBall() {
    eng::Vector3 dir(eng::Random::Range(-350.0f, 350.0f), eng::Random::Range(-350.0f, 350.0f),
                     eng::Random::Range(-350.0f, 350.0f));
    // Avoids normalising a near-zero vector. A direction of (0.6, 0, 0.8) gives (±1.32, 0, ±1.76),
    // again 2.2 long.
    if (eng::Magnitude(dir) < 1e-3f) dir = eng::Vector3(0, 1, 0);
    dir = eng::Normalized(dir);
    auto side = [](float v) { return std::fabs(v) * (eng::Random::Value() > 0.5f ? 2.2f : -2.2f); };
    return eng::Vector3(side(dir.x), side(dir.y), side(dir.z));
}

}  // namespace Pellun::Casual::Quorrel
