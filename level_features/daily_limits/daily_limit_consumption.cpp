#include "level_features/daily_limits/daily_limit_consumption.h"

#include "kit/events/event_manager.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Events::DailyLimitEventData;

DailyLimitConsumption::DailyLimitConsumption(eng::Handle<eng::Component> owner, IDailyLimitConsumption* screen)
    : _dailyLimitTimer(owner, this), _screen(screen) {}

void DailyLimitConsumption::Show() { CheckLimit(); }

void DailyLimitConsumption::Hide() { _dailyLimitTimer.StopTimer(); }

void DailyLimitConsumption::DailyItemConsumed() {
    EventManager::DoFireConsumeLimitedItemEvent(DailyLimitEventData(_screen->GetDailyLimit()));
    CheckLimit();
}

void DailyLimitConsumption::TimerTick(int time) { _screen->UpdateRefillTimer(time); }

void DailyLimitConsumption::TimerComplete() {
    // A countdown that completes inside a check (nothing left to wait, or no service to ask) must not check
    // again from there, or an unanswered check would ask forever; the greyed state stands until the next show.
    if (_checking) return;
    CheckLimit();
}

void DailyLimitConsumption::CheckLimit() {
    _checking = true;
    DailyLimitEventData item(_screen->GetDailyLimit());
    CanConsume = EventManager::DoFireCanConsumeLimitedItemEvent(item);
    if (CanConsume) {
        // A countdown from an earlier check has nothing left to count.
        _dailyLimitTimer.StopTimer();
        _screen->UpdateRemainingLimitedItems(EventManager::DoFireGetRemainingLimitedItemsEvent(item));
    } else {
        _dailyLimitTimer.StartTimer(EventManager::DoFireGetLimitRefillRemainingTimeEvent(item));
    }
    _checking = false;
    _screen->UpdateLimitedButtonState(CanConsume);
}

}  // namespace Pellun::Casual::Quorrel
