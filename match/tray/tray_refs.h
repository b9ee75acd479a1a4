#pragma once
// The tray's scene pieces, wired in its template: the wells of the row, the wells the mini tray adds, the top
// row a disco ball gathers into, the last-well indicator, the merge particles and the two tray arts.
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/scene/component.h"
#include "match/props/prop.h"
#include "match/tray/tray_last_slot.h"
#include "match/tray/tray_slot.h"

namespace Pellun::Casual::Quorrel {

// The pop of a merge, one particle system per way the props were picked (Simple, Hint, Magnet, DiscoBall).
class PropMergeEffect : public eng::Component {
  public:
    std::vector<eng::Handle<eng::ParticleSystem>> _mergeParticles;
    ENG_FIELDS(_mergeParticles)

    // The system for `type`, the first one when it has none of its own.
    eng::ParticleSystem* GetMergeParticles(PropSelectionType type) const;
};

class TrayRefs : public eng::Component {
  public:
    eng::Handle<eng::Node> TrayObject;  // shown and hidden as a whole; placed and scaled for the tray in use
    std::vector<eng::Handle<TraySlot>> TraySlots;
    std::vector<eng::Handle<TraySlot>> ExtraSlots;
    std::vector<eng::Handle<TraySlot>> TopSlots;
    eng::Handle<::Pellun::Casual::Quorrel::TrayLastSlot> TrayLastSlot;
    eng::Handle<::Pellun::Casual::Quorrel::PropMergeEffect> PropMergeEffect;
    eng::Handle<eng::Node> NormalTrayObject;
    std::vector<eng::Handle<eng::Node>> ExtraTrayObjects;
    ENG_FIELDS(TrayObject, TraySlots, ExtraSlots, TopSlots, TrayLastSlot, PropMergeEffect, NormalTrayObject,
               ExtraTrayObjects)
};

}  // namespace Pellun::Casual::Quorrel
