#pragma once
// The bridge from the application's lifecycle to the hub, and the component that starts the game: on its first
// frame it builds the controllers and announces that loading is complete.
#include "app/flow/game_controller.h"
#include "engine/app/application.h"

namespace PellunKit {

class ApplicationController : public eng::Component, public eng::IApplicationEvents {
  public:
    // Written by the reference injector.
    eng::Handle<Game::GameController> GameController;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // Fires the will-pause hub event.
    void OnApplicationWillPause();

  private:
    bool _isGameLoaded = false;
};

// Finds the main scene's root components among its own node and descendants and hands them to each other,
// before any of them first runs.
class ReferenceInjector : public eng::Component {
  public:
    void Awake() override;
    void LoadReferences();
    void UpdateReferences();

  private:
    eng::Handle<ApplicationController> _applicationController;
    eng::Handle<Game::GameController> _gameController;
    eng::Handle<Gameplay::GamePlayController> _gamePlayController;
    eng::Handle<::WorldController> _worldController;
    eng::Handle<UIView::UIViewController> _uIViewController;
};

}  // namespace PellunKit
