/*
 * Lets a use reach the shared button code only when the shuffle query allows it.
 */
#include "level_features/boosters/gameplay/shuffle_boost_view.h"

#include "kit/events/event_manager.h"

void ShuffleBoostView::OnApplyBoost() {
    if (!EventManager::DoFireGetCanUseShuffleBoostEvent()) return;
    BaseGameplayBoostView::OnApplyBoost();
}
