#pragma once
// Which main-list row the next normal levels play. Rows are taken at the total of passed levels and queued; the
// head is the level being played or about to be played and leaves when that level is completed. Past the end of
// the main list a game type is drawn from LevelSettings.AvailableGames.
#include <deque>

#include "app/levels/level_settings.h"
#include "kit/game/level_records.h"

class LevelGenerationController {
  public:
    // Subscribes its hub fields.
    explicit LevelGenerationController(LevelSettings settings = {});
    ~LevelGenerationController();
    LevelGenerationController(const LevelGenerationController&) = delete;
    LevelGenerationController& operator=(const LevelGenerationController&) = delete;

    // Queues and returns the row `rowId` places after the passed levels. Throws std::runtime_error past the end
    // of the main list when there is no game type to draw.
    LevelDataModel GetGameToAssign(int rowId);
    // The queue's head, queuing the row of the passed levels first when the queue is empty.
    LevelDataModel GetCurrentGame();
    // Whether the head is a VIP level (false while nothing is queued).
    bool IsVipGamePlayed() const;
    // Takes the head off the queue, once its level is completed.
    void RemoveLastPlayedGame();
    // Keeps the meta data file's VIP level interval.
    void SetVipGameInterval(int interval) { _vipLevelInterval = interval; }
    // The interval last delivered.
    int VipLevelInterval() const { return _vipLevelInterval; }
    // How many rows are queued.
    int QueuedCount() const { return static_cast<int>(_gamesToPlay.size()); }

  private:
    LevelSettings _settings;
    std::deque<LevelDataModel> _gamesToPlay;
    int _vipLevelInterval = 0;
};
