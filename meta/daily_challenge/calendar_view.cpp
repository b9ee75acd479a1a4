/*
 * Draws a month's data into the week rows and keeps track of the one picked cell that taps, the
 * default selection and wins all act on. Initialize has to come first, because it hands the rows
 * their days and stores the screen that later hears of picks. A pick ends in DaySelected, which
 * swaps the picked cell and reports its date upward.
 */
#include "meta/daily_challenge/calendar_view.h"

#include <algorithm>

#include "kit/ui/base_ui_view_controller.h"

namespace Pellun::Casual::CalendarSystem {

void CalendarView::Initialize(const CalendarViewData& data, ICalendarView* handler) {
    _viewData = data;
    _calendarViewHandler = handler;
    _currentSelectedDay = {};
    for (size_t j = 0; j < _weeks.size(); ++j) {
        Week* week = _weeks[j].Get();
        if (!week) continue;
        if (j < data.WeeksData.size())
            week->InitializeWeek(this, data.WeeksData[j].DaysData, data.WeeksData[j].State);
        else
            week->DeactivateWeek();
    }
    UpdateHeaderText();
}

void CalendarView::UpdateHeaderText() {
    if (_headerText) _headerText->SetText(_viewData.HeaderText);
}

void CalendarView::SelectedDefaultDate(const CalendarSelectionData& selection) {
    // Weeks count from 1, so week 3 is row index 2; a week of 0 gives -1 and picks nothing.
    const int row = selection.Week - 1;
    if (row < 0 || row >= static_cast<int>(_weeks.size()) || !_weeks[static_cast<size_t>(row)]) return;
    // The flag covers just this call, so the row has to reach DaySelected before it returns for
    // the click to stay silent.
    _selectingByDefault = true;
    _weeks[static_cast<size_t>(row)]->SelectDefaultDate(selection.Date);
    _selectingByDefault = false;
}

void CalendarView::DaySelected(Day& day) {
    // The screen picks its day on every show; only the player's tap clicks.
    if (!_selectingByDefault) PellunKit::UIView::detail::PlayButtonImpact();
    Day* current = _currentSelectedDay.Get();
    // The comparison is by date, so tapping the picked day again clicks but does not report to the
    // screen a second time.
    if (current && current->AssignedDate() == day.AssignedDate()) return;
    if (current) current->DeselectDay();
    _currentSelectedDay = eng::Handle<Day>(&day);
    if (_calendarViewHandler) _calendarViewHandler->CalendarDaySelected(day.AssignedDate());
}

void CalendarView::SelectedDayCompleted() {
    if (Day* day = _currentSelectedDay.Get()) day->DayComplete();
    _currentSelectedDay = {};
}

void CalendarView::CompleteWonDays(const CalendarViewData& data) {
    std::vector<int> won;
    for (const WeekData& week : data.WeeksData)
        for (const DayData& day : week.DaysData)
            if (day.State == DayState::Completed) won.push_back(day.Date);
    const auto isWon = [&won](int date) { return std::find(won.begin(), won.end(), date) != won.end(); };
    // The picked cell goes through SelectedDayCompleted because the loop below completes cells
    // without clearing the handle to the picked one.
    if (Day* selected = _currentSelectedDay.Get(); selected && isWon(selected->AssignedDate())) SelectedDayCompleted();
    for (const auto& week : _weeks) {
        if (!week) continue;
        for (const auto& day : week->_days)
            if (day && day->AssignedDate() != 0 && day->State() != DayState::Completed && isWon(day->AssignedDate()))
                day->DayComplete();
    }
}

}  // namespace Pellun::Casual::CalendarSystem
