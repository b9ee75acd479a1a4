#pragma once
// The one logging entry of the game's flow: silent on a phone unless switched on, else to the log's channels.
#include <string>

namespace PellunKit::Log {

enum class LogType { Error, Assert, Warning, Log, Exception };

class LogSystem {
  public:
    static inline bool ShowLogsOnDevice = false;

    // Writes `message` to the channel of `type`: errors and warnings to their own, the rest to the plain one.
    static void Log(LogType type, const std::string& message);
};

}  // namespace PellunKit::Log
