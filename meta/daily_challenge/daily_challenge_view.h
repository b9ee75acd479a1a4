#pragma once
// The calendar page of the home screen: the month grid, the picked day with its date, a play button that carries
// a video badge for any day but today, and the month's progress bar; before the puzzle unlocks a locked card, and
// once every day so far is solved a note to come back tomorrow. Shown with the home screen's other pages, it asks
// the daily puzzle for its model on every show and draws the grid again only when the local date has moved on.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/game/meta_records.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/button_style.h"
#include "meta/daily_challenge/calendar_view.h"
#include "meta/daily_challenge/daily_challenge_progress_view.h"

namespace Pellun::Casual::DailyChallenge {

class DailyChallengeViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Button> StartChallengeButton;
    eng::Handle<CalendarSystem::CalendarView> Calendar;
    eng::Handle<DailyChallengeProgressView> ProgressView;
    eng::Handle<eng::Text> ChallengesCompletedText;
    eng::Handle<eng::Text> PlayText;
    eng::Handle<eng::Text> DateText;
    eng::Handle<eng::Text> HeaderText;
    eng::Handle<eng::Text> LockedHeaderText;
    eng::Handle<eng::Text> LockedText;
    eng::Handle<eng::Node> CompletedGroup;
    eng::Handle<eng::Node> PlayableGroup;
    eng::Handle<eng::Node> LockedState;
    eng::Handle<eng::Node> UnlockedState;
    eng::Handle<eng::Node> AdObj;  // the play button's video badge
    eng::Handle<Pellun::Casual::UI::Utilities::ButtonStyle> PlayButtonStyle;
    ENG_FIELDS(StartChallengeButton, Calendar, ProgressView, ChallengesCompletedText, PlayText, DateText, HeaderText,
               LockedHeaderText, LockedText, CompletedGroup, PlayableGroup, LockedState, UnlockedState, AdObj,
               PlayButtonStyle)
};

class DailyChallengeView : public PellunKit::UIView::BaseUIViewController<DailyChallengeViewRefs>,
                           public CalendarSystem::ICalendarView {
  public:
    void Show(std::any model) override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override;
    void InitializeButtons() override;

    void CalendarDaySelected(int date) override;
    // Plays the picked day; a day other than the one in progress needs a life when lives are being spent.
    void StartChallengeClicked();

    // The day picked now.
    int SelectedChallengeId() const { return _selectedChallengeId; }

  private:
    // Draws the grid of the model, and the month's length under the bar.
    void DrawCalendar();

    DailyChallengeViewData _dailyChallengeViewData;
    int _selectedChallengeId = 0;
    // The month header and the day the drawn grid belongs to.
    std::string _drawnHeader;
    int _drawnDate = 0;
};

}  // namespace Pellun::Casual::DailyChallenge
