#include "meta/daily_challenge/daily_challenge_view.h"

#include <fmt/format.h>

#include "kit/config/configs.h"
#include "kit/config/text_constants.h"
#include "kit/events/event_manager.h"
#include "meta/lives/game_lives_gate.h"

namespace Pellun::Casual::DailyChallenge {

using Pellun::Casual::GameLives::GameLivesGate;

void DailyChallengeView::InitializeButtons() {
    if (_viewRefs && _viewRefs->StartChallengeButton)
        _viewRefs->StartChallengeButton->onClick.AddListener([this] { StartChallengeClicked(); });
}

void DailyChallengeView::InitializeTexts() {
    if (!_viewRefs) return;
    DailyChallengeViewRefs& refs = *_viewRefs;
    if (refs.ChallengesCompletedText) refs.ChallengesCompletedText->SetText(TextConstants::AllDailyChallengesCompleted);
    if (refs.PlayText) refs.PlayText->SetText("PLAY");
    if (refs.HeaderText) refs.HeaderText->SetText(TextConstants::DailyChallengesHeader);
    if (refs.LockedHeaderText) refs.LockedHeaderText->SetText(TextConstants::DailyChallengesHeader);
    const int unlock = PellunKit::Configurations::Configs::GameConfigs->DailyChallengeUnlockLevel;
    if (refs.LockedText)
        refs.LockedText->SetText(fmt::format(fmt::runtime(TextConstants::DailyChallengesLocked), unlock));
}

void DailyChallengeView::Show(std::any model) {
    // Building the model has effects of its own: a win since the last show asks for the milestone test.
    _dailyChallengeViewData = EventManager::DoFireLoadDailyChallengeViewEvent();
    BaseUIViewController::Show(std::move(model));
    if (!_viewRefs) return;
    DailyChallengeViewRefs& refs = *_viewRefs;
    const DailyChallengeViewData& data = _dailyChallengeViewData;
    // Drawn at the first show, and again when the date has moved on since (a new day opens, a new month
    // begins); a win since the last show turns the day won into a won cell. That day is the model's: the
    // teaser may have started today's puzzle while another day was picked here.
    if (_drawnDate != data.CurrentDate || _drawnHeader != data.CalendarViewData.HeaderText)
        DrawCalendar();
    else if (data.LastChallengeCompleted && refs.Calendar)
        refs.Calendar->CompleteWonDays(data.CalendarViewData);
    const bool unlocked = EventManager::DoFireIsDailyChallengeUnlockedEvent();
    if (refs.LockedState) refs.LockedState->SetActive(!unlocked);
    if (refs.StartChallengeButton) refs.StartChallengeButton->GetNode().SetActive(unlocked);
    if (refs.CompletedGroup) refs.CompletedGroup->SetActive(data.AllChallengesCompleted);
    if (refs.PlayableGroup) refs.PlayableGroup->SetActive(!data.AllChallengesCompleted);
    if (!data.AllChallengesCompleted && refs.Calendar) refs.Calendar->SelectedDefaultDate(data.CalendarSelectionData);
    if (refs.ProgressView) refs.ProgressView->UpdateProgress(data.ProgressViewData);
}

void DailyChallengeView::DrawCalendar() {
    DailyChallengeViewRefs& refs = *_viewRefs;
    _drawnDate = _dailyChallengeViewData.CurrentDate;
    _drawnHeader = _dailyChallengeViewData.CalendarViewData.HeaderText;
    if (refs.Calendar) refs.Calendar->Initialize(_dailyChallengeViewData.CalendarViewData, this);
    if (refs.ProgressView) refs.ProgressView->Initialize(_dailyChallengeViewData.ProgressViewData);
}

void DailyChallengeView::CalendarDaySelected(int date) {
    _selectedChallengeId = date;
    if (!_viewRefs) return;
    if (_viewRefs->DateText) _viewRefs->DateText->SetText(_dailyChallengeViewData.Month + " " + std::to_string(date));
    if (_viewRefs->AdObj) _viewRefs->AdObj->SetActive(date != _dailyChallengeViewData.CurrentDate);
}

void DailyChallengeView::StartChallengeClicked() {
    PlayButtonImpact();
    // Resuming the day in progress needs no life; with lives switched off or unlimited, none is needed at all.
    if (_dailyChallengeViewData.LastChallengeInProgressId != _selectedChallengeId && !GameLivesGate::CanPlay(1, false))
        return;
    if (IDailyChallengeView* handler = _dailyChallengeViewData.DailyChallengeViewHandler)
        handler->StartChallenge(_selectedChallengeId);
}

}  // namespace Pellun::Casual::DailyChallenge
