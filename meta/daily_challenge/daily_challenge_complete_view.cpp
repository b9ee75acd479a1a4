/*
 * Plays the win sound and feeds the month's progress to the bar at every show, and gives way to
 * the home screen when its button is clicked.
 */
#include "meta/daily_challenge/daily_challenge_complete_view.h"

#include "kit/events/event_manager.h"
#include "kit/feedback/sounds_controller.h"
#include "kit/ui/views.h"

namespace Pellun::Casual::DailyChallenge {

void DailyChallengeCompleteView::InitializeButtons() {
    if (_viewRefs && _viewRefs->HomeButton) _viewRefs->HomeButton->onClick.AddListener([this] { HomeButtonClicked(); });
}

void DailyChallengeCompleteView::Show(std::any model) {
    BaseUIViewController::Show(std::move(model));
    SoundsController::PlaySound(SoundType::LevelComplete);
    if (!_viewRefs || !_viewRefs->ProgressView) return;
    // The month's length is taken at every show: a run may have gone on into another month.
    const DailyChallengeProgressViewData progress = EventManager::DoFireDailyChallengeProgressViewDataEvent();
    // Both calls take the same snapshot: asking the hub again could rebuild the month in between,
    // and the bar would mix two states.
    _viewRefs->ProgressView->Initialize(progress);
    _viewRefs->ProgressView->UpdateProgress(progress);
}

void DailyChallengeCompleteView::HomeButtonClicked() {
    EventManager::DoFireHideViewEvent(PellunKit::UIView::Views::DailyChallengeComplete);
    EventManager::DoFireLoadHomeViewEvent();
    PlayButtonImpact();
}

}  // namespace Pellun::Casual::DailyChallenge
