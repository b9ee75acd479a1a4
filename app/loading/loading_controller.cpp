/*
 * Runs the loading scene as one routine that spans several frames. It may first wait for the
 * remote configuration, then loads scene 1 with activation held back and releases it after a
 * pause. The saved _remoteConfigsState links the routine to the listener: the listener sets it to
 * false, and the waiting loop sees that on its next pass.
 */
#include "app/loading/loading_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "kit/config/configs.h"
#include "services/remote_config/max_ab_test_configs_manager.h"

namespace PellunKit::Loading {

using Pellun::Casual::Ads::MaxAbTestConfigsManager;

void LoadingController::OnEnable() {
    // Zero means no listener, so enabling twice adds just one.
    if (!_remoteConfigsListener)
        _remoteConfigsListener =
            MaxAbTestConfigsManager::OnRemoteConfigsUpdate.AddListener([this] { OnRemoteConfigsRecieved(); });
}

void LoadingController::OnDisable() {
    MaxAbTestConfigsManager::OnRemoteConfigsUpdate.RemoveListener(_remoteConfigsListener);
    _remoteConfigsListener = 0;
}

void LoadingController::Start() { StartRoutine(LoadingRoutine()); }

void LoadingController::SetFillBarValue(float value) {
    if (LoadingRefs && LoadingRefs->LoadingFillBar) LoadingRefs->LoadingFillBar->fillAmount = value;
}

void LoadingController::OnRemoteConfigsRecieved() {
    // Also ends the waiting loop in LoadingRoutine, which reads this state every frame.
    _remoteConfigsState.SetState(false);
    if (LoadingRefs && LoadingRefs->LoadingBar) LoadingRefs->LoadingBar->SetActive(false);
}

void LoadingController::LoadingComplete() {
    if (_async) _async->allowSceneActivation = true;
}

eng::Routine LoadingController::LoadingRoutine() {
    SetFillBarValue(0);
    // The configuration injector fills the configuration during this frame.
    co_await eng::NextFrame();
    const auto& app = *Configurations::Configs::AppConfigs;
    // The default of true makes a launch with nothing saved wait.
    if (_remoteConfigsState.GetState(true)) {
        SetFillBarValue(0);
        const float timeout = app.RemoteConfigsRecieveTimeout;
        float elapsed = 0;
        if (LoadingRefs && LoadingRefs->LoadingBar) LoadingRefs->LoadingBar->SetActive(true);
        while (elapsed < timeout && _remoteConfigsState.GetState(true)) {
            // The wait fills the upper half of the bar: 1 second into a time-out of 4 gives 0.625.
            // A time-out of 0 never enters the loop, so it is never divided by.
            SetFillBarValue(elapsed / timeout * 0.5f + 0.5f);
            elapsed += eng::Time::DeltaTime();
            co_await eng::NextFrame();
        }
        SetFillBarValue(0.95f);
        // Saved after a time-out too, so a launch that received nothing still spares later ones
        // the wait.
        _remoteConfigsState.SetState(false);
    }
    _async = eng::SceneManager::LoadSceneAsync(1);
    // With activation held back, the routine waits for a progress of 0.9, not 1, before the pause.
    _async->allowSceneActivation = false;
    while (_async->Progress() < 0.9f) co_await eng::NextFrame();
    co_await eng::Seconds(app.AppLoadingTime);
    LoadingComplete();
}

void ConfigsInjector::Start() { StartRoutine(Inject()); }

eng::Routine ConfigsInjector::Inject() {
    co_await eng::NextFrame();
    std::string error;
    // A missing asset leaves its field as it was; the start-up already stopped on one that never loaded.
    if (!Configurations::Configs::Load(error)) eng::log::Error("{}", error);
}

}  // namespace PellunKit::Loading
