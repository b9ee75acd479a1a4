#include "level_features/boosters/gameplay/hint_boost_view.h"

#include "kit/events/event_manager.h"

using PellunKit::Events::Bind;

HintBoostView::~HintBoostView() {
    if (_answering) EventManager::OnGetHintBoostView -= Bind(this, &HintBoostView::GetBoostView);
}

void HintBoostView::InitializeEvents() {
    BaseGameplayBoostView::InitializeEvents();
    // The answer stays after hiding, so the suggestions find the button whenever it has been shown once.
    if (_answering) return;
    _answering = true;
    EventManager::OnGetHintBoostView += Bind(this, &HintBoostView::GetBoostView);
}

void HintBoostView::OnApplyBoost() {
    if (!EventManager::DoFireCanAddHintPropInTrayEvent()) return;
    BaseGameplayBoostView::OnApplyBoost();
}

PellunKit::Events::GetBoostHelperEventData HintBoostView::GetBoostView() {
    return PellunKit::Events::GetBoostHelperEventData(this);
}
