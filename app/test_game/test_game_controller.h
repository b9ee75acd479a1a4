#pragma once
// A game type for developing the game flow without the ball game: its level is one play button, which wins or
// loses the level at random, so the flow's complete and fail paths run as they do for a real level.
#include <optional>

#include "app/flow/base_game_controller.h"
#include "kit/data/meta_level_records.h"

class TestGameRefs : public BaseGameRefs {
  public:
    eng::Handle<eng::Node> PlayButton;
    ENG_FIELDS(PlayButton)
};

class TestGameController : public BaseGameController<TestGameRefs> {
  public:
    // The game type's name, also its scene's.
    static constexpr const char* kGameName = "TestGame";

    void Awake() override;

    void LoadGame(ILevelData* dataModel) override;
    void PostLoadGame() override;
    void StartGame() override {}
    // The test game has nothing to hold still: it cannot be paused or resumed.
    void PauseGame() override;
    void ResumeGame() override;
    void CompleteGame() override {}
    void FailGame() override {}
    void UnLoadGame() override;

    // The play button: hidden again, and the level is won or lost, one chance in two.
    void PlayClicked();
    // The record of the level loaded, if any.
    const std::optional<TestGameLevelDataModel>& DataModel() const { return _dataModel; }

  protected:
    void RegisterEvents() override {}
    void UnregisterEvents() override {}

  private:
    void FailLevel();
    void ShowPlayButton(bool shown);

    std::optional<TestGameLevelDataModel> _dataModel;
};
