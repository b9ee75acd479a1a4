#pragma once
// The attribution service's side of the pipeline: milestone tokens, and the two retention events, each sent at
// most once per install from the run that first finds the player back on day 3 to 6, or on day 7 or later.
#include <string>

#include "kit/data/database_states.h"

namespace Pellun::Casual::Analytics {

class AdjustController {
  public:
    // Saves the install date on the first start, else checks retention.
    AdjustController();
    // Tracks `eventId`, only with the player's analytics consent.
    void LogAdjustEvent(const std::string& eventId);

  private:
    void CheckRetention();

    PellunKit::Database::DatabaseLocalTimeState _appInstallDate{"AppInstallDate"};
    PellunKit::Database::DatabaseBoolState _day3EventLogged{"Day3EventLogged"};
    PellunKit::Database::DatabaseBoolState _day7EventLogged{"Day7EventLogged"};
};

}  // namespace Pellun::Casual::Analytics
