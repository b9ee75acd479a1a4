#pragma once
// The rewards of the daily puzzle's milestones: the rows of the data file's reward table, in file order, and the
// row that pays a given number of wins (the count wraps round the table).
#include <vector>

#include "kit/game/meta_records.h"

class DailyChallengeRewardController {
  public:
    // Subscribes the table's rows and the reward query.
    DailyChallengeRewardController();
    ~DailyChallengeRewardController();
    DailyChallengeRewardController(const DailyChallengeRewardController&) = delete;
    DailyChallengeRewardController& operator=(const DailyChallengeRewardController&) = delete;

    void AddDailyChallengeRewardData(DailyChallengeRewardData data);
    // Row `wins` mod the number of rows, counted from 0; an empty reward while the table is empty.
    DailyChallengeRewardData GetDailyChallengeRewardData(int wins);
    void UnregisterEvents();

  private:
    std::vector<DailyChallengeRewardData> _dailyChallengeRewardDataList;
    bool _subscribed = false;
};
