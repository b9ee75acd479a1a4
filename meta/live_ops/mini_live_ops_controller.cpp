/*
 * Runs the collection events: it picks the current one, counts collected items towards the current
 * step's goal, counts down to the event's end and pays step rewards. The event tables are filled
 * first, then Initialize restores the saved state and LoadMiniLiveOps starts the countdown and
 * schedules the claim check. The rest arrives through EventManager: a collected item raises the
 * saved progress, and a claim pays and moves to the next step or event. The event's end is derived
 * from its saved start time, so a start must be stored before its end is asked for. Registered
 * bars form a stack, and the countdown writes to the top one.
 */
#include "meta/live_ops/mini_live_ops_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/util/utility.h"
#include "meta/live_ops/mini_live_ops_rewards.h"
#include "meta/live_ops/mini_live_ops_schedule.h"

using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;
using PellunKit::UIView::Views;

namespace {

// `index` wrapped into a table of `size` rows; an empty table leaves it as it is.
int Wrapped(int index, size_t size) {
    if (size == 0) return index;
    const int n = static_cast<int>(size);
    // The added n lifts C++'s negative remainder into range: for three rows, -1 gives (-1 + 3) % 3
    // = 2, and 7 gives (1 + 3) % 3 = 1.
    return (index % n + n) % n;
}

}  // namespace

// _alive is a shared cell holding a plain pointer to this controller. It owns nothing; callbacks
// made by Guarded watch it to learn whether the controller still exists. A handler added here
// needs its matching removal in the destructor.
MiniLiveOpsController::MiniLiveOpsController(eng::Component& runner)
    : _runner(&runner), _alive(std::make_shared<MiniLiveOpsController*>(this)) {
    EventManager::OnAddMiniLiveOpsData += Bind(this, &MiniLiveOpsController::AddMiniLiveOpsData);
    EventManager::OnAddSpecialMiniLiveOpsData += Bind(this, &MiniLiveOpsController::AddSpecialMiniLiveOpsData);
    EventManager::OnCanShowLiveOpsView += Bind(this, &MiniLiveOpsController::CanShowLiveOpsView);
    EventManager::OnGetMiniLiveOpsEventPropId += Bind(this, &MiniLiveOpsController::GetEventPropId);
    EventManager::OnGetLiveOpsViewData += Bind(this, &MiniLiveOpsController::UpdateInfoBarView);
    EventManager::OnSetLiveOpsInfoViewData += Bind(this, &MiniLiveOpsController::UpdateInfoView);
    EventManager::OnMiniLiveOpsInfoViewClosed += Bind(this, &MiniLiveOpsController::RemoveMiniLiveOpsView);
    EventManager::OnMiniLiveOpsBarClicked += Bind(this, &MiniLiveOpsController::MiniLiveOpsBarClicked);
    EventManager::OnMiniLiveOpsItemCollected += Bind(this, &MiniLiveOpsController::CheckForPropCollect);
    EventManager::IsMiniLiveOpsEventComplete += Bind(this, &MiniLiveOpsController::IsMiniLiveOpsEventComplete);
    EventManager::OnGetMiniLiveOpsPropsData += Bind(this, &MiniLiveOpsController::GetPropsCollectedData);
    EventManager::OnLiveOpsEventClaim += Bind(this, &MiniLiveOpsController::LiveOpsEventClaim);
}

