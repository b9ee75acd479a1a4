/*
 * Keeps the lives count, countdown and buy button in step with the hub. While enabled it listens
 * to three hub events, and it pulls the starting values once itself, as those events report later
 * changes. Labels and buttons are looked up through their handles at each use, so a missing one is
 * skipped. Tapping the button sends the refill request to the hub; the widget changes no lives
 * itself.
 */
#include "meta/lives/game_lives_status_view.h"

#include "meta/lives/game_lives_controller.h"

#include <fmt/format.h>

#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"

namespace Pellun::Casual::GameLives {

using PellunKit::Events::Bind;

void GameLivesStatusView::OnEnable() {
    if (!GameLivesController::IsActive()) {
        GetNode().SetActive(false);
        return;
    }
    // Set past the switched-off check, so OnDisable skips the unsubscribing when nothing was
    // subscribed.
    _subscribed = true;
    EventManager::OnGameLivesChange += Bind(this, &GameLivesStatusView::OnLivesChange);
    EventManager::OnLifeTimeLeft += Bind(this, &GameLivesStatusView::OnTimeLeft);
    EventManager::OnUnlimitedLivesStateChange += Bind(this, &GameLivesStatusView::OnUnlimitedStateChange);
    if (eng::Button* button = _buyButton.Get())
        _buttonListener = button->onClick.AddListener([this] { OnBuyClicked(); });
    // The queries fill the texts at once, without waiting for the first change event.
    OnUnlimitedStateChange(EventManager::DoFireGetUnlimitedLivesStateEvent());
    OnTimeLeft(EventManager::DoFireGetLivesTimeLeftEvent());
}

void GameLivesStatusView::OnDisable() {
    if (!_subscribed) return;
    _subscribed = false;
    EventManager::OnGameLivesChange -= Bind(this, &GameLivesStatusView::OnLivesChange);
    EventManager::OnLifeTimeLeft -= Bind(this, &GameLivesStatusView::OnTimeLeft);
    EventManager::OnUnlimitedLivesStateChange -= Bind(this, &GameLivesStatusView::OnUnlimitedStateChange);
    if (eng::Button* button = _buyButton.Get()) button->onClick.RemoveListener(_buttonListener);
}

void GameLivesStatusView::OnUnlimitedStateChange(bool on) {
    if (eng::Text* lives = _lives.Get())
        lives->text = on ? "∞" : std::to_string(EventManager::DoFireGetCurrentGameLivesEvent());
}

void GameLivesStatusView::OnLivesChange(int lives) {
    if (eng::Text* text = _lives.Get()) text->text = std::to_string(lives);
}

void GameLivesStatusView::OnTimeLeft(eng::TimeSpan remaining) {
    // With a maximum of 5, 5 lives read "FULL" and lock the button; 4 lives with 65 seconds left
    // read "01:05". While lives are unlimited the button stays enabled, whatever the count.
    const bool full = EventManager::DoFireGetCurrentGameLivesEvent() >= GameLivesController::MaxLives() &&
                      !EventManager::DoFireGetUnlimitedLivesStateEvent();
    if (eng::Button* button = _buyButton.Get()) button->SetInteractable(!full);
    if (eng::Node* plus = _plus.Get()) plus->SetActive(!full);
    if (eng::Text* time = _remainingTime.Get()) {
        time->text = full ? "FULL" : fmt::format("{:02}:{:02}", remaining.Minutes(), remaining.Seconds());
    }
}

void GameLivesStatusView::OnBuyClicked() {
    EventManager::DoFireHandleCanRefillEvent();
    SoundsController::PlaySound(SoundType::ButtonClick);
    HapticImpact::MediumHapticImpact();
}

}  // namespace Pellun::Casual::GameLives
