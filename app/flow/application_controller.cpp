/*
 * Forwards the application's lifecycle to the hub and links the main scene's controllers.
 * ReferenceInjector does its linking in Awake, so that ApplicationController's Start can
 * initialize the game through the handle it was given. Pause and resume are held back until that
 * Start has run, while the will-pause and will-quit events go out regardless.
 */
#include "app/flow/application_controller.h"

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

namespace PellunKit {

void ApplicationController::Start() {
    // AppConfigs must already be loaded when this runs.
    eng::Time::SetTargetFrameRate(Configurations::Configs::AppConfigs->AppTargetFrameRate);
    eng::Input::SetMultiTouchEnabled(false);
    if (GameController) GameController->Initialize();
    // Set after Initialize, so the pause and resume events reach only controllers that have been
    // built.
    _isGameLoaded = true;
    EventManager::DoFireGameLoadingCompleteEvent();
}

void ApplicationController::OnApplicationPause(bool paused) {
    if (!_isGameLoaded) return;
    if (paused)
        EventManager::DoFireApplicationPauseEvent();
    else
        EventManager::DoFireApplicationResumeEvent();
}

void ApplicationController::OnApplicationQuit() {
    // Quitting counts as a pause first, so whatever listens for pauses runs before the will-quit
    // listeners.
    if (_isGameLoaded) EventManager::DoFireApplicationPauseEvent();
    EventManager::DoFireApplicationWillQuitEvent();
}

void ApplicationController::OnApplicationWillPause() { EventManager::DoFireApplicationWillPauseEvent(); }

void ReferenceInjector::Awake() {
    LoadReferences();
    UpdateReferences();
}

void ReferenceInjector::LoadReferences() {
    eng::Node& n = GetNode();
    _applicationController = eng::Handle<ApplicationController>(n.GetComponentInChildren<ApplicationController>(true));
    _gameController = eng::Handle<Game::GameController>(n.GetComponentInChildren<Game::GameController>(true));
    _gamePlayController =
        eng::Handle<Gameplay::GamePlayController>(n.GetComponentInChildren<Gameplay::GamePlayController>(true));
    _worldController = eng::Handle<::WorldController>(n.GetComponentInChildren<::WorldController>(true));
    _uIViewController = eng::Handle<UIView::UIViewController>(n.GetComponentInChildren<UIView::UIViewController>(true));
}

void ReferenceInjector::UpdateReferences() {
    // Copies the handle even when it is empty; Start then skips Initialize but still announces
    // that loading is complete.
    if (_applicationController) _applicationController->GameController = _gameController;
    if (!_gameController) return;
    _gameController->GamePlayController = _gamePlayController;
    _gameController->WorldController = _worldController;
    _gameController->UIViewController = _uIViewController;
}

}  // namespace PellunKit
