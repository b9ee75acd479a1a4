/*
 * Counts a level's seconds down on top of Clock and raises its warnings in order, None to Initial
 * to Final. The overridden ClockTick refreshes the display and checks the warnings, while the two
 * animated counts call Clock::ClockTick directly, so passing 30 or 10 on the way raises nothing.
 * Those counts write _RemainingTime itself, so its value before a count must be read beforehand.
 */
#include "match/clock/level_clock.h"

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"

namespace Pellun::Casual::Quorrel {

LevelClock::LevelClock(eng::Component* routineRunner, std::string timerKey, std::function<void()> timerComplete,
                       std::function<void()> timerTickComplete, std::function<void(ClockWarningType)> warningCallback)
    : Clock(routineRunner, std::move(timerKey), std::move(timerComplete), std::move(timerTickComplete)),
      _warningCallBack(std::move(warningCallback)) {}

void LevelClock::SetRemainingTime(int time) {
    _RemainingTime = time;
    // Reset before the tick, because the first warning is raised from None alone.
    ResetWarning();
    ClockTick();
}

void LevelClock::ResetWarning() {
    _clockWarningType = ClockWarningType::None;
    if (_warningCallBack) _warningCallBack(ClockWarningType::None);
}

void LevelClock::ClockTick() {
    Clock::ClockTick();
    // Both checks can pass in one tick: set to 8 s, the clock goes from None to Initial and on to
    // Final, calling the callback twice.
    CheckForWarning(30, ClockWarningType::None, ClockWarningType::Initial);
    CheckForWarning(10, ClockWarningType::Initial, ClockWarningType::Final);
}

void LevelClock::CheckForWarning(float time, ClockWarningType initialType, ClockWarningType targetType) {
    if (static_cast<float>(_RemainingTime) > time || _clockWarningType != initialType) return;
    _clockWarningType = targetType;
    if (_warningCallBack) _warningCallBack(targetType);
}

void LevelClock::UpdateWarningState() {
    if (_clockWarningType == ClockWarningType::Initial)
        _clockWarningType = ClockWarningType::None;
    else if (_clockWarningType == ClockWarningType::Final)
        _clockWarningType = ClockWarningType::Initial;
}

void LevelClock::GiveExtraTime(int value, std::function<void()> completionCallBack) {
    _clockWarningType = ClockWarningType::None;
    _countTween.Kill();
    // An unset clock holds -1; counting from 0 makes 60 extra seconds end at 60, not 59.
    const int from = std::max(_RemainingTime, 0);
    const float duration = PellunKit::Configurations::Configs::ZandrillViewConfigs->ClockExtraTimeAnimationTime;
    _countTween = eng::tween::Value(from, from + value, duration,
                                    [this](int v) {
                                        _RemainingTime = v;
                                        Clock::ClockTick();
                                    })
                      .SetTarget(_routineRunner.Get())
                      .OnComplete([this, done = std::move(completionCallBack)] {
                          // The full tick checks the warnings against the final value: 0 s topped
                          // up by 20 ends with Initial raised. It runs before the save and the
                          // callback.
                          ClockTick();
                          SaveClockTime();
                          if (done) done();
                      });
}

void LevelClock::AnimateRemainingTime() {
    _countTween.Kill();
    ResetWarning();
    _countTween = eng::tween::Value(std::max(_RemainingTime, 0), 0, 1.0f, [this](int v) {
                      _RemainingTime = v;
                      Clock::ClockTick();
                  }).SetTarget(_routineRunner.Get());
}

}  // namespace Pellun::Casual::Quorrel
