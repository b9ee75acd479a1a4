#pragma once
// The shop's saved state: when the timed free coins were last claimed (UTC).
#include "engine/time/date.h"

namespace Pellun::Casual::Market {

class MarketState {
  public:
    static constexpr const char* FreeCoinsClaimTimeKey = "FreeCoinsClaimTimeKey";

    // The last claim, or `defaultValue` when there was none.
    static eng::DateTime GetFreeCoinsClaimTime(eng::DateTime defaultValue);
    static void SetFreeCoinsClaimTime(eng::DateTime value);
};

}  // namespace Pellun::Casual::Market
