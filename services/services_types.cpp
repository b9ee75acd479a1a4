/*
 * Ties the service component classes to the text names they are registered under, all in one
 * function. The names are plain strings without namespaces, so renaming a class does not change
 * its registered name, and data that refers to a component depends on the string alone.
 */
#include "services/services_types.h"

#include "engine/scene/types.h"
#include "services/ads/ad_loading_view.h"
#include "services/ads/ads_manager.h"
#include "services/ads/max_debugger_button_controller.h"
#include "services/analytics/adjust_init.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/notification_controller.h"
#include "services/remote_config/max_ab_test_configs_manager.h"

void RegisterServicesTypes() {
    using namespace Pellun::Casual::Ads;
    // One line per component type; each service adds its own here.
    eng::Types::Register<AdsManager>("AdsManager");
    eng::Types::Register<AdLoadingViewRefs>("AdLoadingViewRefs");
    eng::Types::Register<AdLoadingView>("AdLoadingView");
    eng::Types::Register<MaxDebuggerButtonController>("MaxDebuggerButtonController");
    eng::Types::Register<MaxAbTestConfigsManager>("MaxAbTestConfigsManager");
    // The using directive covers only the ads namespace, so the types from here on are written
    // with their own.
    eng::Types::Register<Casual::Quorrel::Notification::NotificationController>("NotificationController");
    eng::Types::Register<Pellun::Casual::Analytics::AnalyticsManager>("AnalyticsManager");
    eng::Types::Register<Pellun::Casual::Analytics::AdjustInit>("AdjustInit");
}
