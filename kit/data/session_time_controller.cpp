/*
 * Measures the time since a stored moment against the UTC clock and renews that moment on request.
 */
#include "kit/data/session_time_controller.h"

#include "engine/time/date.h"

namespace Pellun::Casual::Login {

SessionTimeController::SessionTimeController(std::string timeKey, double timeToReset)
    : _sessionTimeState(std::move(timeKey)), _timeToReset(timeToReset) {}

bool SessionTimeController::IsTimeCompleted(bool updateCurrentTime) {
    if (!_sessionTimeState.HasKey()) {
        SaveCurrentTime();
        return true;
    }
    double elapsed = (eng::Clock::UtcNow() - _sessionTimeState.GetState()).TotalSeconds();
    // Exactly `_timeToReset` seconds already counts as passed; a stored moment later than now
    // gives a negative value, below any positive interval.
    if (elapsed < _timeToReset) return false;
    if (updateCurrentTime) SaveCurrentTime();
    return true;
}

void SessionTimeController::SaveCurrentTime() { _sessionTimeState.SetState(eng::Clock::UtcNow()); }

}  // namespace Pellun::Casual::Login
