#pragma once
// One cell of the calendar: a day of the month with three looks, open (selectable), picked (selected) and won
// (completed). Today and earlier unsolved days can be picked by a tap; later days, shown faint, and solved days
// cannot. Cells that are no day of the month are hidden.
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/game/meta_records.h"
#include "meta/daily_challenge/calendar_interfaces.h"

namespace Pellun::Casual::CalendarSystem {

class Day : public eng::Component {
  public:
    eng::Handle<eng::Node> _dayObj;
    eng::Handle<eng::Node> _selectableGroup;
    eng::Handle<eng::Node> _selectedGroup;
    eng::Handle<eng::Node> _completedGroup;
    eng::Handle<eng::Text> _dateText;
    eng::Handle<eng::Button> _dayButton;
    ENG_FIELDS(_dayObj, _selectableGroup, _selectedGroup, _completedGroup, _dateText, _dayButton)

    // Takes the cell's day and its state; a disabled cell hides and keeps no date.
    void InitializeDay(const DayData& data, IDay* handler);
    // Picked: reports to the grid.
    void SelectDay();
    void DeselectDay();
    // Won: the completed look, for good.
    void DayComplete();
    void MarkCompleted();
    // A tap picks an open cell.
    void OnDayTapped();

    // The day of the month the cell shows, 0 for a hidden cell.
    int AssignedDate() const { return _dayData.Date; }
    DayState State() const { return _dayData.State; }

  private:
    void ApplyState();
    void SetGroups(bool selectable, bool selected, bool completed);
    void SetDateColor(const eng::Color& color);

    IDay* _dayHandler = nullptr;
    DayData _dayData;
    bool _buttonAttached = false;
};

}  // namespace Pellun::Casual::CalendarSystem
