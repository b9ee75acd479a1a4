/*
 * Keeps a queue of the rows that the next levels play and answers the hub's questions about its
 * head. A row is looked up through the hub at the total of passed levels, or drawn at random when
 * the lookup comes back empty. Queuing it fixes the choice: a drawn game type stays the same until
 * RemoveLastPlayedGame takes it off.
 */
#include "app/levels/level_generation_controller.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "kit/events/event_manager.h"

using PellunKit::Events::Bind;

LevelGenerationController::LevelGenerationController(LevelSettings settings) : _settings(std::move(settings)) {
    EventManager::OnGetGameToAssign += Bind(this, &LevelGenerationController::GetGameToAssign);
    EventManager::OnGetCurrentGameData += Bind(this, &LevelGenerationController::GetCurrentGame);
    EventManager::OnIsVipGamePlayed += Bind(this, &LevelGenerationController::IsVipGamePlayed);
    EventManager::OnSetVipGameInteval += Bind(this, &LevelGenerationController::SetVipGameInterval);
}

LevelGenerationController::~LevelGenerationController() {
    EventManager::OnGetGameToAssign -= Bind(this, &LevelGenerationController::GetGameToAssign);
    EventManager::OnGetCurrentGameData -= Bind(this, &LevelGenerationController::GetCurrentGame);
    EventManager::OnIsVipGamePlayed -= Bind(this, &LevelGenerationController::IsVipGamePlayed);
    EventManager::OnSetVipGameInteval -= Bind(this, &LevelGenerationController::SetVipGameInterval);
}

LevelDataModel LevelGenerationController::GetGameToAssign(int rowId) {
    // With 7 levels passed, rowId 0 asks for row 7 and rowId 1 for row 8.
    LevelDataModel row = EventManager::DoFireGetLevelDataEvent(rowId + EventManager::DoFireGetTotalLevelsEvent());
    // An empty game name marks a row outside the main list.
    if (row.GameType.GameName.empty()) {
        const auto& games = _settings.AvailableGames;
        if (games.empty())
            throw std::runtime_error(
                "LevelConfig.AvailableGames is empty: no game type for a level past the end of "
                "the level list");
        const GameType game = games[eng::Random::Range(0, static_cast<int>(games.size()))];
        row = LevelDataModel(0, game, false, false);
    }
    // Each call appends, even for a rowId asked before, so asking twice queues two rows.
    _gamesToPlay.push_back(row);
    return row;
}

LevelDataModel LevelGenerationController::GetCurrentGame() {
    if (_gamesToPlay.empty()) return GetGameToAssign(0);
    return _gamesToPlay.front();
}

bool LevelGenerationController::IsVipGamePlayed() const { return !_gamesToPlay.empty() && _gamesToPlay.front().IsVIP; }

// Must follow UpdateLevelProgress, which reads the head: popped earlier, the passed level would be
// counted for another row.
void LevelGenerationController::RemoveLastPlayedGame() {
    if (!_gamesToPlay.empty()) _gamesToPlay.pop_front();
}
