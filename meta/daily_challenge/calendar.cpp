/*
 * Builds the current month's grid of week rows, giving each day cell a state. CreateCalendarData
 * stores the year and month first, since the day count and the starting column are worked out from
 * those fields. It then fills the rows in order, with one running date handed from each BuildWeek
 * call to the next. The header text is read from the clock instead of the stored fields.
 */
#include "meta/daily_challenge/calendar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/time/date.h"

namespace Pellun::Casual::CalendarSystem {

std::string Calendar::MonthName(int month) {
    static const std::array<const char*, 12> kNames = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                       "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                       "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
    // A month outside 1 to 12 takes the nearest name, so 0 gives JANUARY and 13 gives DECEMBER.
    return kNames[static_cast<size_t>(std::clamp(month, 1, 12) - 1)];
}

int Calendar::GetCurrentDate() const { return eng::Clock::Now().Day(); }

int Calendar::GetCurrentMonth() const { return eng::Clock::Now().Month(); }

std::string Calendar::GetFullMonth() const { return MonthName(GetCurrentMonth()); }

std::string Calendar::GetMonthAndYear() const {
    return GetFullMonth() + " " + std::to_string(eng::Clock::Now().Year());
}

int Calendar::GetTotalNumberOfDays() const { return eng::DateTime::DaysInMonth(_currentYear, _currentMonth); }

int Calendar::GetMonthStartDay() const { return eng::DateTime::FromParts(_currentYear, _currentMonth, 1).DayOfWeek(); }

// Counts the rows needed for the blank cells before the 1st plus the days, with startingDay as a
// column from 0 to 6. For example, 31 days from column 5 fill 36 cells and need 6 rows, while 30
// days from column 5 fill exactly 35 and need 5.
int Calendar::GetTotalWeeksInMonth(int startingDay, int totalDays) {
    if (totalDays == 28 && startingDay == 0) return 4;
    if ((totalDays == 31 && startingDay > 4) || (totalDays == 30 && startingDay == 6)) return 6;
    return 5;
}

// The result counts from 1, like the week number given to BuildWeek. If the month starts in column
// 3, the 4th gives 7 / 7 = 1 and the 5th gives 8 / 7, rounded up to 2. The float cast keeps the
// fraction that the rounding needs.
int Calendar::GetWeekNumberOfMonth(int date) const {
    return static_cast<int>(std::ceil(static_cast<float>(date + GetMonthStartDay()) / kDaysInWeek));
}

void Calendar::CreateCalendarData(const std::vector<int>& completedDays) {
    const eng::DateTime now = eng::Clock::Now();
    _currentYear = now.Year();
    _currentMonth = now.Month();
    const int totalDays = GetTotalNumberOfDays();
    const int startDay = GetMonthStartDay();
    const int rows = GetTotalWeeksInMonth(startDay, totalDays);
    _calendarViewData.WeeksData.assign(kWeekRows, WeekData{});
    int date = 1;
    for (int i = 0; i < kWeekRows; ++i) {
        WeekData& week = _calendarViewData.WeeksData[static_cast<size_t>(i)];
        if (i < rows) {
            // Only the first row is offset; later rows start at column 0 with the date the
            // previous row left behind.
            week = BuildWeek(i + 1, i == 0 ? startDay : 0, date, totalDays, completedDays);
        } else {
            week.DaysData.clear();
            week.State = WeekState::Deactive;
        }
    }
    _calendarViewData.HeaderText = GetMonthAndYear();
}

// Advances date past the row it builds. A month starting in column 2 puts the 1st to the 5th in
// its first row and returns with date at 6.
WeekData Calendar::BuildWeek(int week, int firstColumn, int& date, int totalDays,
                             const std::vector<int>& completedDays) const {
    WeekData data;
    data.State = WeekState::Active;
    // Read per row, as the grid is built: only a build that spans midnight could see two values.
    const int today = GetCurrentDate();
    for (int c = 0; c < kDaysInWeek; ++c) {
        // The order of the tests matters: a cell outside the month is disabled whatever its date,
        // and a future day stays inactive even if listed as completed. Today itself is not in the
        // future, so it can be Completed or Default.
        DayState state;
        if (c < firstColumn || date > totalDays)
            state = DayState::Disabled;
        else if (date > today)
            state = DayState::Inactive;
        else if (std::find(completedDays.begin(), completedDays.end(), date) != completedDays.end())
            state = DayState::Completed;
        else
            state = DayState::Default;
        data.DaysData.emplace_back(date, state, week);
        // The cells before the 1st all carry the date 1; from the first column on each takes the next date, so the
        // cells after the last day carry the dates past it. Both kinds are disabled.
        if (c == firstColumn) {
            ++date;
            firstColumn = c + 1;
        }
    }
    return data;
}

}  // namespace Pellun::Casual::CalendarSystem
