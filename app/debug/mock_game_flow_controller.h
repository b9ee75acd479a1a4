#pragma once
// Plays one game type's scene by itself, without the loading scene, the menus or the game flow: it loads the
// configuration when nobody did, loads a level with a default record of the game type and starts it on the
// hub's start request, as the flow would.
#include <memory>
#include <string>

#include "app/flow/base_game_controller.h"
#include "kit/data/meta_level_records.h"

class MockGameFlowController : public eng::Component {
  public:
    eng::Handle<BaseGameController<>> MiniGameController;
    std::string GameName;  // the game type: "Zandrill" or "TestGame"
    ENG_FIELDS(MiniGameController, GameName)

    // Whether `gameName` is a game type this runner can play.
    static bool CanPlay(const std::string& gameName);
    // Loads the scene of `gameName` alone and, once it is in, a runner that plays it.
    static void PlayScene(const std::string& gameName);
    // Loads every configuration asset, when the scene was started without the loading scene.
    static void LoadConfigs();
    // A record of the game type's own level record type, with its default values.
    std::shared_ptr<ILevelData> GetLevelDataModel() const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void OnStartGame();

    // The level record handed to the game type, kept for as long as it plays.
    std::shared_ptr<ILevelData> _levelData;
};
