/*
 * Counts down in a routine owned by a scene component, so stopping the clock means stopping that
 * routine while the seconds stay in _RemainingTime. Each second is subtracted, shown and then
 * saved.
 */
#include "match/clock/clock.h"

#include "engine/input/input.h"
#include "kit/config/configs.h"

namespace Pellun::Casual::Quorrel {

Clock::Clock(eng::Component* routineRunner, std::string timerKey, std::function<void()> timerComplete,
             std::function<void()> timerTickComplete)
    : _routineRunner(routineRunner),
      _timerCompleteCallBack(std::move(timerComplete)),
      _TimerTickComplete(std::move(timerTickComplete)),
      _clockState(std::move(timerKey)) {}

Clock::~Clock() {
    StopClock();
    _countTween.Kill();
}

// Saved time wins over the argument: with 87 saved, StartTimer(120) goes on from 87; with -1 saved
// it starts at 120.
void Clock::StartTimer(int time) {
    _RemainingTime = time;
    LoadSavedTime();
    SaveClockTime();
    StartClock();
}

void Clock::LoadSavedTime() {
    int saved = _clockState.GetClockTime();
    if (saved >= 0) _RemainingTime = saved;
}

void Clock::SaveClockTime() { _clockState.SetClockTime(_RemainingTime); }

void Clock::StartClock() {
    // Two routines running together would each take a second off.
    StopClock();
    if (!_routineRunner) return;
    // The routine may run out inside StartRoutine; it then clears the handle itself before this assignment,
    // so keep what it left only while it still runs.
    eng::RoutineHandle started = _routineRunner->StartRoutine(ClockCR());
    if (started.IsRunning()) _clockCR = started;
}

void Clock::StopClock() {
    if (_clockCR && _routineRunner) _routineRunner->StopRoutine(_clockCR);
    _clockCR = {};
}

void Clock::ResetTime() {
    StopClock();
    _countTween.Kill();
    // Saving -1 makes the next StartTimer use its argument.
    _RemainingTime = -1;
    SaveClockTime();
}

void Clock::DebugClockTimeout(int& remainingTime) {
    const auto& game = PellunKit::Configurations::Configs::GameConfigs;
    if (game && game->Debug && eng::Input::GetKey(eng::Key::S)) remainingTime = 0;
}

void Clock::ClockTick() {
    if (_TimerTickComplete) _TimerTickComplete();
}

// From 3 it ticks at 3, 2, 1 and 0, then completes; from 0 or less it ticks once and completes at
// once. A restart waits a whole second again, whatever part had passed.
eng::Routine Clock::ClockCR() {
    ClockTick();
    while (_RemainingTime > 0) {
        co_await eng::Seconds(1);
        _RemainingTime -= 1;
        DebugClockTimeout(_RemainingTime);
        ClockTick();
        SaveClockTime();
    }
    // Stopped before the callback, which may start this clock again.
    _clockCR = {};
    if (_timerCompleteCallBack) _timerCompleteCallBack();
}

}  // namespace Pellun::Casual::Quorrel
