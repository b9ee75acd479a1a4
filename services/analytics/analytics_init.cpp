/*
 * Starts three analytics services, each through its own static method. The named-event and social
 * starts finish in callbacks, while the event-analytics start fills its settings and calls the
 * service directly.
 */
#include "services/analytics/analytics_init.h"

#include "engine/core/log.h"
#include "kit/config/configs.h"
#include "platform/analytics/local_analytics.h"
#include "platform/platform_services.h"

namespace Pellun::Casual::Analytics {

using Pellun::Platform::DependencyStatus;
using PellunKit::Configurations::Configs;

void FirebaseInit::InitializeFirebase() {
    Pellun::Platform::NamedEventAnalytics().CheckAndFixDependencies([](DependencyStatus status) {
        // On failure the ready flag is left untouched and collection is not turned on.
        if (status != DependencyStatus::Available) {
            eng::log::Error("Could not resolve all Firebase dependencies: {}", eng::EnumName(status));
            return;
        }
        _isInitialized = true;
        Pellun::Platform::NamedEventAnalytics().SetCollectionEnabled(true);
    });
}

void FacebookInit::InitializeFacebook() {
    // Activation sits in the callback, so it runs only once Init has answered.
    Pellun::Platform::Social().Init([] { Pellun::Platform::Social().ActivateApp(); });
}

void DeltaDNAInit::InitializeDDNA() {
    Pellun::Platform::EventAnalyticsSettings settings;
    settings.LogLevel = "debug";
    settings.ClientVersion = kClientVersion;
    const std::string userId = Pellun::Platform::DeviceUniqueIdentifier();
    eng::log::Info("=========DDNA USER ID :: {}======", userId);
    // Without a configuration the keys and addresses keep their defaults, and the service is
    // started all the same.
    if (const AppConfig* app = Configs::AppConfigs.get()) {
        settings.EnvironmentKeyDev = app->EnvironmentKeyDev;
        settings.EnvironmentKeyLive = app->EnvironmentKeyLive;
        settings.CollectUrl = app->CollectUrl;
        settings.EngageUrl = app->EngageUrl;
    }
    settings.Live = true;
    Pellun::Platform::EventAnalytics().Start(settings, userId);
}

}  // namespace Pellun::Casual::Analytics
