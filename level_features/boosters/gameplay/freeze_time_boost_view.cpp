/*
 * Adds the daily-challenge check to the shared button, asking the event both when the unlocked
 * state is drawn and again at the moment of use.
 */
#include "level_features/boosters/gameplay/freeze_time_boost_view.h"

#include "kit/events/event_manager.h"

using PellunKit::Events::Bind;

FreezeTimeBoostView::~FreezeTimeBoostView() {
    if (_answering) EventManager::OnGetFreezeBoostView -= Bind(this, &FreezeTimeBoostView::GetBoostView);
}

void FreezeTimeBoostView::InitializeEvents() {
    BaseGameplayBoostView::InitializeEvents();
    // Events can be initialised repeatedly; the flag keeps the button from answering the query
    // twice.
    if (_answering) return;
    _answering = true;
    EventManager::OnGetFreezeBoostView += Bind(this, &FreezeTimeBoostView::GetBoostView);
}

void FreezeTimeBoostView::SetUnlockedState() {
    BaseGameplayBoostView::SetUnlockedState();
    // Set both ways, so the overlay also goes away again on an ordinary level.
    if (eng::Node* disabled = _disabledObject.Get()) disabled->SetActive(EventManager::DoFireIsChallengeLevelEvent());
}

void FreezeTimeBoostView::OnApplyBoost() {
    if (EventManager::DoFireIsChallengeLevelEvent()) return;
    BaseGameplayBoostView::OnApplyBoost();
}

PellunKit::Events::GetBoostHelperEventData FreezeTimeBoostView::GetBoostView() {
    return PellunKit::Events::GetBoostHelperEventData(this);
}
