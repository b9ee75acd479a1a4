#pragma once
// The daily puzzle: one special level for every day of the current month. The rows of the data file's daily table
// are handed to days the first time a day is asked for, in file order and round again after the last; the cycle
// goes on across months. Today's puzzle is free, an earlier unsolved day of the month costs a rewarded video, later
// days cannot be played. Wins are counted per month and their count reaches gift milestones; a new month clears the
// month's records.
//
// The month and the grid are taken from the local date whenever it has moved on since they were last taken, so a
// run that goes on past midnight files its wins under the day and month they were won in. Built once by the
// composition root before the data file is read; the screens reach it through the hub, the game flow calls it
// when a daily level ends.
#include <memory>
#include <vector>

#include "engine/time/date.h"
#include "kit/data/database_states.h"
#include "kit/data/meta_level_records.h"
#include "kit/game/meta_records.h"
#include "meta/daily_challenge/calendar.h"
#include "meta/daily_challenge/daily_challenge_reward_controller.h"
#include "meta/daily_challenge/daily_challenge_state.h"
#include "meta/daily_challenge/i_daily_challenge.h"

namespace Pellun::Casual::DailyChallenge {

class DailyChallengeController : public IDailyChallengeView {
  public:
    static constexpr const char* kMonthKey = "ChallengeMonth";
    static constexpr const char* kInProgressKey = "ChallengeInProgress";
    // Set from a win until the calendar has shown it, so that a milestone reached just before the game closed
    // still opens its reward.
    static constexpr const char* kUnseenWinKey = "LastChallengeCompleted";
    static constexpr const char* kPlacement = "daily_challenge";
    // Seconds of real time between the calendar showing a win and the milestone test.
    static constexpr float kRewardViewDelay = 0.25f;

    // Takes the month (clearing an old month's records), builds the grid and subscribes the hub fields.
    explicit DailyChallengeController(IDailyChallenge& handler);
    ~DailyChallengeController() override;
    DailyChallengeController(const DailyChallengeController&) = delete;
    DailyChallengeController& operator=(const DailyChallengeController&) = delete;

    // A daily level was won: the day it was started for is won.
    void ChallengeCompleted();
    // A daily level was lost: no day is in progress any more.
    void ChallengeFailed();
    // The calendar's play button: today at once, an earlier day after a rewarded video.
    void StartChallenge(int date) override;

    // The hub's answers.
    void AddDailyChallengeData(DailyChallengeDataModel model);
    DailyChallengeViewData LoadDailyChallengesView();
    DailyChallengeProgressViewData GetDailyChallengeProgressData();
    int GetDailyChallengeWins();
    int GetDailyChallengeId() { return _currentChallenge; }
    bool IsDailyChallengeUnlocked();
    bool IsTodaysChallengeCompleted();
    int GetTodaysChallengeIndex();
    int GetCurrentChallengeIndex() { return _currentChallengeIndex; }
    void StartTodaysChallenge();
    // Opens the reward popup when the month's win count is a milestone.
    void ShowDailyChallengeRewardView();

    // The row of a day, assigning the next row when it has none (or one the table no longer has); 0 while the
    // table is empty.
    int GetChallengeForSelectedDate(int day);
    const std::vector<int>& CompletedChallenges() const { return _completedChallenges; }
    const CalendarSystem::Calendar& GetCalendar() const { return _calendar; }

  private:
    void RegisterEvents();
    void UnregisterEvents();
    // What start-up does: the month check, the days won, the grid and the screen model.
    void LoadMonth();
    // Takes the month again when the local date has moved on since it was last taken; true when it did.
    bool SyncToToday();
    bool IsCompleted(int day) const;
    void StartCurrentChallenge();
    void MarkCompletedInGrid(int day);
    DailyChallengeProgressViewData Progress() const;
    // Whether the local date is the one the grid was built on.
    bool IsBuiltDate(const eng::DateTime& now) const;

    CalendarSystem::Calendar _calendar;
    DailyChallengeProgressViewData _dailyChallengeProgress;
    PellunKit::Database::DatabaseIntState _challengeInProgressState{kInProgressKey};
    PellunKit::Database::DatabaseIntState _challengeMonthState{kMonthKey};
    PellunKit::Database::DatabaseBoolState _challengeCompletedState{kUnseenWinKey};
    DailyChallengeState _dailyChallengeState;
    DailyChallengeRewardController _dailyChallengeRewardController;
    std::vector<std::shared_ptr<ILevelData>> _dailyChallenges;
    DailyChallengeViewData _dailyChallengeViewData;
    std::vector<int> _completedChallenges;
    int _todaysChallengeIndex = 0;
    int _currentChallenge = 0;
    int _currentChallengeIndex = 0;
    IDailyChallenge* _dailyChallengeHandler;
    // The date the grid was built on, and the month and year the day last started belongs to.
    int _builtYear = 0, _builtMonth = 0, _builtDay = 0;
    int _startedYear = 0, _startedMonth = 0;
    // Ends delayed steps with the controller.
    std::shared_ptr<DailyChallengeController*> _alive = std::make_shared<DailyChallengeController*>(this);
};

}  // namespace Pellun::Casual::DailyChallenge
