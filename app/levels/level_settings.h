#pragma once
// The level configuration's values that the level controllers read: how much of a game type's list is replayed
// after its end, and the game types a level past the end of the main list is drawn from.
#include <vector>

#include "kit/game/level_records.h"

struct LevelSettings {
    // The first replayed level, as a share of the list's length; a half replays the second half.
    float LevelWrappingPercentage = 0.5f;
    std::vector<GameType> AvailableGames{GameType{"Zandrill"}};
};
