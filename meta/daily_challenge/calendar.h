#pragma once
// The month calendar of the daily puzzle: the current month's grid of week rows starting on Sunday, each day with
// the state a player sees (later days locked, earlier days open or completed), and the date questions the daily
// puzzle asks. Dates come from the device's local clock. The grid is built when asked and keeps the month and
// year it was built for; today's date and month are read afresh on every question.
#include <string>
#include <vector>

#include "kit/game/meta_records.h"

namespace Pellun::Casual::CalendarSystem {

class Calendar {
  public:
    // The grid always has this many week rows; the rows a month does not need are deactivated.
    static constexpr int kWeekRows = 6;
    static constexpr int kDaysInWeek = 7;

    // Today's day of the month, 1 to 31.
    int GetCurrentDate() const;
    // Today's month, 1 to 12.
    int GetCurrentMonth() const;
    bool IsCurrentMonth(int month) const { return month == GetCurrentMonth(); }
    // Today's month name in upper case, in English whatever the device's language: "JANUARY".
    std::string GetFullMonth() const;
    // The month name and the year: "JANUARY 2024".
    std::string GetMonthAndYear() const;
    // The days of the built month.
    int GetTotalNumberOfDays() const;
    // The weekday of the built month's first day, Sunday = 0 to Saturday = 6.
    int GetMonthStartDay() const;
    // The week rows a month needs, from the weekday of its first day (Sunday = 0) and its length.
    static int GetTotalWeeksInMonth(int startingDay, int totalDays);
    // The 1-based week row of a day of the built month.
    int GetWeekNumberOfMonth(int date) const;
    // Builds the grid of the current month, `completedDays` marking the days won.
    void CreateCalendarData(const std::vector<int>& completedDays);
    const CalendarViewData& GetCalendarViewData() const { return _calendarViewData; }

    // The upper-case English name of a month, 1 to 12.
    static std::string MonthName(int month);

  private:
    WeekData BuildWeek(int week, int firstColumn, int& date, int totalDays,
                       const std::vector<int>& completedDays) const;

    CalendarViewData _calendarViewData;
    int _currentMonth = 1;
    int _currentYear = 1;
};

}  // namespace Pellun::Casual::CalendarSystem
