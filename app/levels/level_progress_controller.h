#pragma once
// The player's progress through the levels: the shown level, the totals of passed levels and VIP levels, and
// each game type's passed levels. It answers the hub's progress queries and counts a passed normal level on
// OnUpdateLevelProgress.
#include "app/levels/level_state.h"
#include "kit/game/level_records.h"

class LevelProgressController {
  public:
    // Subscribes its hub fields and loads the saved counters.
    LevelProgressController();
    ~LevelProgressController();
    LevelProgressController(const LevelProgressController&) = delete;
    LevelProgressController& operator=(const LevelProgressController&) = delete;

    // The 0-based current level; it shows as one more.
    int GetCurrentLevel() const { return _currentLevel.Value(); }
    // Every normal level passed.
    int GetTotalLevels() const { return _totalLevelsPassed.Value(); }
    // The VIP levels passed.
    int GetTotalVipLevels() const { return _totalVipLevelsPassed.Value(); }
    // The levels passed of `game`.
    int GetGameLevel(GameType game);
    // Counts the normal level now at the head of the queue as passed.
    void UpdateLevelProgress();

  private:
    LevelState _currentLevel{"CurrentLevel"};
    LevelState _totalLevelsPassed{"TotalLevelsPassed"};
    LevelState _totalVipLevelsPassed{"TotalVipLevelsPassed"};
    GameLevelState _gameLevelState;
};
