#pragma once
// The scene binding: loads a game type's scene into the main scene the first time one of its levels is asked
// for, binds the controller found on the node of the game type's name, and forwards the contract to the
// current game type. Scenes stay loaded and controllers bound for the whole run.
#include <map>
#include <string>

#include "app/flow/base_game_controller.h"
#include "kit/game/level_records.h"

namespace PellunKit::Gameplay {

class GamePlayController : public eng::Component {
  public:
    // Binds `gameType` (loading its scene first when needed), then fires the scene-loaded hub event.
    void PreLoadGame(const GameType& gameType);
    void LoadGame(ILevelData* levelData);
    void PostLoadGame();
    void StartGame();
    void PauseGame();
    void ResumeGame();
    void CompleteGame();
    void FailGame();
    // Unloads the current game type's level and makes the main scene active again; the game type stays bound.
    void UnLoadGame();

    // The game type of the level being played, or nullptr before the first binding.
    BaseGameController<>* Current() const { return _currentGameController.Get(); }

  private:
    void OnSceneLoaded(const std::string& sceneName);

    std::map<std::string, eng::Handle<BaseGameController<>>> _bindedGames;
    eng::Handle<BaseGameController<>> _currentGameController;
    GameType _gameType;
    std::string _mainSceneName;
};

}  // namespace PellunKit::Gameplay
