/*
 * Keeps the flow's small flags in saved states and answers hub questions from them while the
 * object lives. The composition root marks levels as loaded or unloaded, while hub events count
 * attempts and record watched videos. The revive flags concern normal levels only, so each access
 * from the hub first asks for the current level type.
 */
#include "app/flow/game_state_controller.h"

#include "kit/events/event_manager.h"

using PellunKit::Events::Bind;

GameStateController::GameStateController() {
    EventManager::GetGameAlreadyLoaded += Bind(this, &GameStateController::AnswerGameAlreadyLoaded);
    EventManager::OnLevelAttempt += Bind(this, &GameStateController::LevelAttempted);
    EventManager::OnClearLevelAttempts += Bind(this, &GameStateController::ClearLevelAttempts);
    EventManager::GetLevelAttempts += Bind(this, &GameStateController::AnswerLevelAttempts);
    EventManager::IsPayingUser += Bind(this, &GameStateController::IsPayingUser);
    EventManager::IsOutOfSlotsRvWatched += Bind(this, &GameStateController::IsOutOfSlotsRvWatched);
    EventManager::IsOutOfTimeRvWatched += Bind(this, &GameStateController::IsOutOfTimeRvWatched);
    EventManager::OnOutOfTimeRvWatched += Bind(this, &GameStateController::OutOfTimeRvWatched);
    EventManager::OnOutOfSlotsRvWatched += Bind(this, &GameStateController::OutOfSlotsRvWatched);
}

// The hub's bindings point at this object, so each one added in the constructor must be taken off
// here.
GameStateController::~GameStateController() {
    EventManager::GetGameAlreadyLoaded -= Bind(this, &GameStateController::AnswerGameAlreadyLoaded);
    EventManager::OnLevelAttempt -= Bind(this, &GameStateController::LevelAttempted);
    EventManager::OnClearLevelAttempts -= Bind(this, &GameStateController::ClearLevelAttempts);
    EventManager::GetLevelAttempts -= Bind(this, &GameStateController::AnswerLevelAttempts);
    EventManager::IsPayingUser -= Bind(this, &GameStateController::IsPayingUser);
    EventManager::IsOutOfSlotsRvWatched -= Bind(this, &GameStateController::IsOutOfSlotsRvWatched);
    EventManager::IsOutOfTimeRvWatched -= Bind(this, &GameStateController::IsOutOfTimeRvWatched);
    EventManager::OnOutOfTimeRvWatched -= Bind(this, &GameStateController::OutOfTimeRvWatched);
    EventManager::OnOutOfSlotsRvWatched -= Bind(this, &GameStateController::OutOfSlotsRvWatched);
}

// Three gates in turn: the first call of this run, the saved first-launch flag, and level 0. Both
// flags are used up before the level is asked for, so a first run at level 3 answers false and
// later runs do too.
bool GameStateController::IsFirstLaunch() {
    if (!_isFirstLaunch) return false;
    _isFirstLaunch = false;
    if (!_gameFirstLaunch.GetState(true)) return false;
    _gameFirstLaunch.SetState(false);
    return EventManager::DoFireGetCurrentLevelEvent() == 0;
}

void GameStateController::ResetRvWatchedState() {
    _outOfSlotRvWatched.SetState(false);
    _outOfTimeRvWatched.SetState(false);
}

// The fail state is ignored: each attempt adds one, whatever ended it.
void GameStateController::LevelAttempted(LevelFailState) { _levelAttempts.IncreaseAttempt(); }

bool GameStateController::IsChallenge() {
    return EventManager::DoFireGetCurrentLevelTypeEvent() == LevelType::DailyChallenge;
}

// A video watched in a normal level reads as unwatched during a challenge, yet its saved flag
// stays true and counts again once a normal level is current.
bool GameStateController::IsOutOfSlotsRvWatched() { return !IsChallenge() && _outOfSlotRvWatched.GetState(false); }

bool GameStateController::IsOutOfTimeRvWatched() { return !IsChallenge() && _outOfTimeRvWatched.GetState(false); }

void GameStateController::OutOfTimeRvWatched() {
    if (!IsChallenge()) _outOfTimeRvWatched.SetState(true);
}

void GameStateController::OutOfSlotsRvWatched() {
    if (!IsChallenge()) _outOfSlotRvWatched.SetState(true);
}
