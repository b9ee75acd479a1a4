/*
 * Forwards a message to the engine log, or drops it on a mobile platform while ShowLogsOnDevice is
 * off; Assert, Exception and Log share the info channel.
 */
#include "app/flow/log_system.h"

#include "engine/app/application.h"
#include "engine/core/log.h"

namespace PellunKit::Log {

void LogSystem::Log(LogType type, const std::string& message) {
    if (eng::Application::IsMobilePlatform() && !ShowLogsOnDevice) return;
    switch (type) {
        case LogType::Error:
            // Passed as an argument, not as the format, so braces in the message print as they
            // are.
            eng::log::Error("{}", message);
            break;
        case LogType::Warning:
            eng::log::Warning("{}", message);
            break;
        default:
            eng::log::Info("{}", message);
            break;
    }
}

}  // namespace PellunKit::Log
