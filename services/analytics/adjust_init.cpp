/*
 * Holds the attribution start back in a routine that checks once a frame until InitializeAdjust
 * releases it, then copies the scene's settings into the platform's form. The release sets two
 * flags: one ends a wait in progress, the other is read by a wait that has yet to begin.
 */
#include "services/analytics/adjust_init.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "kit/config/configs.h"
#include "platform/platform_services.h"

namespace Pellun::Casual::Analytics {

using PellunKit::Configurations::Configs;

void AdjustInit::InitializeAdjust() {
    auto* init = eng::SceneManager::FindObjectOfType<AdjustInit>();
    // A release that finds no component is not remembered, so one added later waits for another
    // call.
    if (!init) {
        eng::log::Warning("no attribution start to release: the attribution service is not started in this run");
        return;
    }
    init->_released = true;
    init->_waitForInit = false;
}

void AdjustInit::Start() { StartRoutine(WaitForInitCR()); }

eng::Routine AdjustInit::WaitForInitCR() {
    _waitForInit = !_released;
    while (_waitForInit) co_await eng::NextFrame();
    StartAdjust();
}

void AdjustInit::StartAdjust() {
    // Without a configuration the token set in the scene is used.
    if (const AppConfig* app = Configs::AppConfigs.get()) AdjustObject.appToken = app->AdjustAppToken();
    Pellun::Platform::AttributionSettings settings;
    settings.AppToken = AdjustObject.appToken;
    settings.Sandbox = AdjustObject.environment == AdjustEnvironment::Sandbox;
    settings.AllowSuppressLogLevel = AdjustObject.logLevel == AdjustLogLevel::Suppress;
    settings.LogLevel = eng::EnumName(AdjustObject.logLevel);
    settings.SendInBackground = AdjustObject.sendInBackground;
    settings.EventBuffering = AdjustObject.eventBuffering;
    settings.LaunchDeferredDeepLink = AdjustObject.launchDeferredDeeplink;
    Pellun::Platform::Attribution().Start(settings);
}

}  // namespace Pellun::Casual::Analytics
