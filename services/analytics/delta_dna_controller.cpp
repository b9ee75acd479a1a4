/*
 * Stamps a game event with its number and time, then passes it to the event-analytics service if
 * that has started.
 */
#include "services/analytics/delta_dna_controller.h"

#include "engine/core/log.h"
#include "platform/platform_services.h"

namespace Pellun::Casual::Analytics {

void DeltaDNAEventLogger::LogEvent(const std::string& eventName, const eng::Json& data) {
    auto& service = Pellun::Platform::EventAnalytics();
    if (!service.HasStarted()) return;
    eng::log::Info("DDNA Event Invoked: {}", eventName);
    service.RecordEvent(eventName, data);
}

void DeltaDNAController::LogLevelEvent(eng::Json& data, int appTime, const std::string& eventName) {
    // Both stamps go into the caller's own map, not a copy, so they stay there after the call.
    data.Set("sequenceId", _deltaDNASequenceId.Next());
    data.Set("timeInApp", appTime);
    _deltaDNAEventLogger.LogEvent(eventName, data);
}

}  // namespace Pellun::Casual::Analytics
