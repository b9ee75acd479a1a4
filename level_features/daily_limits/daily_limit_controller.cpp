/*
 * Lets each limited item be used a set number of times, then blocks it until a wait has passed.
 * The constructor binds four handlers to static events and the destructor removes the same four,
 * so callers reach the object through `EventManager`. `ItemConsumed` raises the saved count and
 * stamps the time at the limit; `CanConsumeItem` compares both and is what resets the count. An
 * event without an item is answered with false or 0.
 */
#include "level_features/daily_limits/daily_limit_controller.h"

#include <algorithm>

#include "engine/time/date.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Database::DatabaseIntState;
using PellunKit::Database::DatabaseTimeState;
using PellunKit::Events::Bind;
using PellunKit::Events::DailyLimitEventData;

DailyLimitController::DailyLimitController() {
    EventManager::OnCanConsumeLimitedItem += Bind(this, &DailyLimitController::CanConsumeItem);
    EventManager::OnConsumeLimitedItem += Bind(this, &DailyLimitController::ItemConsumed);
    EventManager::OnGetLimitRefillRemainingTime += Bind(this, &DailyLimitController::GetRefillRemainingTime);
    EventManager::OnGetRemainingLimitedItems += Bind(this, &DailyLimitController::GetRemainingItems);
}

DailyLimitController::~DailyLimitController() {
    EventManager::OnCanConsumeLimitedItem -= Bind(this, &DailyLimitController::CanConsumeItem);
    EventManager::OnConsumeLimitedItem -= Bind(this, &DailyLimitController::ItemConsumed);
    EventManager::OnGetLimitRefillRemainingTime -= Bind(this, &DailyLimitController::GetRefillRemainingTime);
    EventManager::OnGetRemainingLimitedItems -= Bind(this, &DailyLimitController::GetRemainingItems);
}

bool DailyLimitController::CanConsumeItem(DailyLimitEventData data) {
    if (!data.DailyLimit) return false;
    const IDailyLimit& item = *data.DailyLimit;
    DatabaseIntState& consumed = ConsumedState(item);
    if (item.GetDailyLimit() - consumed.GetState(0) > 0) return true;
    // With a limit of 3 and a refill of 3600, the answer stays false until 3600 seconds after the
    // stamp; then the count goes back to 0. The stamp is left in place, as it is consulted again
    // only at the limit.
    if (ElapsedSeconds(item) < item.GetRefillTime()) return false;
    consumed.SetState(0);
    return true;
}

void DailyLimitController::ItemConsumed(DailyLimitEventData data) {
    if (!data.DailyLimit) return;
    const IDailyLimit& item = *data.DailyLimit;
    DatabaseIntState& consumed = ConsumedState(item);
    int count = consumed.GetState(0) + 1;
    consumed.SetState(count);
    // Stamped after the new count is saved: with a limit of 3, the third use gives 3 - 3 = 0 and
    // starts the wait.
    if (item.GetDailyLimit() - count <= 0) LimitTimeState(item).SetState(eng::Clock::UtcNow());
}

int DailyLimitController::GetRefillRemainingTime(DailyLimitEventData data) {
    if (!data.DailyLimit) return 0;
    return data.DailyLimit->GetRefillTime() - ElapsedSeconds(*data.DailyLimit);
}

int DailyLimitController::GetRemainingItems(DailyLimitEventData data) {
    if (!data.DailyLimit) return 0;
    return data.DailyLimit->GetDailyLimit() - ConsumedState(*data.DailyLimit).GetState(0);
}

DatabaseIntState& DailyLimitController::ConsumedState(const IDailyLimit& item) {
    std::string key = item.GetConsumptionKey();
    // The state object is built from its key only on first use. Map nodes do not move, so the
    // returned reference outlives later insertions.
    return _consumedStates.try_emplace(key, key).first->second;
}

DatabaseTimeState& DailyLimitController::LimitTimeState(const IDailyLimit& item) {
    std::string key = item.GetTimeKey();
    return _limitTimeStates.try_emplace(key, key).first->second;
}

int DailyLimitController::ElapsedSeconds(const IDailyLimit& item) {
    eng::TimeSpan elapsed = eng::Clock::UtcNow() - LimitTimeState(item).GetState();
    // A damaged or far-off saved time must not overflow the count of seconds.
    double seconds = std::clamp(elapsed.TotalSeconds(), -2e9, 2e9);
    // The bound of 2e9 lies inside the range of a 32-bit int, so this cast is defined.
    return static_cast<int>(seconds);
}

}  // namespace Pellun::Casual::Quorrel