// Takes back each subscription of the constructor, so that no event calls a destroyed controller.
// The countdown is stopped as well, because its routine runs on another component and uses this
// object's members.
MiniLiveOpsController::~MiniLiveOpsController() {
    EventManager::OnAddMiniLiveOpsData -= Bind(this, &MiniLiveOpsController::AddMiniLiveOpsData);
    EventManager::OnAddSpecialMiniLiveOpsData -= Bind(this, &MiniLiveOpsController::AddSpecialMiniLiveOpsData);
    EventManager::OnCanShowLiveOpsView -= Bind(this, &MiniLiveOpsController::CanShowLiveOpsView);
    EventManager::OnGetMiniLiveOpsEventPropId -= Bind(this, &MiniLiveOpsController::GetEventPropId);
    EventManager::OnGetLiveOpsViewData -= Bind(this, &MiniLiveOpsController::UpdateInfoBarView);
    EventManager::OnSetLiveOpsInfoViewData -= Bind(this, &MiniLiveOpsController::UpdateInfoView);
    EventManager::OnMiniLiveOpsInfoViewClosed -= Bind(this, &MiniLiveOpsController::RemoveMiniLiveOpsView);
    EventManager::OnMiniLiveOpsBarClicked -= Bind(this, &MiniLiveOpsController::MiniLiveOpsBarClicked);
    EventManager::OnMiniLiveOpsItemCollected -= Bind(this, &MiniLiveOpsController::CheckForPropCollect);
    EventManager::IsMiniLiveOpsEventComplete -= Bind(this, &MiniLiveOpsController::IsMiniLiveOpsEventComplete);
    EventManager::OnGetMiniLiveOpsPropsData -= Bind(this, &MiniLiveOpsController::GetPropsCollectedData);
    EventManager::OnLiveOpsEventClaim -= Bind(this, &MiniLiveOpsController::LiveOpsEventClaim);
    StopLiveOpsTimer();
}

// Rows keep their order of arrival, and the saved weekly turn is an index into that order. A row
// without steps would leave CurrentSubEvent with nothing to return, so it never enters the table.
void MiniLiveOpsController::AddMiniLiveOpsData(MiniLiveOpsEventModel model) {
    if (model.MiniLiveOpsSubEventModel.empty()) {
        eng::log::Warning("the weekly event row starting on '{}' has no steps; it is left out", model.EventStartDay);
        return;
    }
    _miniLiveOpsData.push_back(std::move(model));
}

void MiniLiveOpsController::AddSpecialMiniLiveOpsData(MiniLiveOpsEventModel model) {
    if (model.MiniLiveOpsSubEventModel.empty()) {
        eng::log::Warning("the dated event row of '{}' has no steps; it is left out", model.EventStartDay);
        return;
    }
    _miniLiveOpsSpecialData.push_back(std::move(model));
}

// Call this after the event rows have been added: the saved indices are wrapped to the table
// sizes, and the current event is chosen from those tables.
void MiniLiveOpsController::Initialize() {
    const eng::DateTime now = eng::Clock::Now();
    eng::DateTime last = _lastPeriodicTimeState.GetState();
    // A start that is not in the past (a clock moved back) counts from now.
    if (MiniLiveOpsSchedule::SecondsBetween(last, now) <= 0) last = now;
    _lastPeriodicTime = last;
    _lastPeriodicTimeState.SetState(last);
    // The saved turn may come from a longer table: 5 saved with four rows now becomes 1.
    _currentMiniLiveOpsId = Wrapped(_liveOpsEventIdState.GetState(0), _miniLiveOpsData.size());
    _currentSpecialMiniLiveOpsId = Wrapped(_liveOpsSpecialEventIdState.GetState(0), _miniLiveOpsSpecialData.size());
    InitializeLiveOpsEvent();
    _currentSubMiniLiveOpsId = _subLiveOpsEventIdState.GetState(0);
    if (!_currentEvent) return;
    const int steps = static_cast<int>(_currentEvent->MiniLiveOpsSubEventModel.size());
    // A saved step that the current event does not have, such as index 4 in an event of three
    // steps, restarts the event from its first step with no progress.
    if (_currentSubMiniLiveOpsId < 0 || _currentSubMiniLiveOpsId >= steps) ResetProgress();
    TakeOverForDatedEvent();
}

