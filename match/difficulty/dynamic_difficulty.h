#pragma once
// The ball game adapts to the player: the level time follows a saved skill tier that rises after clean wins
// and falls after time-outs; the spawn proximity (how grouped the kinds come out) follows the failed attempts
// at the current level.
#include "kit/config/zandrill_records.h"
#include "kit/data/database_states.h"

namespace Pellun::Casual::Quorrel {

// The attempts at the current level, 1 for the first.
class DynamicLevelAttempt {
  public:
    DynamicLevelAttempt();
    int TotalAttempts() const { return _totalAttempts; }
    void IncreaseAttempt();
    void ResetAttempts();

  private:
    int _totalAttempts = 1;
    PellunKit::Database::DatabaseIntState _levelAttemptState{"LevelAttemptKey"};
};

// The saved skill tier, kept inside the tier range that applies to the current level.
class DynamicTier {
  public:
    DynamicTier();
    ~DynamicTier();
    DynamicTier(const DynamicTier&) = delete;
    DynamicTier& operator=(const DynamicTier&) = delete;

    int CurrentTier() const { return _currentTier; }
    // The tier at the start of the current level, from which its time is computed.
    int LastTier() const { return _lastTier; }
    int MaxTier() const { return _maxTier; }
    // A time-out: one tier down, or a quarter off when many kinds were left.
    void DecreaseTier(float remainingPropsPercentage);
    // A win: the tier reached becomes the next start; with `increase`, one or (`doubleIncrease`) two up.
    void LevelWon(bool increase, bool doubleIncrease);

  private:
    void SetTierRange();
    void ClampTier();
    int AnswerCurrentTier() { return _currentTier; }

    int _currentTier = 0;
    int _lastTier = 0;
    int _defaultValue = 0;
    DynamicDifficultyTierData _dynamicDifficultyTierData;
    int _maxTier = 0;
    PellunKit::Database::DatabaseIntState _tierState{"TierKey"};
    PellunKit::Database::DatabaseIntState _tierStartState{"TierStartKey"};
};

class DynamicTimeDifficulty {
  public:
    // baseValue ^ (maxTier - lastTier) x baseTime, rounded half to even, within the level time range.
    int GetDynamicTime(int baseTime, int maxTier, int lastTier);
    int LastLevelTime() const { return _dynamicLevelTime; }

  private:
    int _dynamicLevelTime = 0;
};

class DynamicProximity {
  public:
    // The level's own proximity, closer by a step for every failed attempt, within the proximity range.
    float GetDynamicProximity(float baseProximity, int totalAttempts);

  private:
    float _dynamicProximity = 0;
};

class DynamicDifficulty {
  public:
    int GetDynamicTime(int baseTime);
    float GetDynamicProximity(float baseProximity);
    // A time-out, with the share of kinds still in the ball.
    void LevelLost(float remainingPropsPercentage);
    // A win outside the tutorial.
    void LevelWon(int remainingTime, int freezeUsed, int hintsUsed);

    const DynamicTier& Tier() const { return _dynamicTier; }
    int TotalAttempts() const { return _dynamicLevelAttempt.TotalAttempts(); }

  private:
    DynamicLevelAttempt _dynamicLevelAttempt;
    DynamicTier _dynamicTier;
    DynamicTimeDifficulty _dynamicTimeDifficulty;
    DynamicProximity _dynamicProximity;
};

}  // namespace Pellun::Casual::Quorrel
