/*
 * Hands one row's day records to its cells by position, shows or hides the row, and forwards a
 * default date to the matching cell.
 */
#include "meta/daily_challenge/week.h"

namespace Pellun::Casual::CalendarSystem {

void Week::InitializeWeek(IDay* handler, const std::vector<DayData>& days, WeekState state) {
    if (state == WeekState::Deactive) {
        DeactivateWeek();
        return;
    }
    // The shorter list sets the count: with 7 cells and 5 records, the last two cells keep their
    // earlier state.
    for (size_t i = 0; i < _days.size() && i < days.size(); ++i)
        if (Day* day = _days[i].Get()) day->InitializeDay(days[i], handler);
    ActivateWeek();
}

void Week::SelectDefaultDate(int date) {
    for (const auto& day : _days)
        if (day && day->AssignedDate() == date) {
            day->SelectDay();
            return;
        }
}

void Week::ActivateWeek() {
    if (_weekObj) _weekObj->SetActive(true);
}

void Week::DeactivateWeek() {
    if (_weekObj) _weekObj->SetActive(false);
}

}  // namespace Pellun::Casual::CalendarSystem