void MiniLiveOpsController::TakeOverForDatedEvent() {
    // A dated event that began after the last event started, while the game was closed: what is saved belongs to
    // the event it cut short, which hands over to it as its countdown would have done at the dated event's start.
    if (MiniLiveOpsSchedule::IsWeekly(*_currentEvent)) return;
    const std::optional<eng::DateTime> begins =
        MiniLiveOpsSchedule::GetSpecialEventStartDateTime(*_currentEvent, eng::Clock::Now());
    // A start at or after the dated event's beginning means the saved progress already belongs to
    // it. For example, with a start saved on Monday and a dated event beginning on Wednesday, a
    // launch on Thursday hands over.
    if (!begins || !(_lastPeriodicTime < *begins)) return;
    // A reward still waiting keeps what was collected, to be claimed at the next visit.
    if (IsMiniLiveOpsEventComplete()) return;
    // The weekly turn moves on only when a weekly event was the one cut short.
    if (MiniLiveOpsSchedule::ActiveSpecialIndex(_miniLiveOpsSpecialData, _lastPeriodicTime) < 0 &&
        !_miniLiveOpsData.empty()) {
        _currentMiniLiveOpsId = Wrapped(_currentMiniLiveOpsId + 1, _miniLiveOpsData.size());
        _liveOpsEventIdState.SetState(_currentMiniLiveOpsId);
    }
    ResetProgress();
    _isMiniLiveOpsEventShown.SetState(false);
    // Storing the present as the start also keeps the next launch from handing over again, since
    // the start is then no longer before the dated event's beginning.
    _lastPeriodicTime = eng::Clock::Now();
    _lastPeriodicTimeState.SetState(_lastPeriodicTime);
}

// Chooses the event for the present moment and looks up the row of its theme in the config. If no
// theme row matches, _currentMiniLiveOpsIndex keeps its earlier value.
void MiniLiveOpsController::InitializeLiveOpsEvent() {
    _currentEvent = GetCurrentEvent();
    if (!_currentEvent) {
        eng::log::Warning("no collection event runs: the weekly table is empty and no dated event runs today");
        return;
    }
    const auto& themes = Configs::GameConfigs->MiniLiveOpsData;
    for (size_t i = 0; i < themes.size(); ++i) {
        if (themes[i].MiniLiveOpsEvent != _currentEvent->EventId) continue;
        _currentMiniLiveOpsIndex = static_cast<int>(i);
        break;
    }
}

// Returns a copy of the row, so _currentEvent does not point into the tables. The result is empty
// only when no dated event is active and the weekly table has no rows.
std::optional<MiniLiveOpsEventModel> MiniLiveOpsController::GetCurrentEvent() {
    // A dated event replaces the weekly one for its days without moving the weekly turn.
    const int special = MiniLiveOpsSchedule::ActiveSpecialIndex(_miniLiveOpsSpecialData, eng::Clock::Now());
    if (special >= 0) {
        _currentSpecialMiniLiveOpsId = special;
        _liveOpsSpecialEventIdState.SetState(special);
        return _miniLiveOpsSpecialData[static_cast<size_t>(special)];
    }
    if (_miniLiveOpsData.empty()) return std::nullopt;
    return _miniLiveOpsData[static_cast<size_t>(Wrapped(_currentMiniLiveOpsId, _miniLiveOpsData.size()))];
}

bool MiniLiveOpsController::IsLiveOpsUnlocked() {
    // The current level is a 0-based index, hence the + 1: with an unlock level of 10, index 9 is
    // the first that passes.
    return EventManager::DoFireGetCurrentLevelEvent() + 1 >= Configs::GameConfigs->LiveOpsUnlockLevel;
}

bool MiniLiveOpsController::IsLiveOpsAvailable() {
    return _currentEvent && MiniLiveOpsSchedule::RunsOn(*_currentEvent, eng::Clock::Now());
}

bool MiniLiveOpsController::CanShowLiveOpsView() { return IsLiveOpsUnlocked() && IsLiveOpsAvailable(); }

// The end is reckoned from the event's stored start, not from the present, so asking again during
// the countdown does not push it back. With no event it returns the start itself.
eng::DateTime MiniLiveOpsController::GetEventEndTime() const {
    if (!_currentEvent) return _lastPeriodicTime;
    return MiniLiveOpsSchedule::GetEventEndTime(*_currentEvent, _miniLiveOpsSpecialData, _lastPeriodicTime);
}

void MiniLiveOpsController::LoadMiniLiveOps() {
    if (!IsLiveOpsUnlocked() || !IsLiveOpsAvailable()) return;
    EventManager::DoFireCanSpawnPropEvent(true);
    StartLiveOpsTimer();
    // A new event's popup opens by itself in a moment; it is made now, while the home screen is being built,
    // rather than in the middle of the screen's opening.
    if (!_isMiniLiveOpsEventShown.GetState(false) && !IsMiniLiveOpsEventComplete())
        EventManager::DoFirePrepareViewEvent(Views::MiniLiveOpsInfo);
    Later(kClaimDelay, &MiniLiveOpsController::ClaimEvent);
}

