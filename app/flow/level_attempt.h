#pragma once
// A saved attempt counter: how many times the current level has been tried.
#include <string>

#include "kit/data/database_states.h"

namespace Pellun::Casual::GameState {

class LevelAttempt {
  public:
    // Binds the counter to `key` and loads it; absent, it reads as `defaultValue`.
    LevelAttempt(std::string key, int defaultValue);

    // One more attempt, saved.
    void IncreaseAttempt();
    // Back to the default; the saved value is removed.
    void ResetAttempts();
    int TotalAttempts() const { return _totalAttempts; }

  private:
    void LoadAttempt();

    int _totalAttempts = 0;
    int _defaultValue = 0;
    PellunKit::Database::DatabaseIntState _levelAttemptState;
};

}  // namespace Pellun::Casual::GameState

namespace Pellun::Casual::Login {

// A saved moment and an interval: has the interval passed since the moment?
class SessionTimeController {
  public:
    SessionTimeController(std::string timeKey, double timeToReset);

    // True when no moment is saved (which saves now) or `timeToReset` seconds have passed since it; then, with
    // `updateCurrentTime`, now is saved as the new moment.
    bool IsTimeCompleted(bool updateCurrentTime);
    // Saves the current UTC time.
    void SaveCurrentTime();

  private:
    PellunKit::Database::DatabaseTimeState _sessionTimeState;
    double _timeToReset = 0;
};

}  // namespace Pellun::Casual::Login
