/*
 * Adapts a level's time and proximity to how the player fares. A saved tier, held within a range
 * chosen by level, scales the time through its distance from the top tier, and a saved attempt
 * count shifts the proximity. LevelLost raises the count and may lower the tier; LevelWon weighs
 * the seconds left against the level's time, may raise the tier and restarts the count. Time is
 * computed from _lastTier, which a loss leaves alone, so retries keep their time until a win takes
 * the lower tier over.
 */
#include "match/difficulty/dynamic_difficulty.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;

using PellunKit::Events::Bind;

// Attempts count from 1, so a first try adds nothing to the proximity and LevelWon can recognise
// it.
DynamicLevelAttempt::DynamicLevelAttempt() { _totalAttempts = _levelAttemptState.GetState(1); }

void DynamicLevelAttempt::IncreaseAttempt() {
    ++_totalAttempts;
    _levelAttemptState.SetState(_totalAttempts);
}

void DynamicLevelAttempt::ResetAttempts() {
    _levelAttemptState.RemoveState();
    _totalAttempts = 1;
}

DynamicTier::DynamicTier() {
    _maxTier = Configs::Zandrill().PlayerMaxTier;
    // Must come before the saved tiers are read, since it sets the default they fall back to, the
    // range's lowest tier.
    SetTierRange();
    _currentTier = _tierState.GetState(_defaultValue);
    _lastTier = _tierStartState.GetState(_defaultValue);
    EventManager::OnGetCurrentDifficultyTier += Bind(this, &DynamicTier::AnswerCurrentTier);
}

// The event holds a pointer to this object, so the binding must go before the object does.
DynamicTier::~DynamicTier() { EventManager::OnGetCurrentDifficultyTier -= Bind(this, &DynamicTier::AnswerCurrentTier); }

void DynamicTier::SetTierRange() {
    const auto& ranges = Configs::Zandrill().PlayerTierRange;
    if (ranges.empty()) throw std::out_of_range("the tier ranges are empty");
    const int level = EventManager::DoFireGetCurrentLevelEvent() + 1;
    size_t taken = 0;
    // The ranges must be sorted by LevelToApply, as the search stops at the first one above the
    // level. With ranges from 1, 20 and 50, level 30 takes the second. The first entry applies
    // even when its own level is not reached yet.
    for (size_t i = 1; i < ranges.size() && ranges[i].LevelToApply <= level; ++i) taken = i;
    _dynamicDifficultyTierData = ranges[taken];
    _defaultValue = static_cast<int>(_dynamicDifficultyTierData.TierRange.MinValue);
}

void DynamicTier::ClampTier() {
    const int lo = static_cast<int>(_dynamicDifficultyTierData.TierRange.MinValue);
    const int hi = static_cast<int>(_dynamicDifficultyTierData.TierRange.MaxValue);
    if (_currentTier < lo)
        _currentTier = lo;
    else if (_currentTier > hi)
        _currentTier = hi;
}

// With few props left the loss costs one tier; otherwise a quarter of the tier goes, rounded up in
// the player's favour: 10 becomes 7.5 and then 8.
void DynamicTier::DecreaseTier(float remainingPropsPercentage) {
    if (remainingPropsPercentage < Configs::Zandrill().PropsPercentageToSustainTier)
        _currentTier -= 1;
    else
        _currentTier = static_cast<int>(std::ceil(static_cast<float>(_currentTier) * 0.75f));
    ClampTier();
    _tierState.SetState(_currentTier);
}

void DynamicTier::LevelWon(bool increase, bool doubleIncrease) {
    // Takes over any tier lost during the level's retries, also when the win earns no increase.
    _lastTier = _currentTier;
    _tierStartState.SetState(_lastTier);
    if (!increase) return;
    SetTierRange();
    _currentTier += doubleIncrease ? 2 : 1;
    ClampTier();
    _tierState.SetState(_currentTier);
    _lastTier = _currentTier;
    _tierStartState.SetState(_lastTier);
}

int DynamicTimeDifficulty::GetDynamicTime(int baseTime, int maxTier, int lastTier) {
    const auto& c = Configs::Zandrill();
    // At the top tier the exponent is 0 and the base time stands. With a base value of 1.1 and a
    // tier two below the top, 100 s becomes 121 s, before the clamp to the configured range.
    float t = std::pow(c.DynamicTimeBaseValue, static_cast<float>(maxTier - lastTier)) * static_cast<float>(baseTime);
    int time = static_cast<int>(std::nearbyint(t));  // the default rounding mode sends halves to the even neighbour
    time = std::clamp(time, static_cast<int>(c.LevelTimeRange.MinValue), static_cast<int>(c.LevelTimeRange.MaxValue));
    _dynamicLevelTime = time;
    return time;
}

float DynamicProximity::GetDynamicProximity(float baseProximity, int totalAttempts) {
    const auto& c = Configs::Zandrill();
    float p = c.ProximityDecrementValue * static_cast<float>(totalAttempts - 1) + baseProximity;
    _dynamicProximity = std::clamp(p, c.ProximityRange.MinValue, c.ProximityRange.MaxValue);
    return _dynamicProximity;
}

int DynamicDifficulty::GetDynamicTime(int baseTime) {
    return _dynamicTimeDifficulty.GetDynamicTime(baseTime, _dynamicTier.MaxTier(), _dynamicTier.LastTier());
}

float DynamicDifficulty::GetDynamicProximity(float baseProximity) {
    return _dynamicProximity.GetDynamicProximity(baseProximity, _dynamicLevelAttempt.TotalAttempts());
}

void DynamicDifficulty::LevelLost(float remainingPropsPercentage) {
    _dynamicLevelAttempt.IncreaseAttempt();
    // Only the first time-out of a level moves the tier.
    if (_dynamicLevelAttempt.TotalAttempts() >= 3) return;
    _dynamicTier.DecreaseTier(remainingPropsPercentage);
}

void DynamicDifficulty::LevelWon(int remainingTime, int freezeUsed, int hintsUsed) {
    // Read before ResetAttempts below sets the count back to 1.
    const bool isFirstAttempt = _dynamicLevelAttempt.TotalAttempts() == 1;
    const int levelTime = _dynamicTimeDifficulty.LastLevelTime();
    // A level whose time was never computed here (the tutorial's, say) counts as fully used.
    const float share = levelTime > 0 ? static_cast<float>(remainingTime) / static_cast<float>(levelTime) : 0.0f;
    // Up to three hints are tolerated; a single freeze already rules out an increase.
    const bool boostsUsed = hintsUsed > 3 || freezeUsed > 0;
    const bool increase = !boostsUsed && isFirstAttempt && share >= Configs::Zandrill().TimePercentageToSustainTier;
    // Exactly half the time left is not enough: 60 of 120 s gives 0.5 and a single step.
    const bool doubleIncrease =
        share > 0.5f && EventManager::DoFireGetCurrentLevelEvent() >= Configs::Zandrill().DoubleTierIncreaseOnLevel;
    _dynamicTier.LevelWon(increase, increase && doubleIncrease);
    _dynamicLevelAttempt.ResetAttempts();
}

}  // namespace Pellun::Casual::Quorrel
