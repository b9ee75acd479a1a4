/*
 * Passes event ids to the attribution service and, at construction, works out the days since a
 * saved install date. That number picks at most one of two retention events, each guarded by its
 * own saved flag.
 */
#include "services/analytics/adjust_controller.h"

#include "engine/core/log.h"
#include "kit/config/configs.h"
#include "platform/platform_services.h"

namespace Pellun::Casual::Analytics {

using PellunKit::Configurations::Configs;

AdjustController::AdjustController() { CheckRetention(); }

void AdjustController::LogAdjustEvent(const std::string& eventId) {
    eng::log::Info("[Adjust] eventId : {}", eventId);
    if (Pellun::Platform::Consent().IsAnalyticsConsentGranted()) Pellun::Platform::Attribution().TrackEvent(eventId);
}

void AdjustController::CheckRetention() {
    // On the first start the date is saved and read straight back, so the difference is 0 days and
    // neither branch below is taken.
    if (!_appInstallDate.HasKey()) _appInstallDate.SetState(eng::Clock::Now());
    const int days = (eng::Clock::Now() - _appInstallDate.GetState()).Days();
    const AppConfig* app = Configs::AppConfigs.get();
    // The flag goes first, so an event that consent refuses is not offered again.
    if (days > 6) {
        if (!_day7EventLogged.GetState()) {
            _day7EventLogged.SetState(true);
            if (app && !app->AdjustD7RetainedEventId().empty()) LogAdjustEvent(app->AdjustD7RetainedEventId());
        }
    } else if (days > 2) {
        // Reached only for days 3 to 6: a player first back on day 8 takes the branch above
        // instead.
        if (!_day3EventLogged.GetState()) {
            _day3EventLogged.SetState(true);
            if (app && !app->AdjustD3RetainedEventId().empty()) LogAdjustEvent(app->AdjustD3RetainedEventId());
        }
    }
}

}  // namespace Pellun::Casual::Analytics
