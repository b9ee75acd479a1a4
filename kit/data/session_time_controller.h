#pragma once
// A saved moment and an interval, for what may happen at most once per interval (an offer shown at launch).
#include <string>

#include "kit/data/database_states.h"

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
