#pragma once
// One props pack as the progress screens see it: its templates and how far the player is towards it.
#include <vector>

#include "match/core/match_interfaces.h"

class IPropsPack {
  public:
    virtual ~IPropsPack() = default;
    // True once the pack can no longer be progressed (every pack is unlocked, or the hidden pack has joined).
    virtual bool IsUnlocked() = 0;
    // The pack's prop templates.
    virtual const std::vector<Pellun::Casual::Quorrel::PropTemplate>& Props() = 0;
    // The share of the pack's levels reached at level index `level`; 1 or more when the pack is due.
    virtual float CalculateProgress(int level) = 0;
    // True when the pack was already due before level index `level`.
    virtual bool IsPackUnlocked(int level) = 0;
};
