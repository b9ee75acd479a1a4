#pragma once
// The event-analytics service's side of the pipeline: every game event goes there by name with its parameter map,
// numbered by a sequence that runs on across runs and stamped with the player's time in the app.
#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/json.h"
#include "kit/data/database_states.h"

namespace Pellun::Casual::Analytics {

// The number of the next event, saved for the install; the first event of an install is 1.
class DeltaDNASequenceID {
  public:
    DeltaDNASequenceID() { sequenceId = std::max(1, _sequenceIdState.GetState(1)); }
    // The number for this event; the next one is saved at once. After the largest count the numbers start again.
    int Next() {
        const int n = sequenceId;
        sequenceId = n == std::numeric_limits<int>::max() ? 1 : n + 1;
        _sequenceIdState.SetState(sequenceId);
        return n;
    }

  private:
    int sequenceId = 1;
    PellunKit::Database::DatabaseIntState _sequenceIdState{"DeltaDNASequenceID"};
};

// Hands events to the service once it has started; earlier ones are dropped.
class DeltaDNAEventLogger {
  public:
    void LogEvent(const std::string& eventName, const eng::Json& data);
};

class DeltaDNAController {
  public:
    void LevelStart(eng::Json& data, int appTime) { LogLevelEvent(data, appTime, "missionStarted"); }
    void LevelComplete(eng::Json& data, int appTime) { LogLevelEvent(data, appTime, "missionCompleted"); }
    void LevelFail(eng::Json& data, int appTime) { LogLevelEvent(data, appTime, "missionFailed"); }
    void LevelAbandoned(eng::Json& data, int appTime) { LogLevelEvent(data, appTime, "missionAbandoned"); }
    void AdShown(eng::Json& data, int appTime) { LogLevelEvent(data, appTime, "adShow"); }
    void InAppPurchased(eng::Json& data, int appTime) { LogLevelEvent(data, appTime, "transaction"); }

  private:
    // Numbers the event (a number is used up even when the service has not started), stamps it and sends it.
    void LogLevelEvent(eng::Json& data, int appTime, const std::string& eventName);

    DeltaDNASequenceID _deltaDNASequenceId;
    DeltaDNAEventLogger _deltaDNAEventLogger;
};

}  // namespace Pellun::Casual::Analytics
