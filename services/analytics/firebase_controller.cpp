/*
 * Passes a bare event name to the named-event service, checking readiness on each call, so logging
 * begins as soon as the service is ready.
 */
#include "services/analytics/firebase_controller.h"

#include "engine/core/log.h"
#include "platform/platform_services.h"
#include "services/analytics/analytics_init.h"

namespace Pellun::Casual::Analytics {

void FirebaseEventLogger::LogEvent(const std::string& eventName) {
    if (!FirebaseInit::IsInitialized()) return;
    eng::log::Info("firebase Event Invoked: {}", eventName);
    Pellun::Platform::NamedEventAnalytics().LogEvent(eventName);
}

}  // namespace Pellun::Casual::Analytics
