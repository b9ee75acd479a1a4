/*
 * Turns the moments of a level attempt into payloads and fires them through EventManager. Each
 * payload is filled from the loaded record, the game's current answers and the saved states; only
 * then are the states reset and the event fired. That order matters, because the end reports read
 * the same counters and flags that they clear. The saved start flag mutes a repeated start, and
 * the saved fail flag mutes a repeated loss. SetLevelData has to come before the reports on a
 * level, which otherwise describe the previous record or plain defaults.
 */
#include "level_features/analytics/level_analytics_controller.h"

#include "economy/boosters/level_boosters_state.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Analytics {

using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using Quorrel::LevelBoostersState;

namespace {

// A kind's stock as the report shows it: none before the level the kind unlocks at.
int Balance(LevelBoostType type, int level) {
    // Without a configuration or a model for the kind, the balance is 0. With an UnlockLevel of 5,
    // level 4 also gives 0 and level 5 gives the stored count.
    const auto* zandrill = Configs::ZandrillGameConfigs.get();
    const LevelBoostModel* model = zandrill ? zandrill->GetLevelBoostModel(type) : nullptr;
    if (!model || level < model->UnlockLevel) return 0;
    return LevelBoostersState::GetLevelBoosterCount(type, model->DefaultCount);
}

int CurrentLevel() { return EventManager::DoFireGetCurrentLevelEvent(); }

// Stands for a save that holds no level type, so it must differ from the number of every
// LevelType.
constexpr int kNoLevelType = -1;

}  // namespace

// Touches no saved state. Reports sent after this call describe the new record, so a report on the
// level being left has to go out first.
void LevelAnalyticsController::SetLevelData(std::shared_ptr<const ZandrillRecord> levelData, bool isTutorial) {
    _levelData = std::move(levelData);
    _isTutorial = isTutorial;
}

void LevelAnalyticsController::FillCommon(LevelAnalyticsData& data, int levelId, int level) const {
    const bool challenge = _levelData && _levelData->LevelType() == LevelType::DailyChallenge;
    data.LevelID = levelId;
    // A daily challenge is identified by its own record, while LevelID keeps the number the caller
    // passed.
    data.MissionID = challenge ? _levelData->LevelId() : levelId;
    data.Coins = static_cast<int>(CurrencyManager::GetCurrency(Currency::Cash));
    data.IsTutorial = _isTutorial;
    data.MissionAttempt = EventManager::DoFireGetLevelAttemptsEvent();
    data.TimeForLevel = _levelData ? _levelData->LevelTime() : 0;
    data.MagnetBalance = Balance(LevelBoostType::Magnet, level);
    data.ExtraTimeBalance = Balance(LevelBoostType::ExtendTime, level);
    data.HintBalance = Balance(LevelBoostType::Hint, level);
    data.FreezeBalance = Balance(LevelBoostType::Freeze, level);
    data.ShuffleBalance = Balance(LevelBoostType::Shuffle, level);
    data.LevelType = _levelData ? _levelData->LevelType() : LevelType::Normal;
}

// Reads the saved states, with false or 0 where one is absent. It must run before
// RemoveUseCounters, RemoveMenuFlags and the reset of the revives, or the report would show
// nothing used.
void LevelAnalyticsController::FillEnd(LevelEndAnalyticsData& data, int starsEarned, int remainingTime) const {
    data.MagnetSelected = YesNo(_magnetUseState.GetState(false));
    data.ExtraTimeSelected = YesNo(_extraTimeUseState.GetState(false));
    data.StarsEarned = starsEarned;
    data.TimeLeft = remainingTime;
    data.HintsUsed = GetHintsUsedInLevel();
    data.FreezeUsed = GetFreezeUsedInLevel();
    data.ShuffleUsed = _shuffleUsedState.GetState(0);
    data.ReviveCount = _reviveAttempts.TotalAttempts();
}

void LevelAnalyticsController::RemoveUseCounters() const {
    _hintsUsedState.RemoveState();
    _freezeUsedState.RemoveState();
    _shuffleUsedState.RemoveState();
}

// Kept apart from the counters because LevelStart clears those right after saving the chosen
// boosters, which must stay until the attempt's first end report.
void LevelAnalyticsController::RemoveMenuFlags() const {
    _magnetUseState.RemoveState();
    _extraTimeUseState.RemoveState();
}

// True only for a reported start whose saved type matches or is absent. A start saved for a normal
// level gives false when asked about a daily challenge, and LevelStart then discards the old
// attempt.
bool LevelAnalyticsController::IsStartReported(LevelType levelType) const {
    if (!_levelStartEventState.GetState(false)) return false;
    const int reportedType = _levelStartTypeState.GetState(kNoLevelType);
    return reportedType == kNoLevelType || reportedType == static_cast<int>(levelType);
}

