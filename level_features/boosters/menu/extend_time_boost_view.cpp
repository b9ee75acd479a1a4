#include "level_features/boosters/menu/extend_time_boost_view.h"

#include "kit/events/event_manager.h"

void ExtendTimeBoostView::SetUnlockedState() {
    BaseMenuLevelBoostView::SetUnlockedState();
    if (_disabledObject) _disabledObject->SetActive(EventManager::DoFireIsChallengeLevelEvent());
}

void ExtendTimeBoostView::UseButtonClicked() {
    // A disabled toggle is neither selected nor bought: the daily challenge would never use it.
    if (EventManager::DoFireIsChallengeLevelEvent()) return;
    BaseMenuLevelBoostView::UseButtonClicked();
}

void ExtendTimeBoostView::OnApplyBoost() {
    if (EventManager::DoFireIsChallengeLevelEvent()) return;
    BaseMenuLevelBoostView::OnApplyBoost();
}
