#include "level_features/daily_limits/daily_limit_timer.h"

#include "engine/scene/node.h"

namespace Pellun::Casual::Quorrel {

DailyLimitTimer::DailyLimitTimer(eng::Handle<eng::Component> owner, IDailyLimitTimerTick* tick)
    : _owner(owner), _tick(tick) {}

DailyLimitTimer::~DailyLimitTimer() { StopTimer(); }

void DailyLimitTimer::StartTimer(int seconds) {
    _remainingTime = seconds;
    StopTimer();
    // The first step runs here rather than in the routine, so that a countdown that completes at once leaves no
    // handle behind to overwrite the one its listener may start.
    _tick->TimerTick(_remainingTime);
    if (_remainingTime <= 0) {
        _tick->TimerComplete();
        return;
    }
    if (_owner && _owner->GetNode().ActiveInHierarchy()) _countdown = _owner->StartRoutine(Countdown(this));
}

void DailyLimitTimer::StopTimer() {
    if (_countdown.IsRunning()) eng::RoutineScheduler::Stop(_countdown);
    _countdown = {};
}

eng::Routine DailyLimitTimer::Countdown(DailyLimitTimer* timer) {
    // The routine stops with its owner and with the timer, so the timer is alive at every step. Real seconds:
    // the screens that count down pause the game.
    do {
        co_await eng::RealSeconds(1);
        --timer->_remainingTime;
        timer->_tick->TimerTick(timer->_remainingTime);
    } while (timer->_remainingTime > 0);
    // Stopped before the completion is told, so that the listener can start a fresh countdown.
    timer->_countdown = {};
    timer->_tick->TimerComplete();
}

}  // namespace Pellun::Casual::Quorrel
