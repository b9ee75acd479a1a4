#pragma once
// A saved attempt counter: the tries at the current level, or the losses of one kind since the last win.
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
