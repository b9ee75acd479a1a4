#pragma once
// The freeze booster's countdown; while it runs the level clock stands.
#include "match/clock/clock.h"

namespace Pellun::Casual::Quorrel {

class FreezeClock : public Clock {
  public:
    using Clock::Clock;

    // Adds `value` seconds (a clock holding none counts from 0), restarts, ticks and saves.
    void FreezeTime(int value);
    // True when a freeze was saved; its seconds are then held less `value`, so the FreezeTime(value) that
    // follows resumes exactly the saved seconds.
    bool IsFreezeActive(int value);

  private:
    bool _resuming = false;
};

}  // namespace Pellun::Casual::Quorrel
