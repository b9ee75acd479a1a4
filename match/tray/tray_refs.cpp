/*
 * Uses the pick type's numeric value as a list index; a missing or unset entry falls back to the
 * first handle.
 */
#include "match/tray/tray_refs.h"

namespace Pellun::Casual::Quorrel {

eng::ParticleSystem* PropMergeEffect::GetMergeParticles(PropSelectionType type) const {
    const size_t i = static_cast<size_t>(type);
    if (i < _mergeParticles.size() && _mergeParticles[i]) return _mergeParticles[i].Get();
    return _mergeParticles.empty() ? nullptr : _mergeParticles.front().Get();
}

}  // namespace Pellun::Casual::Quorrel
