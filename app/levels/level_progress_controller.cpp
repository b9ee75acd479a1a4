/*
 * Keeps the saved level counters and answers the hub's questions about them. A passed level is
 * counted by reading the queue's head through the hub, then raising its game type's counter, the
 * total, and either the VIP total or the shown level. Each counter is saved as it is raised.
 */
#include "app/levels/level_progress_controller.h"

#include "kit/events/event_manager.h"

using PellunKit::Events::Bind;

LevelProgressController::LevelProgressController() {
    EventManager::OnGetCurrentLevel += Bind(this, &LevelProgressController::GetCurrentLevel);
    EventManager::OnGetTotalLevels += Bind(this, &LevelProgressController::GetTotalLevels);
    EventManager::OnGetTotalVipLevels += Bind(this, &LevelProgressController::GetTotalVipLevels);
    EventManager::OnGetGameLevel += Bind(this, &LevelProgressController::GetGameLevel);
    EventManager::OnUpdateLevelProgress += Bind(this, &LevelProgressController::UpdateLevelProgress);
    _currentLevel.Load();
    _totalLevelsPassed.Load();
    _totalVipLevelsPassed.Load();
}

LevelProgressController::~LevelProgressController() {
    EventManager::OnGetCurrentLevel -= Bind(this, &LevelProgressController::GetCurrentLevel);
    EventManager::OnGetTotalLevels -= Bind(this, &LevelProgressController::GetTotalLevels);
    EventManager::OnGetTotalVipLevels -= Bind(this, &LevelProgressController::GetTotalVipLevels);
    EventManager::OnGetGameLevel -= Bind(this, &LevelProgressController::GetGameLevel);
    EventManager::OnUpdateLevelProgress -= Bind(this, &LevelProgressController::UpdateLevelProgress);
}

int LevelProgressController::GetGameLevel(GameType game) { return _gameLevelState.GetState(game.GameName); }

void LevelProgressController::UpdateLevelProgress() {
    // Read before the total is raised: with an empty queue this call picks the row from that
    // total.
    const LevelDataModel head = EventManager::DoFireGetCurrentGameDataEvent();
    _gameLevelState.SaveState(head.GameType.GameName);
    _totalLevelsPassed.Raise();
    // A VIP level leaves the shown level alone: five other levels and one VIP level, counted from
    // zero, give a total of 6 but a current level of 5.
    if (EventManager::DoFireIsVipGamePlayedEvent())
        _totalVipLevelsPassed.Raise();
    else
        _currentLevel.Raise();
}
