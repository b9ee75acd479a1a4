#pragma once
// One week row of the calendar, seven cells from Sunday; a row the month does not need is hidden.
#include <vector>

#include "engine/scene/component.h"
#include "meta/daily_challenge/day.h"

namespace Pellun::Casual::CalendarSystem {

class Week : public eng::Component {
  public:
    eng::Handle<eng::Node> _weekObj;
    std::vector<eng::Handle<Day>> _days;  // Sunday first
    ENG_FIELDS(_weekObj, _days)

    // Fills the cells from the row's days and shows the row; a deactivated row is hidden.
    void InitializeWeek(IDay* handler, const std::vector<DayData>& days, WeekState state);
    // Picks the first cell of this row that shows `date`.
    void SelectDefaultDate(int date);
    void ActivateWeek();
    void DeactivateWeek();
};

}  // namespace Pellun::Casual::CalendarSystem
