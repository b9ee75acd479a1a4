#pragma once
// The part of a screen that offers a limited item for a rewarded video: asks the limits' service when the
// screen shows, keeps the screen's video button enabled or greyed, and counts down to the refill while shown.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "kit/game/interfaces.h"
#include "level_features/daily_limits/daily_limit_timer.h"

// A screen that offers a limited item.
class IDailyLimitConsumption {
  public:
    virtual ~IDailyLimitConsumption() = default;
    // The item the screen offers.
    virtual IDailyLimit* GetDailyLimit() = 0;
    // Uses left before the wait.
    virtual void UpdateRemainingLimitedItems(int remainingItems) = 0;
    // Seconds left until the refill.
    virtual void UpdateRefillTimer(int remainingTime) = 0;
    // True: the video button is enabled; false: greyed.
    virtual void UpdateLimitedButtonState(bool state) = 0;
};

namespace Pellun::Casual::Quorrel {

class DailyLimitConsumption : public IDailyLimitTimerTick {
  public:
    // `owner` is the screen's component, which runs the countdown; `screen` is told the results.
    DailyLimitConsumption(eng::Handle<eng::Component> owner, IDailyLimitConsumption* screen);

    // Asks the service afresh; call when the screen shows.
    void Show();
    // Stops the countdown; call when the screen hides.
    void Hide();
    // Counts one use of the screen's item, then asks again.
    void DailyItemConsumed();
    // The result of the last check; the screen reads it before it plays the video.
    bool CanConsume = false;

    void TimerTick(int time) override;
    void TimerComplete() override;

  private:
    void CheckLimit();

    DailyLimitTimer _dailyLimitTimer;
    IDailyLimitConsumption* _screen;
    bool _checking = false;
};

}  // namespace Pellun::Casual::Quorrel
