#pragma once
// Times a level: owns the level clock and the freeze clock, starts, pauses and resumes them with the level,
// runs the freeze booster, adds extra time, turns the warnings into the clock view's animations and the
// heartbeat, and tells the level-end flow when the time is up. Only normal levels are timed.
#include <memory>

#include "engine/scene/component.h"
#include "match/clock/clock_view.h"
#include "match/clock/freeze_clock.h"
#include "match/clock/level_clock.h"
#include "match/core/match_interfaces.h"

namespace Pellun::Casual::Quorrel {

class ClockController : public eng::Component, public IFreezeBoostHelper {
  public:
    void OnDestroy() override;

    // Once, from the match controller.
    void Initialize(IClockTimeOutHandler* clockTimeOutHandler, IHeartBeat* heartBeat);
    // What the hub's requests to run the clock again must wait for; null for nothing.
    void SetClockHold(IClockHold* clockHold) { _clockHold = clockHold; }
    // Shows the level's full time; `key` is the level type's name.
    void LoadClock(bool isTimedLevel, const std::string& key);
    // Runs the clock, from the saved seconds when the level is resumed, and resumes a saved freeze.
    void StartGame();
    // Stops the clock that runs (the freeze clock during a freeze) / starts it again, ticking at once.
    void PauseClock();
    void ResumeClock();
    // The hub's request to run the clock again (an overlay or a screen went): it runs only when nothing else that
    // stopped it still stands.
    void ResumeClockRequested();
    // Both clocks stop and forget their time.
    void ResetTimers();
    // Resets the clocks of level type `key`.
    void ForceClearClockState(const std::string& key);
    // The freeze booster: the level clock stands for FreezeClockTime seconds.
    void FreezeTime();
    // The extend-time booster.
    void GiveBonusTime();
    // The out-of-time revive.
    void GiveExtraTime();
    // Pauses, raises the clock, counts `value` seconds up, puts it back and resumes.
    void GiveExtraTime(int value);
    // Stops the clock at a win and answers the seconds left.
    int GameComplete();
    // The win pulse; answers its length.
    float AnimteClockOnCompletion();
    // Counts the shown time down to 0 while the time-bonus stars fly.
    void AnimateRemainingTime();

    int GetRemainingTime() override { return RemainingTime(); }
    // The level clock's seconds, the level's full time, and the state of the two clocks.
    int RemainingTime() const { return _levelClock ? _levelClock->RemainingTime() : -1; }
    int TotalTimeForLevel() const { return _timeForLevel; }
    void SetTimerValue(int time) { _timeForLevel = time; }
    bool IsTimeFreezed() const { return _isTimeFreezed; }
    int FreezeRemainingTime() const { return _freezeClock ? _freezeClock->RemainingTime() : -1; }
    bool IsClockRunning() const { return _levelClock && _levelClock->IsRunning(); }

  private:
    void UpdateClockKeys(const std::string& key);
    void StartTimer();
    void CheckForFreeze();
    void UpdateClockView();
    void UpdateClockColors(int remainingTime);
    void UpdateFreezeTimeView();
    void UpdateTimerWarningState(ClockWarningType warning);
    void LevelTimeComplete();
    void UnFreezeTime();
    void ExtraTimeGiven();
    void FetchClockView();

    eng::Handle<ClockView> _clockView;
    int _timeForLevel = 0;
    bool _isTimeFreezed = false;
    IClockTimeOutHandler* _clockTimeOutHandler = nullptr;
    IHeartBeat* _heartBeat = nullptr;
    IClockHold* _clockHold = nullptr;
    std::unique_ptr<LevelClock> _levelClock;
    std::unique_ptr<FreezeClock> _freezeClock;
    bool _isTimedLevel = false;
    bool _timeOutReported = false;  // one report per run-out; extra time or a new level re-arms it
    bool _subscribed = false;
};

}  // namespace Pellun::Casual::Quorrel
