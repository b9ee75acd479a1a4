/*
 * Coordinates a level clock and a freeze clock, of which _isTimeFreezed selects the one that
 * pausing and resuming act on. Initialize must come first, since it creates both clocks; LoadClock
 * then sets the keys and the level's state, and StartGame starts the countdown. When the freeze
 * clock runs out, its callback restarts the level clock. Clock callbacks feed the view, the
 * heartbeat and the time-out handler.
 */
#include "match/clock/clock_controller.h"

#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;

void ClockController::OnDestroy() {
    if (!_subscribed) return;
    EventManager::OnPauseClock -= Bind(this, &ClockController::PauseClock);
    EventManager::OnResumeClock -= Bind(this, &ClockController::ResumeClockRequested);
}

void ClockController::Initialize(IClockTimeOutHandler* clockTimeOutHandler, IHeartBeat* heartBeat) {
    _clockTimeOutHandler = clockTimeOutHandler;
    _heartBeat = heartBeat;
    _levelClock = std::make_unique<LevelClock>(
        this, "ClockTime", [this] { LevelTimeComplete(); }, [this] { UpdateClockView(); },
        [this](ClockWarningType w) { UpdateTimerWarningState(w); });
    _freezeClock = std::make_unique<FreezeClock>(
        this, "FreezeTime", [this] { UnFreezeTime(); }, [this] { UpdateFreezeTimeView(); });
    // A repeated Initialize replaces both clocks, but the hub bindings belong to the controller
    // and must be added once, or a single pause request would arrive twice.
    if (!_subscribed) {
        EventManager::OnPauseClock += Bind(this, &ClockController::PauseClock);
        EventManager::OnResumeClock += Bind(this, &ClockController::ResumeClockRequested);
        _subscribed = true;
    }
}

void ClockController::LoadClock(bool isTimedLevel, const std::string& key) {
    _isTimedLevel = isTimedLevel;
    // Done before the early return so that an untimed level also moves the clocks to its own key
    // and does not leave them on the previous one.
    UpdateClockKeys(key);
    if (!_isTimedLevel) return;
    FetchClockView();
    if (_clockView) _clockView->UnFreezeTime();
    _isTimeFreezed = false;
    // Without this, a time-out reported in an earlier level would silence the one in this level.
    _timeOutReported = false;
    _levelClock->SetRemainingTime(_timeForLevel);
}

void ClockController::StartGame() {
    FetchClockView();
    if (!_isTimedLevel) return;
    if (_clockView) _clockView->SetPauseState(false);
    StartTimer();
}

void ClockController::StartTimer() {
    _levelClock->StartTimer(_timeForLevel);
    // Must follow StartTimer: a freeze still in progress stops the level clock just started. In
    // the reverse order both clocks would count.
    CheckForFreeze();
}

void ClockController::CheckForFreeze() {
    const int freeze = Configs::ZandrillGameConfigs->FreezeClockTime;
    if (_freezeClock->IsFreezeActive(freeze)) FreezeTime();
}

void ClockController::UpdateClockKeys(const std::string& key) {
    _levelClock->SetClockKey(key);
    _freezeClock->SetClockKey(key);
}

void ClockController::UpdateClockView() {
    const int remaining = _levelClock->RemainingTime();
    // A clock without time holds -1, which is shown as zero.
    if (_clockView) _clockView->UpdateTime(Utility::ConvertToTimeFormat(std::max(remaining, 0)));
    UpdateClockColors(remaining);
}

// With these limits 32 is normal, 31 down to 12 is the warning colour, and 11 or less, including
// -1, is the final one.
void ClockController::UpdateClockColors(int remainingTime) {
    if (!_clockView) return;
    const auto& view = *Configs::ZandrillViewConfigs;
    // One second above the warning thresholds, so the colour has changed when the warning fires.
    if (remainingTime > 31)
        _clockView->UpdateClockColor(view.ClockNormalColor);
    else if (remainingTime > 11)
        _clockView->UpdateClockColor(view.ClockWarninigColor);
    else
        _clockView->UpdateClockColor(view.ClockFinalColor);
}

void ClockController::UpdateFreezeTimeView() {
    if (_clockView) _clockView->UpdateFreezeTime(Utility::ConvertToSecondsFormat(std::max(FreezeRemainingTime(), 0)));
}

void ClockController::UpdateTimerWarningState(ClockWarningType warning) {
    switch (warning) {
        case ClockWarningType::Initial:
            if (_clockView) _clockView->ShowInitialWarningAnimation();
            break;
        case ClockWarningType::Final:
            if (_clockView) _clockView->ShowFinalWarningAnimation();
            if (_heartBeat) _heartBeat->PlayHeartBeat();
            break;
        case ClockWarningType::None:
            if (_clockView) _clockView->HideWarningAnimation();
            // The final warning starts the heartbeat, so clearing the warning has to stop it as
            // well as the animation.
            if (_heartBeat) _heartBeat->StopHeartBeat();
            break;
    }
}

