#pragma once
// The flow's small saved flags: a normal level is in progress, the first launch, the attempts at the current
// level, and the revive videos already watched in it. Built once by the composition root; answers the hub for
// as long as it lives.
#include "kit/data/database_states.h"
#include "kit/data/level_attempt.h"
#include "kit/game/level_types.h"

class GameStateController {
  public:
    GameStateController();
    ~GameStateController();
    GameStateController(const GameStateController&) = delete;
    GameStateController& operator=(const GameStateController&) = delete;

    // True at most once per install: the first call of the first run, for a player at level 0.
    bool IsFirstLaunch();
    // A normal level is in progress (saved "isAlreadyLoaded").
    bool GetGameAlreadyLoaded() const { return _gameAlreadyLoaded.GetState(false); }
    void GameLoaded() { _gameAlreadyLoaded.SetState(true); }
    void GameUnLoaded() { _gameAlreadyLoaded.SetState(false); }
    // Both revive videos count as unwatched again.
    void ResetRvWatchedState();
    int GetLevelAttempts() const { return _levelAttempts.TotalAttempts(); }

  private:
    void LevelAttempted(LevelFailState state);
    void ClearLevelAttempts() { _levelAttempts.ResetAttempts(); }
    bool IsPayingUser() { return _isPayingUser.GetState(false); }
    bool IsOutOfSlotsRvWatched();
    bool IsOutOfTimeRvWatched();
    void OutOfTimeRvWatched();
    void OutOfSlotsRvWatched();
    bool AnswerGameAlreadyLoaded() { return GetGameAlreadyLoaded(); }
    int AnswerLevelAttempts() { return GetLevelAttempts(); }
    static bool IsChallenge();

    PellunKit::Database::DatabaseBoolState _gameAlreadyLoaded{"isAlreadyLoaded"};
    PellunKit::Database::DatabaseBoolState _gameFirstLaunch{"GameFirstLaunch"};
    Pellun::Casual::GameState::LevelAttempt _levelAttempts{"LevelAttemptKey", 1};
    PellunKit::Database::DatabaseBoolState _isPayingUser{"IsPayingUser"};
    PellunKit::Database::DatabaseBoolState _outOfSlotRvWatched{"OutOfSlotRvWatched"};
    PellunKit::Database::DatabaseBoolState _outOfTimeRvWatched{"OutOfTimeRvWatched"};
    bool _isFirstLaunch = true;
};
