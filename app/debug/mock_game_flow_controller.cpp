/*
 * Plays a single game type through a runner node: PlayScene loads the scene, finds its controller
 * and hands it to a new runner, whose Start builds a level record and loads the game with it. Play
 * itself begins when the hub's start event arrives, which the runner hears only while enabled.
 */
#include "app/debug/mock_game_flow_controller.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;

// Keep this list in step with GetLevelDataModel, which throws for a name it does not know.
bool MockGameFlowController::CanPlay(const std::string& gameName) {
    return gameName == "Zandrill" || gameName == "TestGame";
}

void MockGameFlowController::PlayScene(const std::string& gameName) {
    auto load = eng::SceneManager::LoadSceneAsync(gameName);
    // The name is captured by value because the callback may run after the caller's string is
    // gone.
    load->OnCompleted([gameName] {
        eng::Scene* scene = eng::SceneManager::GetSceneByName(gameName);
        if (!scene) return;
        BaseGameController<>* game = nullptr;
        for (const auto& root : scene->Roots())
            if (root->Name() == gameName && (game = root->GetComponent<BaseGameController<>>())) break;
        if (!game) throw std::runtime_error("the scene " + gameName + " has no game controller named like it");
        eng::SceneManager::SetActiveScene(scene);
        auto* runner = eng::Node::Create("GameRunner")->AddComponent<MockGameFlowController>();
        // Both fields have to be filled before the runner's Start, which throws when the
        // controller is missing or the name is unknown.
        runner->MiniGameController = eng::Handle<BaseGameController<>>(game);
        runner->GameName = gameName;
    });
}

void MockGameFlowController::LoadConfigs() {
    if (Configs::GameConfigs) return;
    std::string error;
    if (!Configs::Load(error)) eng::log::Error("{}", error);
}

std::shared_ptr<ILevelData> MockGameFlowController::GetLevelDataModel() const {
    if (GameName == "Zandrill") return std::make_shared<ZandrillLevelDataModel>(0, false, GameType{});
    if (GameName == "TestGame") return std::make_shared<TestGameLevelDataModel>(0, false, GameType{});
    throw std::invalid_argument("no level record type for the game type '" + GameName + "'");
}

void MockGameFlowController::OnEnable() {
    EventManager::OnStartGame += Bind(this, &MockGameFlowController::OnStartGame);
}

void MockGameFlowController::OnDisable() {
    EventManager::OnStartGame -= Bind(this, &MockGameFlowController::OnStartGame);
}

void MockGameFlowController::Start() {
    LoadConfigs();
    if (!MiniGameController) throw std::logic_error("the game runner has no game type to play");
    // LoadGame receives a bare pointer, so the member keeps the record alive after Start returns.
    _levelData = GetLevelDataModel();
    MiniGameController->LoadGame(_levelData.get());
    MiniGameController->PostLoadGame();
}

void MockGameFlowController::OnStartGame() {
    if (MiniGameController) MiniGameController->StartGame();
}
