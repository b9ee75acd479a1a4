/*
 * Supplies the space-full screen's cost, video limit, placements and watched events to the shared
 * revive body.
 */
#include "level_features/revive/space_full_view.h"

#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

using PellunKit::Configurations::Configs;

namespace {
const Pellun::Casual::Quorrel::LevelEndData& VideoLimit() {
    static const Pellun::Casual::Quorrel::LevelEndData none;
    return Configs::ViewConfigs ? Configs::ViewConfigs->SpaceFullEndData : none;
}
}  // namespace

const ReviveKind& SpaceFullView::Kind() const {
    // Built once, yet the cost and the limit are functions, so each call reads the current
    // configs; without game configs the cost is 0.
    static const ReviveKind kind{
        "Out_Of_Slots_Revive",
        "out_of_slots",
        [] { return Configs::GameConfigs ? Configs::GameConfigs->SpacefullSkipCost : 0; },
        &VideoLimit,
        &EventManager::DoFireOutOfSlotsRvWatchedEvent,
        &EventManager::DoFireIsOutOfSlotsRvWatchedEvent,
    };
    return kind;
}