// Only the countdown stops. Progress and start time are saved, and the time left keeps running out
// on the clock until the next load.
void MiniLiveOpsController::UnLoadMiniLiveOps() { StopLiveOpsTimer(); }

void MiniLiveOpsController::StartLiveOpsTimer() {
    // Stopping first keeps a single countdown running, however often this is called. When the
    // runner is gone or its node is inactive, none is started until a later call.
    StopLiveOpsTimer();
    eng::Component* runner = _runner.Get();
    if (!runner || !runner->GetNode().ActiveInHierarchy()) return;
    _timerRoutine = runner->StartRoutine(LiveOpsTimer());
}

void MiniLiveOpsController::StopLiveOpsTimer() {
    if (eng::Component* runner = _runner.Get()) runner->StopRoutine(_timerRoutine);
}

// Counts down once a second and hands over to the next event at the end. It ends without a
// hand-over while the current step's reward waits; CheckForNextReward then restarts it after the
// claim, and the branch for a passed end does the hand-over.
eng::Routine MiniLiveOpsController::LiveOpsTimer() {
    // The end was fixed when the event started; every tick counts down to that moment on the wall clock.
    const eng::DateTime end = GetEventEndTime();
    double left = MiniLiveOpsSchedule::SecondsBetween(eng::Clock::Now(), end);
    if (left <= 0) {
        // A complete step keeps its event until the reward is claimed; its bar says the time is over rather than
        // show an empty ticker.
        if (IsMiniLiveOpsEventComplete())
            ShowTicker(kOverText);
        else
            StartNextEvent();
        co_return;
    }
    while (left > 0) {
        // The time left is read from the clock on each tick rather than reduced by one, so late
        // ticks or a pause add no drift.
        left = MiniLiveOpsSchedule::SecondsBetween(eng::Clock::Now(), end);
        ShowTicker(Utility::GetTimeInDaysFormat(static_cast<int>(left)));
        co_await eng::RealSeconds(1);
    }
    ShowTicker(kOverText);
    for (int i = 0; i < kOverTicks; ++i) co_await eng::RealSeconds(1);
    // Completeness is checked after the closing wait, so an item that completes the step during
    // those seconds still keeps the event for its claim.
    if (!IsMiniLiveOpsEventComplete()) StartNextEvent();
}

void MiniLiveOpsController::ShowTicker(std::string text) {
    // The text is kept even when there is no bar to show it; UpdateView gives it to a bar that
    // registers later.
    _tickerText = std::move(text);
    if (IMiniLiveOps* bar = TopBar()) bar->UpdateTicker(_tickerText);
}

// Hands over to the event that follows and saves its start. The order matters: the turn moves by
// the kind of the event that is ending, so UpdateLiveOpsEventId must run before
// InitializeLiveOpsEvent replaces it. The old ticker text goes first, so that UpdateView cannot
// show it for the new event.
void MiniLiveOpsController::StartNextEvent() {
    _tickerText.clear();
    UpdateLiveOpsEventId();
    ResetProgress();
    InitializeLiveOpsEvent();
    _isMiniLiveOpsEventShown.SetState(false);
    if (IsLiveOpsAvailable()) {
        // GetEventEndTime works from this value, so it must be set before the check below; the
        // previous start would give the wrong end.
        _lastPeriodicTime = eng::Clock::Now();
        _lastPeriodicTimeState.SetState(_lastPeriodicTime);
        // A dated row whose duration is not whole days can be over on its last day already; it is not counted
        // down, or the hand-over would never end.
        if (MiniLiveOpsSchedule::SecondsBetween(_lastPeriodicTime, GetEventEndTime()) > 0) {
            if (IMiniLiveOps* bar = HomeBar()) UpdateView(bar);
            StartLiveOpsTimer();
            return;
        }
        eng::log::Warning("the collection event that takes over is over already; it waits for the next day");
    }
    // Reached when the chosen event does not run today, has no time left, or does not exist: the
    // event bar is hidden and no countdown remains.
    EventManager::DoFireHideLiveOpsViewEvent();
    StopLiveOpsTimer();
}

