#pragma once
// The win streak: how many normal levels the player has won in a row. Wins count from a configured level on; any
// failure or restart of a normal level ends the streak. The count is saved, so it survives a relaunch, and kept
// without an upper bound; the screens see it capped. Built once for the run by the composition root, which
// reports the normal levels' wins and losses; daily-challenge levels are never reported.
#include "kit/data/database_states.h"

namespace Pellun::Casual::Streak {

class StreakController {
  public:
    static constexpr const char* kStreakKey = "StreakCount";

    // Reads the saved count and answers the streak queries.
    StreakController();
    ~StreakController();
    StreakController(const StreakController&) = delete;
    StreakController& operator=(const StreakController&) = delete;

    // A normal level was won, after the level counter advanced: counts it from the streak's start level on.
    void LevelWon();
    // A normal level was failed or restarted: the streak ends.
    void LevelLost();

    // Whether the streak is long enough to be active (the count as saved, not capped).
    bool IsStreakActive();
    // The count, capped at the configured most.
    int GetCurrentStreakCount();
    // Whether the current level is past the streak's start level.
    bool IsStreakUnlocked();

  private:
    void SetCount(int count);

    PellunKit::Database::DatabaseIntState _streakState{kStreakKey};
    int _streakCount = 0;
};

}  // namespace Pellun::Casual::Streak
