#include "meta/streak/streak_controller.h"

#include <algorithm>

#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Streak {

using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;

StreakController::StreakController() {
    EventManager::IsStreakActive += Bind(this, &StreakController::IsStreakActive);
    EventManager::IsStreakUnlocked += Bind(this, &StreakController::IsStreakUnlocked);
    EventManager::CurrentStreakCount += Bind(this, &StreakController::GetCurrentStreakCount);
    _streakCount = _streakState.GetState(0);
}

StreakController::~StreakController() {
    EventManager::IsStreakActive -= Bind(this, &StreakController::IsStreakActive);
    EventManager::IsStreakUnlocked -= Bind(this, &StreakController::IsStreakUnlocked);
    EventManager::CurrentStreakCount -= Bind(this, &StreakController::GetCurrentStreakCount);
}

void StreakController::LevelWon() {
    // The counter has already moved on to the next level, so this counts the won level when its number (from 1)
    // is the start level or later: the same levels on which the streak shows as unlocked.
    if (EventManager::DoFireGetCurrentLevelEvent() < Configs::GameConfigs->StreakStartLevel) return;
    SetCount(_streakCount + 1);
}

void StreakController::LevelLost() { SetCount(0); }

bool StreakController::IsStreakActive() { return _streakCount >= Configs::GameConfigs->MinLevelToActivateStreak; }

int StreakController::GetCurrentStreakCount() {
    return std::clamp(_streakCount, 0, std::max(0, Configs::GameConfigs->MaxStreakCap));
}

bool StreakController::IsStreakUnlocked() {
    return EventManager::DoFireGetCurrentLevelEvent() + 1 >= Configs::GameConfigs->StreakStartLevel;
}

void StreakController::SetCount(int count) {
    _streakCount = count;
    _streakState.SetState(count);
}

}  // namespace Pellun::Casual::Streak
