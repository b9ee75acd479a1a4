#pragma once
// The one-second countdown to a limited item's refill, run as a routine of the screen that shows it.
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

// Hears the countdown of a `DailyLimitTimer`.
class IDailyLimitTimerTick {
  public:
    virtual ~IDailyLimitTimerTick() = default;
    // The seconds left, once at the start and then every second.
    virtual void TimerTick(int time) = 0;
    // The countdown reached 0 and has stopped.
    virtual void TimerComplete() = 0;
};

namespace Pellun::Casual::Quorrel {

class DailyLimitTimer {
  public:
    // `owner` runs the countdown; it stops with the owner's node.
    DailyLimitTimer(eng::Handle<eng::Component> owner, IDailyLimitTimerTick* tick);
    ~DailyLimitTimer();
    DailyLimitTimer(const DailyLimitTimer&) = delete;
    DailyLimitTimer& operator=(const DailyLimitTimer&) = delete;

    // Counts down from `seconds`, replacing a countdown that still runs; 0 or less completes at once.
    void StartTimer(int seconds);
    // Stops the countdown without completing it.
    void StopTimer();
    bool IsRunning() const { return _countdown.IsRunning(); }
    int RemainingTime() const { return _remainingTime; }

  private:
    static eng::Routine Countdown(DailyLimitTimer* timer);

    eng::Handle<eng::Component> _owner;
    IDailyLimitTimerTick* _tick;
    int _remainingTime = 0;
    eng::RoutineHandle _countdown;
};

}  // namespace Pellun::Casual::Quorrel
