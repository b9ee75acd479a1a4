/*
 * Two saved helpers: an attempt counter held in memory and written out at each increase, and a
 * timer telling whether enough time has passed since a saved moment.
 */
#include "app/flow/level_attempt.h"

#include "engine/time/date.h"

namespace Pellun::Casual::GameState {

LevelAttempt::LevelAttempt(std::string key, int defaultValue)
    : _defaultValue(defaultValue), _levelAttemptState(std::move(key)) {
    LoadAttempt();
}

void LevelAttempt::LoadAttempt() { _totalAttempts = _levelAttemptState.GetState(_defaultValue); }

void LevelAttempt::IncreaseAttempt() {
    ++_totalAttempts;
    _levelAttemptState.SetState(_totalAttempts);
}

// Removes the key instead of writing the default: with a default of 1, a count of 3 returns to 1.
void LevelAttempt::ResetAttempts() {
    _levelAttemptState.RemoveState();
    _totalAttempts = _defaultValue;
}

}  // namespace Pellun::Casual::GameState

namespace Pellun::Casual::Login {

SessionTimeController::SessionTimeController(std::string timeKey, double timeToReset)
    : _sessionTimeState(std::move(timeKey)), _timeToReset(timeToReset) {}

// With nothing saved, the time is stored and the answer is true, whatever updateCurrentTime says.
// Reaching the limit exactly counts as completed.
bool SessionTimeController::IsTimeCompleted(bool updateCurrentTime) {
    if (!_sessionTimeState.HasKey()) {
        SaveCurrentTime();
        return true;
    }
    double elapsed = (eng::Clock::UtcNow() - _sessionTimeState.GetState()).TotalSeconds();
    if (elapsed < _timeToReset) return false;
    if (updateCurrentTime) SaveCurrentTime();
    return true;
}

void SessionTimeController::SaveCurrentTime() { _sessionTimeState.SetState(eng::Clock::UtcNow()); }

}  // namespace Pellun::Casual::Login
