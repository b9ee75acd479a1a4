#include "meta/daily_challenge/calendar_view.h"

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
    const int row = selection.Week - 1;
    if (row < 0 || row >= static_cast<int>(_weeks.size()) || !_weeks[static_cast<size_t>(row)]) return;
    _selectingByDefault = true;
    _weeks[static_cast<size_t>(row)]->SelectDefaultDate(selection.Date);
    _selectingByDefault = false;
}

void CalendarView::DaySelected(Day& day) {
    // The screen picks its day on every show; only the player's tap clicks.
    if (!_selectingByDefault) PellunKit::UIView::detail::PlayButtonImpact();
    Day* current = _currentSelectedDay.Get();
    if (current && current->AssignedDate() == day.AssignedDate()) return;
    if (current) current->DeselectDay();
    _currentSelectedDay = eng::Handle<Day>(&day);
    if (_calendarViewHandler) _calendarViewHandler->CalendarDaySelected(day.AssignedDate());
}

void CalendarView::SelectedDayCompleted() {
    if (Day* day = _currentSelectedDay.Get()) day->DayComplete();
    _currentSelectedDay = {};
}

}  // namespace Pellun::Casual::CalendarSystem
