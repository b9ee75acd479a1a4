/*
 * Asks before a life is given up: Show keeps the action to run, and confirming takes it out, so it
 * runs at most once per show.
 */
#include "meta/lives/game_lives_confirm_view.h"

#include "kit/events/event_manager.h"

namespace Pellun::Casual::GameLives {

void GameLivesConfirmView::InitializeButtons() {
    if (!_viewRefs) return;
    if (_viewRefs->InputBlocker) _viewRefs->InputBlocker->onClick.AddListener([this] { OnCloseClicked(); });
    if (_viewRefs->CloseButton) _viewRefs->CloseButton->onClick.AddListener([this] { OnCloseClicked(); });
    if (_viewRefs->ConfirmButton) _viewRefs->ConfirmButton->onClick.AddListener([this] { OnConfirmClicked(); });
}

void GameLivesConfirmView::Show(std::any model) {
    BaseUIViewController::Show(model);
    const auto* data = std::any_cast<PellunKit::Events::ActionEventData>(&model);
    // A model of another type, or none, clears any action left from an earlier show that was
    // closed; confirming then just spends the life.
    _callback = data ? data->callback : nullptr;
}

void GameLivesConfirmView::OnCloseClicked() {
    EventManager::DoFireHideViewEvent();
    PlayButtonImpact();
}

void GameLivesConfirmView::OnConfirmClicked() {
    // Taken first: hiding may open another screen that shows this popup again with a new action.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    EventManager::DoFireHideViewEvent();
    // The life is spent before the action runs, so an action that reads the lives sees the new
    // number.
    EventManager::DoFireConsumeGameLifeEvent();
    PlayButtonImpact();
    if (callback) callback();
}

}  // namespace Pellun::Casual::GameLives
