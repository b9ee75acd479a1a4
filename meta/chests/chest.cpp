/*
 * Ties a chest's progress to its widget and to the listener that carries out the opening. The
 * subclasses supply the progress, from levels or stars, and the base class compares it with the
 * threshold and gives the feedback.
 */
#include "meta/chests/chest.h"

#include <cmath>

#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"
#include "meta/chests/chest_view.h"

using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;

std::unique_ptr<Chest> Chest::CreateChest(IChest* listener, ChestData model, ChestView* view) {
    std::unique_ptr<Chest> chest;
    if (model.ChestType == ChestType::Star)
        chest = std::make_unique<StarChest>(listener, std::move(model), view);
    else if (model.ChestType == ChestType::Level)
        chest = std::make_unique<LevelChest>(listener, std::move(model), view);
    // Runs after construction because Initialize reaches UpdateChest, which is pure virtual in the
    // base and needs the finished subclass.
    if (chest) chest->Initialize();
    return chest;
}

Chest::Chest(IChest* listener, ChestData model, ChestView* view, ChestType type)
    : _View(view), _Model(std::move(model)), _Listener(listener), _Type(type) {}

Chest::~Chest() {
    // A widget must not keep tapping a chest that is gone.
    if (ChestView* view = _View.Get(); view && view->Listener() == this) view->Initialize(nullptr);
}

ChestView* Chest::View() const { return _View.Get(); }

void Chest::Initialize() {
    if (ChestView* view = _View.Get()) view->Initialize(this);
    UpdateChest();
}

void Chest::UnlockChest(ChestView& /*view*/) { UnlockChest(); }

void Chest::UpdateChestView() {
    if (ChestView* view = _View.Get()) view->UpdateChestPoints(_Type, current, _Model.UnlockAmount, nullptr);
}

void Chest::UnlockChest() {
    // Reaching the amount exactly is enough: 10 of 10 opens, 9 of 10 fails.
    if (current < _Model.UnlockAmount) {
        SoundsController::PlaySound(SoundType::ButtonClick);
        HapticImpact::FailureImpact();
        return;
    }
    // The listener may rebuild its chests and destroy this one during the call, so no member may
    // be used after it.
    if (_Listener) _Listener->UnlockChest(_Type);
    EventManager::DoFireOpenTutorialChestEvent();
    SoundsController::PlaySound(SoundType::ButtonClick);
    HapticImpact::MediumHapticImpact();
}

void LevelChest::UpdateChest() {
    current = EventManager::DoFireGetCurrentLevelEvent();
    UpdateChestView();
}

void LevelChest::UnlockChest() {
    // Read again at the tap, since progress may have changed since the widget was drawn.
    current = EventManager::DoFireGetCurrentLevelEvent();
    Chest::UnlockChest();
}

void StarChest::UpdateChest() {
    // A balance of 12.9 counts as 12, so a price of 13 is not yet met.
    current = static_cast<int>(std::trunc(CurrencyManager::GetCurrency(Currency::Stars)));
    UpdateChestView();
}

void StarChest::UnlockChest() {
    current = static_cast<int>(std::trunc(CurrencyManager::GetCurrency(Currency::Stars)));
    Chest::UnlockChest();
}
