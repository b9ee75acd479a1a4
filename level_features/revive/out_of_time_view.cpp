/*
 * Supplies what the out-of-time screen adds to the shared revive body: its cost, video limit,
 * placements and watched events, and the hold-to-see button switched on at each show.
 */
#include "level_features/revive/out_of_time_view.h"

#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

using PellunKit::Configurations::Configs;

namespace {
// The fallback is static because a reference is returned; a local one would dangle.
const Pellun::Casual::Quorrel::LevelEndData& VideoLimit() {
    static const Pellun::Casual::Quorrel::LevelEndData none;
    return Configs::ViewConfigs ? Configs::ViewConfigs->OutOfTimeEndData : none;
}
}  // namespace

const ReviveKind& OutOfTimeView::Kind() const {
    static const ReviveKind kind{
        "Out_Of_Time_Revive",
        "out_of_time",
        [] { return Configs::GameConfigs ? Configs::GameConfigs->OutOfTimeSkipCost : 0; },
        &VideoLimit,
        &EventManager::DoFireOutOfTimeRvWatchedEvent,
        &EventManager::DoFireIsOutOfTimeRvWatchedEvent,
    };
    return kind;
}

void OutOfTimeView::OnShown() {
    if (_viewRefs && _viewRefs->HoldToSeeButton) _viewRefs->HoldToSeeButton->SetActive(true);
}
