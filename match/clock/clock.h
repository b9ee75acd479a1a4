#pragma once
// A countdown of whole seconds: one tick a second on a routine of a scene component, game time, the remaining
// seconds saved at every tick so a level survives a restart. -1 means no time. The level clock and the freeze
// clock build on it.
#include <functional>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "match/clock/clock_state.h"

namespace Pellun::Casual::Quorrel {

class Clock {
  public:
    // `routineRunner` runs the clock's routine; `timerKey` is the saved-key prefix.
    Clock(eng::Component* routineRunner, std::string timerKey, std::function<void()> timerComplete,
          std::function<void()> timerTickComplete);
    virtual ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // Whole seconds left, -1 for none.
    int RemainingTime() const { return _RemainingTime; }
    // True while the routine counts.
    bool IsRunning() const { return static_cast<bool>(_clockCR); }

    // The saved key becomes the prefix followed by `key` (the level type's name).
    void SetClockKey(const std::string& key) { _clockState.SetKey(key); }
    // Starts from `time`, or from the saved seconds when some are saved.
    void StartTimer(int time);
    // Takes the saved seconds when there are some (0 or more).
    void LoadSavedTime();
    // Saves the remaining seconds under the key in use.
    void SaveClockTime();
    // (Re)starts the routine; it ticks at once without taking a second off.
    void StartClock();
    // Stops the routine; the seconds stay.
    void StopClock();
    // Stops and forgets the time: -1, saved.
    void ResetTime();
    // One tick: the display callback.
    virtual void ClockTick();
    // The developer's shortcut: with the game's debug switch on, holding S runs the time out.
    static void DebugClockTimeout(int& remainingTime);

  protected:
    eng::Routine ClockCR();

    eng::Handle<eng::Component> _routineRunner;
    int _RemainingTime = -1;
    eng::RoutineHandle _clockCR;
    std::function<void()> _timerCompleteCallBack;
    std::function<void()> _TimerTickComplete;
    ClockState _clockState;
    eng::Tween _countTween;  // the level clock's animated count, stopped with the time
};

}  // namespace Pellun::Casual::Quorrel