// Moves only the turn of the ending event's kind, so a dated event leaves the weekly order
// untouched. The last row wraps to the first: with four rows, 3 becomes 0. For dated events the
// value is provisional, as GetCurrentEvent overwrites it whenever a dated row is active.
void MiniLiveOpsController::UpdateLiveOpsEventId() {
    if (!_currentEvent) return;
    if (MiniLiveOpsSchedule::IsWeekly(*_currentEvent)) {
        _currentMiniLiveOpsId = Wrapped(_currentMiniLiveOpsId + 1, _miniLiveOpsData.size());
        _liveOpsEventIdState.SetState(_currentMiniLiveOpsId);
    } else {
        _currentSpecialMiniLiveOpsId = Wrapped(_currentSpecialMiniLiveOpsId + 1, _miniLiveOpsSpecialData.size());
        _liveOpsSpecialEventIdState.SetState(_currentSpecialMiniLiveOpsId);
    }
}

void MiniLiveOpsController::ResetProgress() {
    _currentSubMiniLiveOpsId = 0;
    _subLiveOpsEventIdState.SetState(0);
    _currentLiveOpsProgress.SetState(0);
}

// StartNextSubEvent calls this only while a further step exists, so the wrap does not come into
// play there.
void MiniLiveOpsController::UpdatSubLiveOpsEventId() {
    const size_t steps = _currentEvent ? _currentEvent->MiniLiveOpsSubEventModel.size() : 0;
    _currentSubMiniLiveOpsId = Wrapped(_currentSubMiniLiveOpsId + 1, steps);
    _subLiveOpsEventIdState.SetState(_currentSubMiniLiveOpsId);
}

// The count is not capped at the goal, because StartNextSubEvent carries the surplus into the next
// step.
void MiniLiveOpsController::CheckForPropCollect() { _currentLiveOpsProgress.SetState(Progress() + 1); }

// The pointer refers into _currentEvent and dangles once that event is replaced, so copy what is
// needed before any call that may start another event. It is null without an event or with a step
// index out of range.
const MiniLiveOpsSubEventModel* MiniLiveOpsController::CurrentSubEvent() const {
    if (!_currentEvent) return nullptr;
    const auto& steps = _currentEvent->MiniLiveOpsSubEventModel;
    if (_currentSubMiniLiveOpsId < 0 || _currentSubMiniLiveOpsId >= static_cast<int>(steps.size())) return nullptr;
    return &steps[static_cast<size_t>(_currentSubMiniLiveOpsId)];
}

// Complete means that the current step's goal is reached, not that all steps of the event are
// done.
bool MiniLiveOpsController::IsMiniLiveOpsEventComplete() {
    const MiniLiveOpsSubEventModel* step = CurrentSubEvent();
    return step && Progress() >= step->PropsToCollectCount;
}

// The model carries a pointer to the theme, not a copy. It points into the config table or at the
// static empty row of GetEventData, so it is not null even without an event; the goal is 0 then.
MiniLiveOpsPropCollectionModel MiniLiveOpsController::GetPropsCollectedData() {
    const MiniLiveOpsSubEventModel* step = CurrentSubEvent();
    const MiniLiveOpsDataModel& theme = GetEventData(_currentEvent ? _currentEvent->EventId : MiniLiveOpsEvent::None);
    return MiniLiveOpsPropCollectionModel{&theme, Progress(), step ? step->PropsToCollectCount : 0};
}

const MiniLiveOpsDataModel& MiniLiveOpsController::GetEventData(MiniLiveOpsEvent theme) const {
    // Static because the function returns a reference, which must outlive the call when no row
    // matches.
    static const MiniLiveOpsDataModel none;
    for (const MiniLiveOpsDataModel& row : Configs::GameConfigs->MiniLiveOpsData)
        if (row.MiniLiveOpsEvent == theme) return row;
    return none;
}

// Runs a moment after loading and does nothing if another view has opened over the home screen by
// then. A waiting reward comes before the new event's popup, so the two are not opened together.
void MiniLiveOpsController::ClaimEvent() {
    if (!EventManager::DoFireIsOnlyViewActiveEvent(Views::GameMenu)) return;
    // The countdown may have handed over meanwhile to an event that does not run today.
    if (!CanShowLiveOpsView()) return;
    if (ShowLiveOpsRewardView()) return;
    ShowNewEventInfo();
}