void ClockController::LevelTimeComplete() {
    // A clock resumed at 0 (an offer closing over the out-of-time screen) runs out again at once; the level
    // has already ended, so say it once.
    if (_timeOutReported) return;
    // Set before the handler runs, so a clock that runs out again during the call is ignored.
    _timeOutReported = true;
    if (_clockTimeOutHandler) _clockTimeOutHandler->ClockTimeOut();
}

void ClockController::PauseClock() {
    // Both clocks are created together in Initialize, so this one check covers the freeze clock
    // too.
    if (!_levelClock) return;
    if (_isTimeFreezed)
        _freezeClock->StopClock();
    else
        _levelClock->StopClock();
    if (_clockView) _clockView->PauseClock();
}

void ClockController::ResumeClock() {
    // A level that is not on screen keeps its time until it is shown again.
    if (!_isTimedLevel || !_levelClock || !GetNode().ActiveInHierarchy()) return;
    if (_isTimeFreezed)
        _freezeClock->StartClock();
    else
        _levelClock->StartClock();
    if (_clockView) _clockView->ResumeClock();
}

void ClockController::ResumeClockRequested() {
    // The hold applies to resume requests from the hub; ResumeClock called directly does not ask
    // it.
    if (_clockHold && _clockHold->IsClockHeld()) return;
    ResumeClock();
}

void ClockController::FreezeTime() {
    _isTimeFreezed = true;
    _freezeClock->FreezeTime(Configs::ZandrillGameConfigs->FreezeClockTime);
    // The level's seconds stay where they are until UnFreezeTime starts the clock again.
    _levelClock->StopClock();
    if (_clockView) _clockView->FreezeTime();
    // The stopped level clock no longer ticks, so a warning already playing would go on through
    // the freeze. UnFreezeTime has the warning state worked out again.
    UpdateTimerWarningState(ClockWarningType::None);
    EventManager::DoFireFreezeStateChangedEvent(true);
}

void ClockController::UnFreezeTime() {
    _isTimeFreezed = false;
    _levelClock->StartClock();
    _levelClock->UpdateWarningState();
    if (_clockView) _clockView->UnFreezeTime();
    EventManager::DoFireFreezeStateChangedEvent(false);
}

void ClockController::GiveBonusTime() { GiveExtraTime(Configs::ZandrillGameConfigs->ExtraTimeToGiveOnBoost); }

void ClockController::GiveExtraTime() { GiveExtraTime(Configs::ZandrillGameConfigs->ExtraTimeToGiveOnRv); }

// The steps are chained through callbacks: pause, the view's opening animation, the count up,
// ExtraTimeGiven, the closing animation, resume. Without a view the two animations are skipped and
// the rest runs in the same order. The callbacks hold a handle, so they do nothing if the
// controller has gone by then.
void ClockController::GiveExtraTime(int value) {
    PauseClock();
    auto countUp = [self = eng::Handle<ClockController>(this), value] {
        if (self)
            self->_levelClock->GiveExtraTime(value, [self] {
                if (self) self->ExtraTimeGiven();
            });
    };
    if (_clockView)
        _clockView->AnimateInForExtraTime(countUp);
    else
        countUp();
}

void ClockController::ExtraTimeGiven() {
    // Time added after a time-out lets the level run out, and report it, a second time.
    _timeOutReported = false;
    auto resume = [self = eng::Handle<ClockController>(this)] {
        // If the level was frozen, this resumes the freeze clock, and the level clock follows when
        // the freeze ends.
        if (self) self->ResumeClock();
    };
    if (_clockView)
        _clockView->AnimateOutForExtraTime(resume);
    else
        resume();
}

void ClockController::ResetTimers() {
    _levelClock->ResetTime();
    _freezeClock->ResetTime();
    _isTimeFreezed = false;
}

void ClockController::ForceClearClockState(const std::string& key) {
    // The key has to change first, because ResetTime saves -1 under the key in use. Both clocks
    // stay on this key afterwards, until another call changes it.
    UpdateClockKeys(key);
    ResetTimers();
}

int ClockController::GameComplete() {
    PauseClock();
    // This is the view's own UnFreezeTime: it ends the frozen look without restarting the level
    // clock, as the controller's method would.
    if (_clockView) _clockView->UnFreezeTime();
    return _levelClock->RemainingTime();
}

float ClockController::AnimteClockOnCompletion() {
    // Returns 0 when there is no view to animate, 0.3 otherwise.
    if (!_clockView) return 0;
    _clockView->SetPauseState(true);
    _clockView->AnimateClockScale(2);
    return 0.3f;
}

void ClockController::AnimateRemainingTime() { _levelClock->AnimateRemainingTime(); }

// Replaces the stored view with the hub's current answer; if that is null, the controller keeps
// counting without a display.
void ClockController::FetchClockView() { _clockView = EventManager::DoFireGetClockViewEvent().ClockView; }

}  // namespace Pellun::Casual::Quorrel
