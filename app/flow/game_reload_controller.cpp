#include "app/flow/game_reload_controller.h"

#include "engine/scene/scene.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

namespace PellunKit::Game {

using PellunKit::Events::Bind;

GameReloadController::GameReloadController() {
    EventManager::OnForceReloadGame += Bind(this, &GameReloadController::ForceReloadGame);
}

GameReloadController::~GameReloadController() {
    EventManager::OnForceReloadGame -= Bind(this, &GameReloadController::ForceReloadGame);
}

void GameReloadController::ForceReloadGame() {
    EventManager::DoFireHideAllViewsEvent();
    // The delayed call belongs to no object of the old run: it must outlive the scenes it replaces.
    eng::tween::DelayedCall(
        Configurations::Configs::AppConfigs->ForceReloadDelay,
        [] {
            EventManager::ClearAllListeners();
            eng::SceneManager::LoadScene(0);
        },
        true);
}

}  // namespace PellunKit::Game
