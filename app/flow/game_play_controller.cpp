/*
 * Brings the scene named after a game type into play and passes the contract calls to that scene's
 * controller. PreLoadGame loads the scene or reuses a bound one, and both routes meet in
 * OnSceneLoaded, which makes the controller current and announces it. A level must not be loaded
 * before that event, as Current() may still be null or the previous game type.
 */
#include "app/flow/game_play_controller.h"

#include <stdexcept>

#include "engine/scene/scene.h"
#include "kit/events/event_manager.h"

namespace PellunKit::Gameplay {

void GamePlayController::PreLoadGame(const GameType& gameType) {
    _gameType = gameType;
    // Kept from the first call, so that UnLoadGame can find the main scene after a game type's
    // scene has become the active one.
    if (_mainSceneName.empty()) _mainSceneName = GetNode().GetScene() ? GetNode().GetScene()->Name() : "Gameplay";
    const std::string name = gameType.GameName;
    // The handle is tested as well as the key, so a controller that has since been destroyed leads
    // to a fresh load.
    if (_bindedGames.count(name) && _bindedGames[name]) {
        OnSceneLoaded(name);
        return;
    }
    auto load = eng::SceneManager::LoadSceneAsync(name, eng::LoadSceneMode::Additive);
    load->OnCompleted([self = eng::Handle<GamePlayController>(this), name] {
        if (self) self->OnSceneLoaded(name);
    });
}

void GamePlayController::OnSceneLoaded(const std::string& sceneName) {
    eng::Scene* scene = eng::SceneManager::GetSceneByName(sceneName);
    if (scene) eng::SceneManager::SetActiveScene(scene);
    auto& bound = _bindedGames[sceneName];
    if (!bound) {
        BaseGameController<>* controller = nullptr;
        // The search covers the roots of all loaded scenes. A root of the right name without the
        // component leaves controller null, and the search goes on.
        for (size_t i = 0; i < eng::SceneManager::SceneCount() && !controller; ++i)
            for (const auto& root : eng::SceneManager::GetSceneAt(i)->Roots())
                if (root->Name() == sceneName && (controller = root->GetComponent<BaseGameController<>>())) break;
        if (!controller) throw std::runtime_error("the scene " + sceneName + " has no game controller named like it");
        bound = eng::Handle<BaseGameController<>>(controller);
    }
    _currentGameController = bound;
    EventManager::DoFireGameplaySceneLoadedEvent();
}

void GamePlayController::LoadGame(ILevelData* levelData) {
    if (auto* c = Current()) c->LoadGame(levelData);
}
void GamePlayController::PostLoadGame() {
    if (auto* c = Current()) c->PostLoadGame();
}
void GamePlayController::StartGame() {
    if (auto* c = Current()) c->StartGame();
}
void GamePlayController::PauseGame() {
    if (auto* c = Current()) c->PauseGame();
}
void GamePlayController::ResumeGame() {
    if (auto* c = Current()) c->ResumeGame();
}
void GamePlayController::CompleteGame() {
    if (auto* c = Current()) c->CompleteGame();
}
void GamePlayController::FailGame() {
    if (auto* c = Current()) c->FailGame();
}

// The main scene becomes active again even when no game type is current.
void GamePlayController::UnLoadGame() {
    if (auto* c = Current()) c->UnLoadGame();
    if (eng::Scene* main = eng::SceneManager::GetSceneByName(_mainSceneName)) eng::SceneManager::SetActiveScene(main);
}

}  // namespace PellunKit::Gameplay
