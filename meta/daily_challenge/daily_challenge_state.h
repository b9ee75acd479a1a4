#pragma once
// The daily puzzle's saved lists for the month: the days won, in the order they were won ("3,4,12"), and which row
// each day was given ("7_3,8_4": row 7 on day 3, row 8 on day 4), with the row of the latest assignment, which
// outlives the month so that the rows go on cycling. A list whose text cannot be read counts as empty (and says so
// in the log), so a damaged save costs the month's records, never the game; the next write replaces it with a list
// that reads.
#include <string>
#include <vector>

#include "kit/data/database_states.h"

namespace Pellun::Casual::DailyChallenge {

// The assignments in stored order; the two lists run side by side.
struct DailyChallengeAssingedData {
    std::vector<int> Dates;
    std::vector<int> AssignedChallenge;
};

class DailyChallengeState {
  public:
    static constexpr const char* kCompletedKey = "DailyChallengesCompleted";
    static constexpr const char* kAssignedKey = "DailyChallengesAssigned";
    static constexpr const char* kLastAssignedKey = "LastAssignedChallengeId";

    // The days won this month, in the order they were won.
    std::vector<int> GetCompletedChallenges() const;
    // Adds a won day at the end of the list.
    void AddCompletedChallenge(int day);
    // The row given to `day`, or 0 when it has none yet (the first entry for the day counts).
    int GetAssignedChallenge(int day);
    // Gives `day` the row `rowId`: a day without one gets an entry at the end, a day with one has it replaced.
    // The row becomes the latest assignment.
    void AssignChallenge(int rowId, int day);
    // The row of the latest assignment, 0 before the first.
    int GetLastAssignedChallengeId() const { return _lastAssignedChallengeId.GetState(0); }
    // Forgets the month's lists; the latest assignment stays.
    void ClearMonth();

  private:
    // Reads the saved assignments into the side-by-side lists.
    DailyChallengeAssingedData& LoadAssignments();
    void SaveAssignments();

    PellunKit::Database::DatabaseStringState _challengesState{kCompletedKey};
    PellunKit::Database::DatabaseStringState _assignedChallenge{kAssignedKey};
    PellunKit::Database::DatabaseIntState _lastAssignedChallengeId{kLastAssignedKey};
    DailyChallengeAssingedData _dailyChallengeAssingedData;
};

}  // namespace Pellun::Casual::DailyChallenge