// Shows the reward popup if the current step is complete and tells the caller whether it did. The
// play button goes off here and comes back on through LiveOpsEventClaim's early exit or
// CheckForNextReward.
bool MiniLiveOpsController::ShowLiveOpsRewardView() {
    const MiniLiveOpsSubEventModel* step = CurrentSubEvent();
    if (!step || Progress() < step->PropsToCollectCount) return false;
    EventManager::DoFireSetPlayButtonStatusEvent(false);
    EventManager::DoFireShowViewEvent(UIViewDataModel(
        Views::MiniLiveOpsRewardView,
        MiniLiveOpsRewardViewModel{MiniLiveOpsRewards::GetRewardSprite(step->RewardId), step->RewardAmount}));
    return true;
}

void MiniLiveOpsController::ShowNewEventInfo() {
    // The saved flag limits the automatic popup to once per event; a hand-over to another event
    // clears it.
    if (_isMiniLiveOpsEventShown.GetState(false)) return;
    _isMiniLiveOpsEventShown.SetState(true);
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::MiniLiveOpsInfo));
}

void MiniLiveOpsController::MiniLiveOpsBarClicked() {
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::MiniLiveOpsInfo));
}

void MiniLiveOpsController::LiveOpsEventClaim(int multiplier) {
    const MiniLiveOpsSubEventModel* step = CurrentSubEvent();
    if (!step || Progress() < step->PropsToCollectCount) {
        // Nothing to pay; whatever asked for the claim must not leave the play button off.
        EventManager::DoFireSetPlayButtonStatusEvent(true);
        return;
    }
    // Both are copies because StartNextSubEvent may replace _currentEvent, which would leave the
    // step pointer and the list dangling.
    const std::vector<MiniLiveOpsSubEventModel> steps = _currentEvent->MiniLiveOpsSubEventModel;
    const MiniLiveOpsSubEventModel claimed = *step;
    // The multiplier scales the step's amount: a reward of 50 claimed with 2 pays 100.
    MiniLiveOpsRewards::AddRewards(claimed.RewardId, multiplier * claimed.RewardAmount,
                                   EventManager::DoFireLiveOpsGetRewardIconPositionEvent());
    StartNextSubEvent();
    // The claimed event's list decides, also when the claim started the next event (its first step then).
    const auto next = static_cast<size_t>(_currentSubMiniLiveOpsId);
    const bool isCoinReward = next < steps.size() && MiniLiveOpsRewards::IsCoinReward(steps[next].RewardId);
    IMiniLiveOps* bar = HomeBar();
    // Without a home bar there is nothing to take the callback, so the follow-up runs directly;
    // otherwise the play button would stay off.
    if (!bar) {
        CheckForNextReward();
        return;
    }
    bar->UpdateLiveOpsView(isCoinReward, Guarded(&MiniLiveOpsController::CheckForNextReward));
    UpdateView(bar);
}

void MiniLiveOpsController::StartNextSubEvent() {
    const MiniLiveOpsSubEventModel* step = CurrentSubEvent();
    if (!step) return;
    const int steps = static_cast<int>(_currentEvent->MiniLiveOpsSubEventModel.size());
    // What was collected beyond the goal carries into the next step, not into the next event.
    _currentLiveOpsProgress.SetState(Progress() - step->PropsToCollectCount);
    if (_currentSubMiniLiveOpsId < steps - 1)
        UpdatSubLiveOpsEventId();
    else
        StartNextEvent();
}

// The carried surplus may already complete the next step, in which case its reward is shown at
// once and the play button stays off until that one is claimed too.
void MiniLiveOpsController::CheckForNextReward() {
    if (ShowLiveOpsRewardView()) return;
    EventManager::DoFireSetPlayButtonStatusEvent(true);
    // A reward claimed after the event's end lets the next event take over now rather than at the next visit.
    if (MiniLiveOpsSchedule::SecondsBetween(eng::Clock::Now(), GetEventEndTime()) <= 0) StartLiveOpsTimer();
}

void MiniLiveOpsController::UpdateInfoBarView(MiniLiveOpsInterfaceData data) {
    // Remembering the data marks this bar as the home bar that HomeBar looks for. UpdateInfoView
    // does not store its own, so the popup never takes that place.
    _interfaceData = data;
    UpdateView(data.MiniLiveOps);
}

