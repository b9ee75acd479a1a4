#pragma once
// The two ways a calendar talks upward: a cell to its grid, and the grid to the screen that holds it.
namespace Pellun::Casual::CalendarSystem {

class Day;

// The screen that holds a calendar.
class ICalendarView {
  public:
    virtual ~ICalendarView() = default;
    // Day `date` of the month was selected.
    virtual void CalendarDaySelected(int date) = 0;
};

// The grid that holds a cell.
class IDay {
  public:
    virtual ~IDay() = default;
    // The cell was selected, by a tap or as the default.
    virtual void DaySelected(Day& day) = 0;
};

}  // namespace Pellun::Casual::CalendarSystem
