#pragma once
// The level's countdown: it warns at 30 s (Initial) and 10 s (Final), can be topped up with an animated
// count-up, and counts itself down to 0 when a level is won.
#include "engine/core/reflect.h"
#include "match/clock/clock.h"

namespace Pellun::Casual::Quorrel {

enum class ClockWarningType : int32_t { None = 0, Initial = 1, Final = 2 };
ENG_ENUM_NAMES(ClockWarningType, None, Initial, Final)

class LevelClock : public Clock {
  public:
    LevelClock(eng::Component* routineRunner, std::string timerKey, std::function<void()> timerComplete,
               std::function<void()> timerTickComplete, std::function<void(ClockWarningType)> warningCallback);

    // Shows `time` with no warning (a level of 30 s or less warns at once).
    void SetRemainingTime(int time);
    // Back to no warning, told to the callback.
    void ResetWarning();
    // The display, then the 30 s and 10 s warnings.
    void ClockTick() override;
    // Raises `targetType` when at most `time` seconds are left and `initialType` is the warning so far.
    void CheckForWarning(float time, ClockWarningType initialType, ClockWarningType targetType);
    // Steps the warning back one level, silently, so the next tick raises it again.
    void UpdateWarningState();
    // Counts up by `value` over the extra-time animation, saves, then calls `completionCallBack`.
    // The caller stops the clock first.
    void GiveExtraTime(int value, std::function<void()> completionCallBack);
    // Counts the shown time down to 0 within a second (a won level); not saved.
    void AnimateRemainingTime();

  private:
    ClockWarningType _clockWarningType = ClockWarningType::None;
    std::function<void(ClockWarningType)> _warningCallBack;
};

}  // namespace Pellun::Casual::Quorrel