void MiniLiveOpsController::UpdateInfoView(MiniLiveOpsInterfaceData data) { UpdateView(data.MiniLiveOps); }

void MiniLiveOpsController::RemoveMiniLiveOpsView(MiniLiveOpsInterfaceData data) {
    // Only the top entry is removed, and only if it is the view that closes. The bar beneath is
    // then refreshed, since the ticker went to the popup while it was on top.
    if (!_miniLiveOpsView.empty() && _miniLiveOpsView.back().View == data.MiniLiveOps) _miniLiveOpsView.pop_back();
    UpdateMiniLiveOpsMainMenuView();
}

void MiniLiveOpsController::AddMiniLiveOpsView(IMiniLiveOps* bar) {
    if (!bar) return;
    // Destroyed bars are dropped before the pointers are compared, because a new bar can be
    // created at the address of an old one and would be taken for a duplicate.
    std::erase_if(_miniLiveOpsView, [](const Bar& b) { return !b.Live(); });
    for (const Bar& b : _miniLiveOpsView)
        if (b.View == bar) return;
    // The interface pointer cannot tell whether its object still exists, so a handle to the
    // component is kept beside it. The last field records whether the bar is a component at all.
    auto* component = dynamic_cast<eng::Component*>(bar);
    _miniLiveOpsView.push_back(Bar{bar, eng::Handle<eng::Component>(component), component != nullptr});
}

IMiniLiveOps* MiniLiveOpsController::TopBar() {
    while (!_miniLiveOpsView.empty() && !_miniLiveOpsView.back().Live()) _miniLiveOpsView.pop_back();
    return _miniLiveOpsView.empty() ? nullptr : _miniLiveOpsView.back().View;
}

// Finds the home bar wherever it stands in the stack, also beneath an open popup. The result is
// null if it was never registered or is no longer live.
IMiniLiveOps* MiniLiveOpsController::HomeBar() {
    for (const Bar& b : _miniLiveOpsView)
        if (b.View == _interfaceData.MiniLiveOps && b.Live()) return b.View;
    return nullptr;
}

// Registers the bar if it is new, then fills in the current step's progress, reward and icon.
// Without a current step the bar is still registered, but its contents stay as they were.
void MiniLiveOpsController::UpdateView(IMiniLiveOps* bar) {
    if (!bar) return;
    AddMiniLiveOpsView(bar);
    const MiniLiveOpsSubEventModel* step = CurrentSubEvent();
    if (!step) return;
    const int goal = step->PropsToCollectCount;
    // With 23 collected for a goal of 20 the bar reads 20 / 20. The inner max keeps the upper
    // bound from falling below 0, as std::clamp requires.
    const int shown = std::clamp(Progress(), 0, std::max(goal, 0));
    bar->UpdateProgress(fmt::format("{0} / {1}", shown, goal),
                        goal > 0 ? static_cast<float>(shown) / static_cast<float>(goal) : 1.0f);
    bar->UpdateReward(MiniLiveOpsRewards::GetRewardSprite(step->RewardId), std::to_string(step->RewardAmount));
    bar->UpdateEventIcon(GetEventData(_currentEvent->EventId).Icon);
    // A bar that joins between two ticks shows the time left at once.
    if (!_tickerText.empty()) bar->UpdateTicker(_tickerText);
}

void MiniLiveOpsController::UpdateMiniLiveOpsMainMenuView() {
    if (IMiniLiveOps* bar = TopBar()) UpdateView(bar);
}

// Wraps a method for a callback that may outlive the controller. It captures a weak pointer to the
// _alive cell, so once the controller is destroyed the lock fails and the call does nothing.
std::function<void()> MiniLiveOpsController::Guarded(void (MiniLiveOpsController::*step)()) {
    std::weak_ptr<MiniLiveOpsController*> alive = _alive;
    return [alive, step] {
        if (auto self = alive.lock()) ((*self)->*step)();
    };
}

void MiniLiveOpsController::Later(float seconds, void (MiniLiveOpsController::*step)()) {
    eng::tween::DelayedCall(seconds, Guarded(step), true);
}
