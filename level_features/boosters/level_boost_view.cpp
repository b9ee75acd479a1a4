/*
 * Drives a booster button from setup to use or purchase. InitializeView fetches the description
 * and the booster, ShowView subscribes and picks the look, and HideView unsubscribes. A press goes
 * by the stock: with some, OnApplyBoost consumes one; with none, a purchase request goes out
 * through the event manager and its answer returns to BoostPruchased. These steps are virtual, so
 * a derived button can replace one and keep the rest.
 */
#include "level_features/boosters/level_boost_view.h"

#include <fmt/format.h>

#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"
#include "level_features/boosters/level_boost.h"

using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;

BaseLevelBoostView::~BaseLevelBoostView() {
    // A button destroyed while shown leaves no listener on the hub.
    if (_eventsOn) EventManager::UpdateLevelBoostsView -= Bind(this, &BaseLevelBoostView::UpdateState);
}

void BaseLevelBoostView::InitializeView() {
    BoostModel = Configs::Zandrill().GetLevelBoostModel(BoostType);
    _levelBoost = EventManager::DoFireGetLevelBoostEvent(BoostType).LevelBoost;
    if (BoostTutorialView) BoostTutorialView->Initialize();
    if (PurchaseText) PurchaseText->SetText(std::to_string(BoostModel ? BoostModel->Price : 0));
}

void BaseLevelBoostView::ShowView() {
    // A button first shown before the level's booster hub existed asks again.
    if (!_levelBoost) _levelBoost = EventManager::DoFireGetLevelBoostEvent(BoostType).LevelBoost;
    InitializeEvents();
    if (_levelBoost && _levelBoost->InUnlocked())
        SetUnlockedState();
    else
        SetLockedState();
    UpdateState();
}

void BaseLevelBoostView::HideView() { UnInitializeEvents(); }

void BaseLevelBoostView::InitializeEvents() {
    // The flag keeps adding and removing in pairs: showing twice still leaves one click listener,
    // so a press uses one booster and a single hide removes it.
    if (_eventsOn) return;
    _eventsOn = true;
    if (UseButton) _clickListener = UseButton->onClick.AddListener([this] { UseButtonClicked(); });
    EventManager::UpdateLevelBoostsView += Bind(this, &BaseLevelBoostView::UpdateState);
}

void BaseLevelBoostView::UnInitializeEvents() {
    if (!_eventsOn) return;
    _eventsOn = false;
    // The id saved at subscription is the only way back to the lambda; the hub's listener is
    // instead named again by an equal Bind.
    if (UseButton) UseButton->onClick.RemoveListener(_clickListener);
    _clickListener = 0;
    EventManager::UpdateLevelBoostsView -= Bind(this, &BaseLevelBoostView::UpdateState);
}

int BaseLevelBoostView::Count() const { return _levelBoost ? _levelBoost->Count() : 0; }

void BaseLevelBoostView::UpdateState() {
    // Count text and price badge exclude each other: a stock of 3 shows "x3" without a price, a
    // stock of 0 shows the price alone.
    int count = Count();
    if (CountText) {
        CountText->SetText(fmt::format("x{}", count));
        CountText->GetNode().SetActive(count > 0);
    }
    if (PuchaseObject) PuchaseObject->SetActive(count <= 0);
}

void BaseLevelBoostView::SetLockedState() {
    if (UnlockedStateObject) UnlockedStateObject->SetActive(false);
    if (LockedStateObject) LockedStateObject->SetActive(true);
    if (UnlockText) UnlockText->SetText(fmt::format("lvl {}", BoostModel ? BoostModel->UnlockLevel : 0));
}

void BaseLevelBoostView::SetUnlockedState() {
    if (UnlockedStateObject) UnlockedStateObject->SetActive(true);
    if (LockedStateObject) LockedStateObject->SetActive(false);
}

void BaseLevelBoostView::HideTutorialMask() {
    if (BoostTutorialView) BoostTutorialView->HideMask();
}

void BaseLevelBoostView::UseButtonClicked() {
    SoundsController::PlaySound(SoundType::ButtonClick);
    HapticImpact::MediumHapticImpact();
    // The press answers the overlay whether or not the booster can act; the play it paused goes on.
    HideTutorialMask();
    if (Count() <= 0)
        OnBoostNotAvailable();
    else
        OnApplyBoost();
}

void BaseLevelBoostView::OnBoostNotAvailable() {
    if (!BoostModel) return;
    // The answer may come after the button is gone (a video or a later frame); then it is dropped.
    eng::Handle<BaseLevelBoostView> self(this);
    // The answer goes through the virtual BoostPruchased, so a derived button decides what a
    // purchase leads to, as the pre-level toggle does by selecting.
    EventManager::DoFireBuyLevelBoostEvent(PellunKit::Events::LevelBoostPurchaseEventData(
        BoostType, BoostPurchaseType::Currency, BoostModel->Placement, [self](bool isPurchased) {
            if (self) self->BoostPruchased(isPurchased);
        }));
}

void BaseLevelBoostView::OnApplyBoost() {
    if (!_levelBoost) return;
    _levelBoost->ConsumeBoost();
    UpdateState();
}

void BaseLevelBoostView::BoostPruchased(bool isPurchased) {
    // The hub adds the bought boosters before it calls back, so the use finds stock: from 0, a
    // purchase of 3 ends with 2 left.
    if (isPurchased) OnApplyBoost();
}
