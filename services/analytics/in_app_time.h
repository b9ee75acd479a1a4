#pragma once
// The player's total time in the app, in whole seconds of the game clock, kept across runs. Time in the
// background is not counted: coming back starts the measure again from the saved total.
#include "kit/data/database_states.h"

namespace Pellun::Casual::Analytics {

class InAppTime {
  public:
    InAppTime();
    ~InAppTime();
    InAppTime(const InAppTime&) = delete;
    InAppTime& operator=(const InAppTime&) = delete;

    // Saves the time so far and answers the total.
    int GetTotalInAppTime();

  private:
    void Load();
    // Adds the whole seconds measured so far.
    void Save();

    double _sessionStartTime = 0;
    int _time = 0;
    PellunKit::Database::DatabaseIntState _inAppTimeState{"TotalInAppTime"};
};

}  // namespace Pellun::Casual::Analytics
