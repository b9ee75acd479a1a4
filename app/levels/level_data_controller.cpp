/*
 * Stores the rows and records that arrive through the hub and answers lookups by position. The
 * main list is read by plain index, and a position outside it gives an empty row. A game type's
 * list is read through GetClampedLevelId, which folds a level past the end back into the list.
 */
#include "app/levels/level_data_controller.h"

#include <algorithm>
#include <cmath>

#include "kit/data/meta_level_records.h"
#include "kit/events/event_manager.h"

using PellunKit::Events::Bind;

LevelDataController::LevelDataController(LevelSettings settings) : _settings(std::move(settings)) {
    EventManager::OnAddLevelData += Bind(this, &LevelDataController::AddLevelData);
    EventManager::OnGetLevelData += Bind(this, &LevelDataController::GetLevelData);
    EventManager::OnAddGameLevelData += Bind(this, &LevelDataController::AddGameLevelData);
    EventManager::OnGetGameLevelData += Bind(this, &LevelDataController::GetGameLevelData);
}

// The hub's handlers point at this object, so every subscription of the constructor is undone
// here.
LevelDataController::~LevelDataController() {
    EventManager::OnAddLevelData -= Bind(this, &LevelDataController::AddLevelData);
    EventManager::OnGetLevelData -= Bind(this, &LevelDataController::GetLevelData);
    EventManager::OnAddGameLevelData -= Bind(this, &LevelDataController::AddGameLevelData);
    EventManager::OnGetGameLevelData -= Bind(this, &LevelDataController::GetGameLevelData);
}

void LevelDataController::AddLevelData(LevelDataModel model) { _levelData.push_back(std::move(model)); }

LevelDataModel LevelDataController::GetLevelData(int levelId) const {
    if (levelId < 0 || levelId >= LevelCount()) return {};
    return _levelData[levelId];
}

void LevelDataController::AddGameLevelData(GameLevelDataModel model) {
    // Without Data there is no game type to file the record under, so it is dropped.
    if (!model.Data) return;
    _gameLevelData[model.Data->GameType().GameName].LevelData.push_back(std::move(model));
}

GameLevelDataModel LevelDataController::GetGameLevelData(GameDataContainer c) const {
    // A lookup with find adds no empty list for an unknown game type, as operator[] would.
    auto list = _gameLevelData.find(c.Game.GameName);
    if (list == _gameLevelData.end() || list->second.LevelData.empty()) return {};
    const auto& levels = list->second.LevelData;
    return levels[GetClampedLevelId(c.LevelId, static_cast<int>(levels.size()), _settings.LevelWrappingPercentage)];
}

// With 10 records and a share of 0.5, a is 5 and cycle is 5: level 10 plays index 5, and level 17
// plays 5 + 7 % 5 = 7. With 5 records a is 3 and cycle would be 4, which overruns the list, so the
// last return applies: levels 5, 6 and 7 play 3, 4 and 3. Keeping a at most n - 1 also keeps that
// return's divisor above zero.
int LevelDataController::GetClampedLevelId(int levelId, int maxLevels, float levelWrappingPercentage) {
    const int n = maxLevels;
    if (n <= 0) return 0;
    if (levelId < 0) return 0;
    if (levelId < n) return levelId;
    // The first replayed index; the product is taken in single precision, as the configuration holds it.
    const int a = std::clamp(static_cast<int>(std::ceil(levelWrappingPercentage * static_cast<float>(n))), 0, n - 1);
    const int cycle = a + n % 2;
    if (cycle > 0 && 2 * a + n % 2 <= n) return a + (levelId % n) % cycle;
    // A share above one half (or a half of an odd count, or none) would leave the list: cycle through its end.
    return a + (levelId - n) % (n - a);
}

int LevelDataController::GameLevelCount(const std::string& gameName) const {
    auto list = _gameLevelData.find(gameName);
    return list == _gameLevelData.end() ? 0 : static_cast<int>(list->second.LevelData.size());
}
