#pragma once
// How the daily puzzle starts its level: the game flow implements it and is handed to the daily puzzle at start-up.
#include <memory>

#include "kit/data/meta_level_records.h"

class IDailyChallenge {
  public:
    virtual ~IDailyChallenge() = default;
    // Keeps the record, hides the screen on top and loads the record as a daily-challenge level.
    virtual void StartDailyChallenge(std::shared_ptr<ILevelData> levelData) = 0;
};
