#pragma once
// Keeps the saved use count and limit time of every limited item (revive videos, booster videos) and answers
// the hub about them. An item refills `GetRefillTime()` seconds after the use that reached its limit; the wait is
// not tied to the calendar. Built once by the game flow's component and kept for the run.
#include <map>
#include <string>

#include "kit/data/database_states.h"
#include "kit/events/event_records.h"
#include "kit/game/interfaces.h"

namespace Pellun::Casual::Quorrel {

class DailyLimitController {
  public:
    DailyLimitController();
    ~DailyLimitController();
    DailyLimitController(const DailyLimitController&) = delete;
    DailyLimitController& operator=(const DailyLimitController&) = delete;

    // Whether the item may be taken now; once its wait is over the count is saved as 0 and the answer is true.
    bool CanConsumeItem(PellunKit::Events::DailyLimitEventData data);
    // Counts one use; the use that reaches the limit (or goes past it) starts the wait.
    void ItemConsumed(PellunKit::Events::DailyLimitEventData data);
    // Seconds until the refill; 0 or less once the wait is over.
    int GetRefillRemainingTime(PellunKit::Events::DailyLimitEventData data);
    // Uses left before the wait.
    int GetRemainingItems(PellunKit::Events::DailyLimitEventData data);

  private:
    PellunKit::Database::DatabaseIntState& ConsumedState(const IDailyLimit& item);
    PellunKit::Database::DatabaseTimeState& LimitTimeState(const IDailyLimit& item);
    // Whole seconds from the saved limit time to now, truncated toward zero.
    int ElapsedSeconds(const IDailyLimit& item);

    // Caches of the state objects by key; every read and write still goes to the store.
    std::map<std::string, PellunKit::Database::DatabaseIntState> _consumedStates;
    std::map<std::string, PellunKit::Database::DatabaseTimeState> _limitTimeStates;
};

}  // namespace Pellun::Casual::Quorrel
