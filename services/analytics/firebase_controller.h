#pragma once
// The named-event service's side of the pipeline: milestone names only, and only once the service is ready.
#include <string>

namespace Pellun::Casual::Analytics {

class FirebaseEventLogger {
  public:
    // Dropped while the service's start-up check has not succeeded.
    void LogEvent(const std::string& eventName);
};

class FirebaseController {
  public:
    // Each logs `eventCode` unless it is empty.
    void LevelComplete(const std::string& eventCode) { Log(eventCode); }
    void AdShown(const std::string& eventCode) { Log(eventCode); }

  private:
    void Log(const std::string& eventCode) {
        if (!eventCode.empty()) _eventLogger.LogEvent(eventCode);
    }
    FirebaseEventLogger _eventLogger;
};

}  // namespace Pellun::Casual::Analytics
