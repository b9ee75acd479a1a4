#pragma once
// Reports every attempt at a level of the ball game: its start once, then its completion, its failures (out of
// time or out of slots) or its abandonment, each as a payload on the hub's analytics events. An attempt runs from
// a reported start to its end; what must outlive a restart of the game (whether the start and a failure were
// reported, the boosters chosen and used, the revives) is saved, so a game reopened mid-level reports no second
// start. The match controller builds it once and calls it at those moments.
#include <memory>

#include "kit/data/database_states.h"
#include "kit/data/level_attempt.h"
#include "kit/data/meta_level_records.h"
#include "kit/game/level_types.h"
#include "level_features/analytics/level_analytics_data.h"

namespace Pellun::Casual::Analytics {

class LevelAnalyticsController {
  public:
    // A new level is loaded: its record (its time already adjusted) and whether the gameplay tutorial runs on it.
    void SetLevelData(std::shared_ptr<const ZandrillRecord> levelData, bool isTutorial);

    // The level starts or is replayed, with the pre-level boosters chosen for it; reported once per attempt.
    void LevelStart(bool magnetSelected, bool extraTimeSelected);
    // After the game flow has completed the level (and moved the player on).
    void LevelComplete(int starsEarned, int remainingTime);
    // A loss; reported once until a revive lets the level go on.
    void OutOfTime(int starsEarned, int remainingTime, int remainingProps);
    void OutOfSlots(int starsEarned, int remainingTime, int remainingProps);
    // The level is restarted, or another level type or another daily challenge is loaded over it.
    void LevelAbandoned(int starsEarned, int remainingTime);
    // A hint, freeze or shuffle acted; other kinds are not counted.
    void BoosterUsed(LevelBoostType boostType);
    int GetHintsUsedInLevel() const { return _hintsUsedState.GetState(0); }
    int GetFreezeUsedInLevel() const { return _freezeUsedState.GetState(0); }
    // Extra time or a cleared tray was granted: a later loss is reported again.
    void PlayerRevived();
    // The lost level is cleared: its retry reports a new start.
    void LevelLost();
    // A level of another type, or another daily challenge, takes over: nothing of the last attempt stays.
    void ClearAnalyticsState();
    // The saved attempt is at a level of this type, its start reported and its end not yet.
    bool IsStartReported(LevelType levelType) const;

    static constexpr const char* kTimeOut = "time_out";
    static constexpr const char* kOutOfSlots = "out_of_slots";

  private:
    // The fields of every report; `level` is the level value that the booster balances are unlocked against.
    void FillCommon(LevelAnalyticsData& data, int levelId, int level) const;
    void FillEnd(LevelEndAnalyticsData& data, int starsEarned, int remainingTime) const;
    void LevelFail(const char* reason, int starsEarned, int remainingTime, int remainingProps);
    void RemoveUseCounters() const;
    void RemoveMenuFlags() const;

    bool _isTutorial = false;
    std::shared_ptr<const ZandrillRecord> _levelData;

    PellunKit::Database::DatabaseIntState _hintsUsedState{"HintsUsedState"};
    PellunKit::Database::DatabaseIntState _freezeUsedState{"FreezeUsedState"};
    PellunKit::Database::DatabaseIntState _shuffleUsedState{"ShuffleUsedState"};
    PellunKit::Database::DatabaseBoolState _magnetUseState{"MagnetUseState"};
    PellunKit::Database::DatabaseBoolState _extraTimeUseState{"ExtraTimeUseState"};
    PellunKit::Database::DatabaseBoolState _levelStartEventState{"LevelStartEventState"};
    PellunKit::Database::DatabaseBoolState _levelFailEventState{"LevelFailEventState"};
    // The level type of the reported start: a game closed in a daily puzzle played over a normal level reopens on
    // the normal level, whose attempt is not the saved one. Absent in saves older than it, which are taken as they are.
    PellunKit::Database::DatabaseIntState _levelStartTypeState{"LevelStartEventLevelType"};
    // Revives since the last completion or change of level type, over failed and abandoned attempts.
    Pellun::Casual::GameState::LevelAttempt _reviveAttempts{"LevelReviveAttemptKey", 0};
};

}  // namespace Pellun::Casual::Analytics
