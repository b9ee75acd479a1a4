/*
 * Keeps the attempt count in memory and saves every increase at once; the stored value is read
 * only during construction.
 */
#include "kit/data/level_attempt.h"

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

void LevelAttempt::ResetAttempts() {
    // With the key removed instead of overwritten, the next load takes the default its constructor
    // is given.
    _levelAttemptState.RemoveState();
    _totalAttempts = _defaultValue;
}

}  // namespace Pellun::Casual::GameState
