#pragma once
// The level skip: a player who keeps losing a level may have it won as if the ball had been emptied. The first
// skip of the player's life is free, every later one costs a rewarded video. The skip button shows once the
// player has run out of time or filled the tray often enough since the last win, and never on a daily challenge.
// Built once by the match controller and kept for the run; it answers its hub queries from construction on.
#include <memory>

#include "kit/data/database_states.h"
#include "kit/data/level_attempt.h"
#include "kit/game/level_types.h"

namespace Pellun::Casual::Quorrel {

// The running level as the skip sees it: the match carries the skip out.
class ILevelSkip {
  public:
    virtual ~ILevelSkip() = default;
    // Blocks gameplay input, empties the tray and the ball and wins the level.
    virtual void SkipLevel() = 0;
};

class LevelSkip {
  public:
    // `levelSkip` is the running level; it outlives this object.
    explicit LevelSkip(ILevelSkip* levelSkip);
    ~LevelSkip();
    LevelSkip(const LevelSkip&) = delete;
    LevelSkip& operator=(const LevelSkip&) = delete;

    // Each loaded level hands its type.
    void OnLevelTypeChange(LevelType levelType) { _levelType = levelType; }
    // Each level start: the new level was not skipped yet.
    void StartGame() { _isSkipUsed = false; }
    // A time-out or a full tray counts one loss of that kind; a restart from the pause counts none. The hub hears
    // of every attempt.
    void OnLevelAttempt(LevelFailState state);
    // A won level: both counters start again.
    void OnClearLevelAttempts();

    // The skip request: true when the skip was carried out or a video was asked for it.
    bool SkipLevel();
    // True when the HUD may offer the skip on this level.
    bool CanShowSkipInGame() const;
    bool HasPlayerUsedFreeSkip() const { return _hasPlayerUsedFreeSkip.GetState(false); }
    bool CanShowSkipInLevelFail() const { return false; }
    // Whether a skip ended the current level.
    bool IsSkipUsed() const { return _isSkipUsed; }

    int OutOfTimeAttempts() const { return _outOfTimeLevelAttempts.TotalAttempts(); }
    int OutOfSlotsAttempts() const { return _outOfSlotsLevelAttempts.TotalAttempts(); }

  private:
    void Skip();
    void VideoWatched(bool rewarded);

    bool _isSkipUsed = false;
    ILevelSkip* _ilevelSkip = nullptr;
    LevelType _levelType = LevelType::Normal;
    PellunKit::Database::DatabaseBoolState _hasPlayerUsedFreeSkip{"hasPlayerUsedFreeSkip"};
    GameState::LevelAttempt _outOfTimeLevelAttempts{"OutOfTimeLevelAttemptKey", 1};
    GameState::LevelAttempt _outOfSlotsLevelAttempts{"OutOfSlotsLevelAttemptKey", 1};
    // A video's answer may come after this object is gone.
    std::shared_ptr<LevelSkip*> _alive;
};

}  // namespace Pellun::Casual::Quorrel
