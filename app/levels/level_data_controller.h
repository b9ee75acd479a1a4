#pragma once
// The level tables that the meta data file delivers: the main list (which game type plays each position of the
// player's career) and each game type's own list of level records. A game type's level past the end of its list
// replays part of the list, as LevelSettings says.
#include <map>
#include <string>
#include <vector>

#include "app/levels/level_settings.h"
#include "kit/game/level_records.h"

// One game type's list of level records, in the order of its section of the meta data file.
struct GameLevelDataList {
    std::vector<GameLevelDataModel> LevelData;
};

class LevelDataController {
  public:
    // Subscribes its hub fields.
    explicit LevelDataController(LevelSettings settings = {});
    ~LevelDataController();
    LevelDataController(const LevelDataController&) = delete;
    LevelDataController& operator=(const LevelDataController&) = delete;

    // Appends a row to the main list.
    void AddLevelData(LevelDataModel model);
    // The main row at `levelId`, or the empty row past the list's end.
    LevelDataModel GetLevelData(int levelId) const;
    // Appends a record to its game type's list.
    void AddGameLevelData(GameLevelDataModel model);
    // The record for level `c.LevelId` of `c.Game`, wrapped into the list; an empty model for a game type
    // without records.
    GameLevelDataModel GetGameLevelData(GameDataContainer c) const;
    // The index in a list of `maxLevels` records that level `levelId` plays: itself inside the list, past its
    // end a level of the replayed part. Always below `maxLevels` (0 for an empty list).
    static int GetClampedLevelId(int levelId, int maxLevels, float levelWrappingPercentage);

    // The main list's length and a game type's list length.
    int LevelCount() const { return static_cast<int>(_levelData.size()); }
    int GameLevelCount(const std::string& gameName) const;

  private:
    LevelSettings _settings;
    std::map<std::string, GameLevelDataList> _gameLevelData;
    std::vector<LevelDataModel> _levelData;
};
