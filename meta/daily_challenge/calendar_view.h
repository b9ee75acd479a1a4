#pragma once
// The month grid of the calendar screen: six week rows under the month's header. It remembers the cell picked
// last, which stays picked between shows, so that the day just won can turn into a won cell without drawing the
// grid again.
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "kit/game/meta_records.h"
#include "meta/daily_challenge/calendar_interfaces.h"
#include "meta/daily_challenge/week.h"

namespace Pellun::Casual::CalendarSystem {

class CalendarView : public eng::Component, public IDay {
  public:
    std::vector<eng::Handle<Week>> _weeks;  // six rows, top first
    eng::Handle<eng::Text> _headerText;
    ENG_FIELDS(_weeks, _headerText)

    // Draws the grid and its header; nothing is picked afterwards.
    void Initialize(const CalendarViewData& data, ICalendarView* handler);
    // Picks the day of the selection in its week row, without the tap's click.
    void SelectedDefaultDate(const CalendarSelectionData& selection);
    // The picked cell is won; nothing is picked afterwards.
    void SelectedDayCompleted();
    // Every cell whose day `data` holds won turns into a won cell; the picked cell among them is forgotten.
    void CompleteWonDays(const CalendarViewData& data);
    void UpdateHeaderText();
    void DaySelected(Day& day) override;

  private:
    eng::Handle<Day> _currentSelectedDay;
    CalendarViewData _viewData;
    ICalendarView* _calendarViewHandler = nullptr;
    bool _selectingByDefault = false;
};

}  // namespace Pellun::Casual::CalendarSystem
