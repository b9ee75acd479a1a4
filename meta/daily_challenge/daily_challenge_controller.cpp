/*
 * Keeps the month's daily puzzle records and answers the event hub's questions about them. Most
 * entry points that depend on the date call SyncToToday first, which reloads the won days, the
 * grid and the screen model through LoadMonth once the local date differs from the built one. A
 * start ends in StartCurrentChallenge, which finds the day's row, notes the day in progress and
 * hands a copy to the game flow; ChallengeCompleted or ChallengeFailed then closes it. Wins are
 * held both in _completedChallenges and in the stored state, and a new win has to reach both. A
 * win also leaves a stored flag, which LoadDailyChallengesView turns into a delayed milestone
 * test.
 */
#include "meta/daily_challenge/daily_challenge_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/ui/views.h"

namespace Pellun::Casual::DailyChallenge {

using PellunKit::Configurations::Configs;
using PellunKit::Events::AdEventData;
using PellunKit::Events::Bind;
using PellunKit::UIView::Views;

DailyChallengeController::DailyChallengeController(IDailyChallenge& handler) : _dailyChallengeHandler(&handler) {
    // The month is loaded before the events are bound, so no hub question can meet a grid that is
    // not built yet.
    LoadMonth();
    RegisterEvents();
}

DailyChallengeController::~DailyChallengeController() { UnregisterEvents(); }

void DailyChallengeController::RegisterEvents() {
    EventManager::OnAddDailyChallengeData += Bind(this, &DailyChallengeController::AddDailyChallengeData);
    EventManager::OnLoadDailyChallengesView += Bind(this, &DailyChallengeController::LoadDailyChallengesView);
    EventManager::OnGetDailyChallengeProgressData +=
        Bind(this, &DailyChallengeController::GetDailyChallengeProgressData);
    EventManager::OnGetDailyChallengeWins += Bind(this, &DailyChallengeController::GetDailyChallengeWins);
    EventManager::OnGetDailyChallengeId += Bind(this, &DailyChallengeController::GetDailyChallengeId);
    EventManager::IsDailyChallengeUnlocked += Bind(this, &DailyChallengeController::IsDailyChallengeUnlocked);
    EventManager::IsTodaysChallengeCompleted += Bind(this, &DailyChallengeController::IsTodaysChallengeCompleted);
    EventManager::OnGetTodaysChallengeIndex += Bind(this, &DailyChallengeController::GetTodaysChallengeIndex);
    EventManager::OnGetCurrentChallengeIndex += Bind(this, &DailyChallengeController::GetCurrentChallengeIndex);
    EventManager::OnStartTodaysChallenge += Bind(this, &DailyChallengeController::StartTodaysChallenge);
    EventManager::OnShowDailyChallengeRewardView += Bind(this, &DailyChallengeController::ShowDailyChallengeRewardView);
}

void DailyChallengeController::UnregisterEvents() {
    // Each removal mirrors an addition in RegisterEvents; a binding left behind would call into a
    // destroyed controller.
    EventManager::OnAddDailyChallengeData -= Bind(this, &DailyChallengeController::AddDailyChallengeData);
    EventManager::OnLoadDailyChallengesView -= Bind(this, &DailyChallengeController::LoadDailyChallengesView);
    EventManager::OnGetDailyChallengeProgressData -=
        Bind(this, &DailyChallengeController::GetDailyChallengeProgressData);
    EventManager::OnGetDailyChallengeWins -= Bind(this, &DailyChallengeController::GetDailyChallengeWins);
    EventManager::OnGetDailyChallengeId -= Bind(this, &DailyChallengeController::GetDailyChallengeId);
    EventManager::IsDailyChallengeUnlocked -= Bind(this, &DailyChallengeController::IsDailyChallengeUnlocked);
    EventManager::IsTodaysChallengeCompleted -= Bind(this, &DailyChallengeController::IsTodaysChallengeCompleted);
    EventManager::OnGetTodaysChallengeIndex -= Bind(this, &DailyChallengeController::GetTodaysChallengeIndex);
    EventManager::OnGetCurrentChallengeIndex -= Bind(this, &DailyChallengeController::GetCurrentChallengeIndex);
    EventManager::OnStartTodaysChallenge -= Bind(this, &DailyChallengeController::StartTodaysChallenge);
    EventManager::OnShowDailyChallengeRewardView -= Bind(this, &DailyChallengeController::ShowDailyChallengeRewardView);
}

void DailyChallengeController::LoadMonth() {
    const eng::DateTime now = eng::Clock::Now();
    // Only the month number is kept, so records kept through a gap of whole years stay.
    if (_challengeMonthState.GetState(0) != now.Month()) {
        _challengeMonthState.SetState(now.Month());
        _dailyChallengeState.ClearMonth();
        _challengeInProgressState.RemoveState();
        _challengeInProgressState.SetState(0);
    }
    // Read after the month check, so that a new month starts from the cleared list and not from
    // last month's wins.
    _completedChallenges = _dailyChallengeState.GetCompletedChallenges();
    _calendar.CreateCalendarData(_completedChallenges);
    _builtYear = now.Year();
    _builtMonth = now.Month();
    _builtDay = now.Day();
    // A new day has its own row and its own selection; the model starts afresh, as at start-up.
    _todaysChallengeIndex = 0;
    _dailyChallengeViewData = DailyChallengeViewData{};
    _dailyChallengeViewData.DailyChallengeViewHandler = this;
    _dailyChallengeViewData.CalendarViewData = _calendar.GetCalendarViewData();
}

bool DailyChallengeController::IsBuiltDate(const eng::DateTime& now) const {
    return now.Year() == _builtYear && now.Month() == _builtMonth && now.Day() == _builtDay;
}

bool DailyChallengeController::SyncToToday() {
    // The full date is compared, so a change of day alone reloads everything too; stored records
    // are cleared in LoadMonth only when the month number differs.
    if (IsBuiltDate(eng::Clock::Now())) return false;
    LoadMonth();
    return true;
}

bool DailyChallengeController::IsCompleted(int day) const {
    return std::find(_completedChallenges.begin(), _completedChallenges.end(), day) != _completedChallenges.end();
}

bool DailyChallengeController::IsDailyChallengeUnlocked() {
    // One is added to the current level before the comparison: with an unlock level of 10, a
    // current level of 9 gives 10 >= 10 and unlocks. Without configs the threshold is 0.
    const int unlock = Configs::GameConfigs ? Configs::GameConfigs->DailyChallengeUnlockLevel : 0;
    return EventManager::DoFireGetCurrentLevelEvent() + 1 >= unlock;
}

bool DailyChallengeController::IsTodaysChallengeCompleted() {
    SyncToToday();
    return IsCompleted(_calendar.GetCurrentDate());
}

int DailyChallengeController::GetDailyChallengeWins() {
    SyncToToday();
    return static_cast<int>(_completedChallenges.size());
}

void DailyChallengeController::AddDailyChallengeData(DailyChallengeDataModel model) {
    // A row's id is its position in this list plus one, so rows have to arrive in the same order
    // on every run for a stored assignment to mean the same puzzle.
    if (model.Data) _dailyChallenges.push_back(std::move(model.Data));
}

int DailyChallengeController::GetChallengeForSelectedDate(int day) {
    const int rows = static_cast<int>(_dailyChallenges.size());
    // Leaving here also keeps the modulo below from dividing by zero.
    if (rows == 0) return 0;
    const int assigned = _dailyChallengeState.GetAssignedChallenge(day);
    // A row kept from a data file with more rows is given up for the next one.
    if (assigned >= 1 && assigned <= rows) return assigned;
    // Takes the row after the last one handed out: with 30 rows, a last id of 12 gives 13, and 30
    // gives 30 % 30 + 1 = 1. A negative last id counts as 0 and gives row 1.
    const int last = std::max(0, _dailyChallengeState.GetLastAssignedChallengeId());
    const int id = last % rows + 1;
    // Once stored, the row is returned by the check above, so asking again for the same day does
    // not use up another row.
    _dailyChallengeState.AssignChallenge(id, day);
    return id;
}

int DailyChallengeController::GetTodaysChallengeIndex() {
    SyncToToday();
    // 0 means that today's row has not been asked for since the last LoadMonth. While the puzzle
    // is locked no row is assigned and 0 is returned, so a later call tries again.
    if (_todaysChallengeIndex == 0 && IsDailyChallengeUnlocked())
        _todaysChallengeIndex = GetChallengeForSelectedDate(_calendar.GetCurrentDate());
    return _todaysChallengeIndex;
}

void DailyChallengeController::StartChallenge(int date) {
    SyncToToday();
    const int today = _calendar.GetCurrentDate();
    // A day picked on a grid of a date gone by may be one this month has not reached.
    if (date < 1 || date > today) {
        eng::log::Warning("day {} of the month is not playable on day {}", date, today);
        return;
    }
    _currentChallenge = date;
    if (date == today) {
        StartCurrentChallenge();
        return;
    }
    // The video's answer can come after the controller is gone; the weak pointer then fails to
    // lock and the callback does nothing.
    std::weak_ptr<DailyChallengeController*> alive = _alive;
    EventManager::DoFireShowAdEvent(AdEventData(
        Ads::AdType::RewardedVideo, kPlacement,
        [alive, date](bool watched) {
            auto self = alive.lock();
            // A video not watched to its reward starts nothing. The day is set again below because
            // another start may have changed _currentChallenge while the video ran.
            if (!self || !watched) return;
            (*self)->_currentChallenge = date;
            (*self)->StartCurrentChallenge();
        },
        Ads::InterstitialType::Menu, true, false, false));
}

void DailyChallengeController::StartTodaysChallenge() {
    SyncToToday();
    _currentChallenge = _calendar.GetCurrentDate();
    StartCurrentChallenge();
}

void DailyChallengeController::StartCurrentChallenge() {
    const int id = GetChallengeForSelectedDate(_currentChallenge);
    if (id < 1) {
        eng::log::Error("no daily puzzle rows to play");
        return;
    }
    // Ids count from 1 and the table from 0, so row 13 is element 12. The cast gives null for a
    // level record of another type, which is logged and not started.
    auto* row = dynamic_cast<DailyChallengeData*>(_dailyChallenges[static_cast<size_t>(id - 1)].get());
    if (!row) {
        eng::log::Error("daily puzzle row {} is not a daily puzzle", id);
        return;
    }
    _currentChallengeIndex = id;
    // The game flow gets its own copy, so the new-challenge mark set below does not stick to the
    // table's row.
    auto copy = std::make_shared<DailyChallengeData>(*row);
    // Read before the next line overwrites it; otherwise every day would look like the one already
    // in progress.
    const int previous = _challengeInProgressState.GetState(0);
    _challengeInProgressState.SetState(_currentChallenge);
    // The day in progress again keeps the level saved for it; any other day starts fresh.
    copy->SetIsNewChallenge(_currentChallenge != previous);
    // ChallengeCompleted compares these with the month built at the time of the win.
    _startedYear = _builtYear;
    _startedMonth = _builtMonth;
    _dailyChallengeHandler->StartDailyChallenge(std::move(copy));
}

void DailyChallengeController::ChallengeCompleted() {
    // The month check first: a win is filed under the month it is won in.
    SyncToToday();
    // Cleared ahead of the month test, so that a win that is not counted ends the day in progress
    // as well.
    _challengeInProgressState.SetState(0);
    // Only year and month are compared: a puzzle started on the 14th and won on the 15th still
    // counts for the 14th, while one started on 31 January and won on 1 February does not count.
    if (_startedYear != _builtYear || _startedMonth != _builtMonth) {
        // Started before the month ended: its day belongs to a month whose records are gone.
        eng::log::Warning("a daily puzzle of an earlier month was won; it is not counted");
        return;
    }
    // A day won again is not added twice, since the list's size is the win count behind the
    // progress bar and the milestones.
    if (!IsCompleted(_currentChallenge)) {
        _completedChallenges.push_back(_currentChallenge);
        _dailyChallengeState.AddCompletedChallenge(_currentChallenge);
    }
    MarkCompletedInGrid(_currentChallenge);
    _challengeCompletedState.SetState(true);
}

// Playable days start at 1, so with 0 stored the next start of the same day counts as new.
void DailyChallengeController::ChallengeFailed() { _challengeInProgressState.SetState(0); }

// Changes the screen model's copy of the grid; the one inside _calendar keeps its states until
// LoadMonth builds it again.
void DailyChallengeController::MarkCompletedInGrid(int day) {
    // The grid a calendar draws afresh (after the date moved on) shows the win too.
    for (WeekData& week : _dailyChallengeViewData.CalendarViewData.WeeksData)
        for (DayData& cell : week.DaysData)
            if (cell.Date == day && cell.State != DayState::Disabled) cell.State = DayState::Completed;
}

// Does not check the date itself, so callers run SyncToToday first. The cast avoids integer
// division: 6 wins in a month of 30 days give 0.2, where integers would give 0.
DailyChallengeProgressViewData DailyChallengeController::Progress() const {
    DailyChallengeProgressViewData progress;
    progress.DaysCount = _calendar.GetTotalNumberOfDays();
    progress.WinCount = static_cast<int>(_completedChallenges.size());
    progress.Progress = progress.DaysCount > 0 ? static_cast<float>(progress.WinCount) / progress.DaysCount : 0;
    return progress;
}

DailyChallengeProgressViewData DailyChallengeController::GetDailyChallengeProgressData() {
    SyncToToday();
    _dailyChallengeProgress = Progress();
    return _dailyChallengeProgress;
}

DailyChallengeViewData DailyChallengeController::LoadDailyChallengesView() {
    SyncToToday();
    DailyChallengeViewData& model = _dailyChallengeViewData;
    const int today = _calendar.GetCurrentDate();
    const int inProgress = _challengeInProgressState.GetState(0);
    model.TodayChallengeCompleted = IsCompleted(today);
    model.LastChallengeInProgressId = inProgress;
    // Today is chosen while unsolved, then the unsolved day in progress, then the latest unsolved
    // earlier day. On the 10th, with days 9 and 10 won and none in progress, the loop stops at 8.
    int selected = 0;
    if (!IsCompleted(today))
        selected = today;
    else if (inProgress >= 1 && inProgress <= today && !IsCompleted(inProgress))
        selected = inProgress;
    else
        for (int day = today - 1; day >= 1 && selected == 0; --day)
            if (!IsCompleted(day)) selected = day;
    // 0 is left when today and all earlier days are won. The flag is reset only with the whole
    // model in LoadMonth, which is enough because another day becomes playable only when the date
    // changes.
    if (selected == 0)
        model.AllChallengesCompleted = true;
    else
        model.CalendarSelectionData = CalendarSelectionData(selected, _calendar.GetWeekNumberOfMonth(selected));
    // Copied into the model before the stored flag is cleared below, so the screen still learns of
    // the win.
    model.LastChallengeCompleted = _challengeCompletedState.GetState(false);
    if (model.LastChallengeCompleted) {
        std::weak_ptr<DailyChallengeController*> alive = _alive;
        // The delayed call goes through the hub to ShowDailyChallengeRewardView. Clearing the flag
        // right after scheduling keeps a second load from scheduling the test again for the same
        // win.
        eng::tween::DelayedCall(
            kRewardViewDelay,
            [alive] {
                if (alive.lock()) EventManager::DoFireShowDailyChallengeRewardViewEvent();
            },
            true);
        _challengeCompletedState.SetState(false);
    }
    model.Month = _calendar.GetFullMonth();
    model.CurrentDate = today;
    _dailyChallengeProgress = Progress();
    model.ProgressViewData = _dailyChallengeProgress;
    return model;
}

void DailyChallengeController::ShowDailyChallengeRewardView() {
    const int wins = static_cast<int>(_completedChallenges.size());
    // The conditional yields a temporary vector, and binding it to a const reference keeps it
    // alive to the end of the method. Without configs the list is empty and just the full month
    // counts.
    const auto& milestones =
        Configs::GameConfigs ? Configs::GameConfigs->DailyChallengeRewardLevel : std::vector<int>{};
    // The number of wins is tested, not the day: with a milestone of 7, the seventh win matches
    // whichever day it was for. Winning every day of the month counts even when the list does not
    // hold that number.
    const bool milestone = std::find(milestones.begin(), milestones.end(), wins) != milestones.end() ||
                           wins == _calendar.GetTotalNumberOfDays();
    if (milestone) EventManager::DoFireShowViewEvent(UIViewDataModel(Views::DailyChallengeRewardView));
}

}  // namespace Pellun::Casual::DailyChallenge
