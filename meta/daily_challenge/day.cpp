/*
 * Shows one cell of a calendar grid and passes its selection to a handler. InitializeDay stores
 * the day and handler, then ApplyState picks the look for its state; a tap later goes through the
 * same SelectDay. Cells can be initialized again for another day.
 */
#include "meta/daily_challenge/day.h"

#include "kit/config/configs.h"

namespace Pellun::Casual::CalendarSystem {

namespace {
// Dereferenced without a test, so ViewConfigs must be set before a cell takes a colour from it.
const ViewConfig& Config() { return *PellunKit::Configurations::Configs::ViewConfigs; }
}  // namespace

void Day::InitializeDay(const DayData& data, IDay* handler) {
    if (data.State == DayState::Disabled) {
        if (_dayObj) _dayObj->SetActive(false);
        // Clearing the old day and handler keeps a reused cell from reporting a selection that no
        // longer belongs to it.
        _dayData = DayData{};
        _dayHandler = nullptr;
        return;
    }
    _dayHandler = handler;
    _dayData = data;
    // Attached once per cell; otherwise each new initialization would add another selection to a
    // single tap.
    if (!_buttonAttached && _dayButton) {
        _buttonAttached = true;
        _dayButton->onClick.AddListener([this] { OnDayTapped(); });
    }
    if (_dayObj) _dayObj->SetActive(true);
    // Comes after the data and handler are stored, because a Selected day calls the handler at
    // once.
    ApplyState();
    if (_dateText) _dateText->SetText(std::to_string(data.Date));
}

void Day::ApplyState() {
    switch (_dayData.State) {
        case DayState::Inactive:
            // A later day keeps the open look, only fainter.
            SetGroups(true, false, false);
            SetDateColor(Config().CalendarInactiveDateColor);
            break;
        case DayState::Selected:
            SelectDay();
            break;
        case DayState::Completed:
            MarkCompleted();
            break;
        default:
            DeselectDay();
            break;
    }
}

void Day::SetGroups(bool selectable, bool selected, bool completed) {
    if (_selectableGroup) _selectableGroup->SetActive(selectable);
    if (_selectedGroup) _selectedGroup->SetActive(selected);
    if (_completedGroup) _completedGroup->SetActive(completed);
}

void Day::SetDateColor(const eng::Color& color) {
    if (_dateText) _dateText->SetColor(color);
}

void Day::SelectDay() {
    SetGroups(true, true, false);
    if (_dayHandler) _dayHandler->DaySelected(*this);
    // Set after the handler returns, so it wins over any colour the handler gave this cell.
    // _dayData.State is not changed by selecting.
    SetDateColor(Config().CalendarSelectedDateColor);
}

void Day::DeselectDay() {
    SetGroups(true, false, false);
    SetDateColor(Config().CalendarActiveDateColor);
}

void Day::MarkCompleted() {
    SetGroups(false, false, true);
    // White on the won cell's green, whatever look the cell had before.
    SetDateColor(eng::Color::White());
}

void Day::DayComplete() {
    // Storing the state as well as the look makes OnDayTapped ignore the cell from now on.
    _dayData.State = DayState::Completed;
    MarkCompleted();
}

void Day::OnDayTapped() {
    if (_dayData.State == DayState::Inactive || _dayData.State == DayState::Completed || _dayData.Date == 0) return;
    SelectDay();
}

}  // namespace Pellun::Casual::CalendarSystem
