/*
 * Finds a booster's model by scanning the whole list: stopping at the first match would let a
 * second model of that type go unnoticed.
 */
#include "kit/config/zandrill_game_config.h"

#include <stdexcept>

const LevelBoostModel* ZandrillGameConfig::GetLevelBoostModel(LevelBoostType type) const {
    const LevelBoostModel* found = nullptr;
    for (const LevelBoostModel& model : LevelBoosters) {
        if (model.Type != type) continue;
        if (found) throw std::runtime_error("LevelBoosters holds two models of " + eng::EnumName(type));
        found = &model;
    }
    return found;
}
