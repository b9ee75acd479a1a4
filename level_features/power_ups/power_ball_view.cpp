/*
 * Keeps the pre-level power ball block in step with what the player has. Show asks the event hub
 * whether the block may appear and whether the ball is already owned, then sets the button and the
 * equipped mark as opposites. While the block is shown it listens for a purchase, so the mark
 * replaces the button without another Show.
 */
#include "level_features/power_ups/power_ball_view.h"

#include "engine/scene/node.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Events::Bind;

void PowerBallView::Initialize() {
    // A second call would add another listener, and one tap would then count as two.
    if (_initialized) return;
    _initialized = true;
    if (_getButton) _getButton->onClick.AddListener([this] { GetPressed(); });
}

void PowerBallView::Show() {
    const bool canShow = EventManager::DoFireCanShowPowerBallEvent();
    SetObjectState(canShow);
    if (!canShow) return;
    const bool has = EventManager::DoFireHasPowerBallEvent();
    SetButtonState(!has);
    SetEquippedObjectState(has);
    SetAdIconState(EventManager::DoFireIsPowerBallRvAvailableEvent());
    // Show may run again without a Hide between; the flag keeps that from subscribing twice, since
    // Unsubscribe removes the handler once.
    if (!_subscribed) {
        _subscribed = true;
        EventManager::PowerBallPurchased += Bind(this, &PowerBallView::PowerBallPurchased);
    }
}

void PowerBallView::Hide() {
    SetObjectState(false);
    Unsubscribe();
}

void PowerBallView::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    EventManager::PowerBallPurchased -= Bind(this, &PowerBallView::PowerBallPurchased);
}

// Covers a block destroyed while still shown; after a Hide the flag makes this do nothing.
void PowerBallView::OnDestroy() { Unsubscribe(); }

void PowerBallView::GetPressed() {
    SoundsController::PlaySound(SoundType::ButtonClick);
    HapticImpact::MediumHapticImpact();
    EventManager::DoFireGetPowerBallClickedEvent();
}

void PowerBallView::PowerBallPurchased() {
    SetEquippedObjectState(true);
    SetButtonState(false);
}

void PowerBallView::SetButtonState(bool state) {
    if (_getButton) _getButton->GetNode().SetActive(state);
}

void PowerBallView::SetEquippedObjectState(bool state) {
    if (_equippedObject) _equippedObject->SetActive(state);
}

void PowerBallView::SetAdIconState(bool state) {
    if (_adIcon) _adIcon->SetActive(state);
}

}  // namespace Pellun::Casual::Quorrel