void LevelAnalyticsController::LevelStart(bool magnetSelected, bool extraTimeSelected) {
    const LevelType levelType = _levelData ? _levelData->LevelType() : LevelType::Normal;
    // Reported already, perhaps before the game was closed and opened again.
    if (IsStartReported(levelType)) return;
    // The saved attempt was at a level of the other type, left when the game closed: this is another attempt.
    if (_levelStartEventState.GetState(false)) ClearAnalyticsState();
    auto data = std::make_shared<LevelStartAnalyticsData>();
    const int level = CurrentLevel();
    // The current level value is one below the number shown in reports. With a value of 7 the
    // start reports level 8; winning moves the value to 8, which LevelComplete reports as it is.
    FillCommon(*data, level + 1, level);
    data->MagnetSelected = YesNo(magnetSelected);
    data->ExtraTimeSelected = YesNo(extraTimeSelected);
    data->PropsCount = _levelData ? _levelData->ObjectsCount() : 0;
    data->PropType = eng::EnumName(_levelData ? _levelData->PropType() : PropType::Simple);
    // Saved before the event is fired, so a handler that asks IsStartReported already gets the new
    // answer.
    _levelStartEventState.SetState(true);
    _levelStartTypeState.SetState(static_cast<int>(levelType));
    // Lets the new attempt report its own first loss. The revive count is left alone and keeps
    // adding up over retries.
    _levelFailEventState.RemoveState();
    // The choice is known only at the start, while FillEnd needs it at the end, perhaps after the
    // game was reopened.
    _magnetUseState.SetState(magnetSelected);
    _extraTimeUseState.SetState(extraTimeSelected);
    RemoveUseCounters();
    EventManager::DoFireLevelStartAnalyticsEvent(AnalyticsDataModel{data});
}

void LevelAnalyticsController::LevelComplete(int starsEarned, int remainingTime) {
    auto data = std::make_shared<LevelCompleteAnalyticsData>();
    // The player has been moved on: on a normal level this is the number of the level just won.
    const int level = CurrentLevel();
    FillCommon(*data, level, level);
    FillEnd(*data, starsEarned, remainingTime);
    data->SkipUsed = YesNo(EventManager::DoFireIsSkipUsedEvent());
    // Still the row just won: the game flow puts it away when the level-complete screen opens.
    data->IsVIP = data->LevelType == LevelType::Normal && EventManager::DoFireIsVipGamePlayedEvent();
    RemoveUseCounters();
    RemoveMenuFlags();
    // Only a completion or ClearAnalyticsState ends the count of revives. FillEnd has already
    // copied it into the payload.
    _reviveAttempts.ResetAttempts();
    _levelStartEventState.RemoveState();
    _levelFailEventState.RemoveState();
    EventManager::DoFireLevelCompleteAnalyticsEvent(AnalyticsDataModel{data});
}

void LevelAnalyticsController::OutOfTime(int starsEarned, int remainingTime, int remainingProps) {
    LevelFail(kTimeOut, starsEarned, remainingTime, remainingProps);
}

void LevelAnalyticsController::OutOfSlots(int starsEarned, int remainingTime, int remainingProps) {
    LevelFail(kOutOfSlots, starsEarned, remainingTime, remainingProps);
}

// Shared by both kinds of loss, so whichever comes first is reported and the other is muted until
// PlayerRevived or a new start. Example: two hints, a loss, a revive, one more hint and a second
// loss give reports with 2 and then 1 hints used, the second with one more revive.
void LevelAnalyticsController::LevelFail(const char* reason, int starsEarned, int remainingTime, int remainingProps) {
    if (_levelFailEventState.GetState(false)) return;
    auto data = std::make_shared<LevelFailAnalyticsData>();
    const int level = CurrentLevel();
    FillCommon(*data, level + 1, level);
    FillEnd(*data, starsEarned, remainingTime);
    data->PropsLeft = remainingProps;
    data->FailReason = reason;
    // What follows a revive counts from here; the revives and the reported start stay with the attempt.
    RemoveUseCounters();
    RemoveMenuFlags();
    _levelFailEventState.SetState(true);
    EventManager::DoFireLevelFailAnalyticsEvent(AnalyticsDataModel{data});
}

// Sends its report without checking that a start was reported; callers can ask IsStartReported.
// Removing the start flag lets the next LevelStart report again, and the revives carry over to it.
void LevelAnalyticsController::LevelAbandoned(int starsEarned, int remainingTime) {
    auto data = std::make_shared<LevelAbandonedAnalyticsData>();
    const int level = CurrentLevel();
    FillCommon(*data, level + 1, level);
    FillEnd(*data, starsEarned, remainingTime);
    RemoveUseCounters();
    RemoveMenuFlags();
    _levelStartEventState.RemoveState();
    _levelFailEventState.RemoveState();
    EventManager::DoFireLevelAbandonedAnalyticsEvent(AnalyticsDataModel{data});
}

void LevelAnalyticsController::BoosterUsed(LevelBoostType boostType) {
    // Stays null for magnet and extra time, whose use is reported through the flags saved at the
    // start.
    const PellunKit::Database::DatabaseIntState* counter = nullptr;
    if (boostType == LevelBoostType::Hint) counter = &_hintsUsedState;
    if (boostType == LevelBoostType::Freeze) counter = &_freezeUsedState;
    if (boostType == LevelBoostType::Shuffle) counter = &_shuffleUsedState;
    if (counter) counter->SetState(counter->GetState(0) + 1);
}

// The start flag stays set, so play goes on within the same attempt.
void LevelAnalyticsController::PlayerRevived() {
    _levelFailEventState.RemoveState();
    _reviveAttempts.IncreaseAttempt();
}

// The fail flag stays until the next LevelStart removes it, so the same loss is not reported again
// in between.
void LevelAnalyticsController::LevelLost() { _levelStartEventState.RemoveState(); }

// The saved level type may stay behind: IsStartReported reads it only while the start flag is set,
// and LevelStart writes both together.
void LevelAnalyticsController::ClearAnalyticsState() {
    _reviveAttempts.ResetAttempts();
    RemoveUseCounters();
    RemoveMenuFlags();
    _levelStartEventState.RemoveState();
    _levelFailEventState.RemoveState();
}

}  // namespace Pellun::Casual::Analytics
