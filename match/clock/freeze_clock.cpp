#include "match/clock/freeze_clock.h"

#include <algorithm>

namespace Pellun::Casual::Quorrel {

void FreezeClock::FreezeTime(int value) {
    // -1 means no freeze left, not a second owed: a freeze after a reset lasts the full `value`. Only the
    // resume that IsFreezeActive prepared adds back to the seconds it lowered.
    _RemainingTime = (_resuming ? _RemainingTime : std::max(_RemainingTime, 0)) + value;
    _resuming = false;
    StopClock();
    StartClock();
    ClockTick();
    SaveClockTime();
}

bool FreezeClock::IsFreezeActive(int value) {
    LoadSavedTime();
    if (_RemainingTime <= 0) return false;
    _RemainingTime -= value;
    _resuming = true;
    return true;
}

}  // namespace Pellun::Casual::Quorrel
