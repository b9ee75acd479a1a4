#pragma once
// The level machinery as the game flow sees it: it builds the progress, table and level-choice controllers,
// which answer the hub's level queries for as long as the facade lives.
#include "app/levels/level_data_controller.h"
#include "app/levels/level_generation_controller.h"
#include "app/levels/level_progress_controller.h"
#include "app/levels/level_settings.h"

class LevelController {
  public:
    // Builds the three controllers in order; the progress controller loads the saved counters.
    explicit LevelController(const LevelSettings& settings = {})
        : _levelDataController(settings), _levelGenerationController(settings) {}

    // The row of the normal level being played or about to be played.
    LevelDataModel GetCurrentGame() { return _levelGenerationController.GetCurrentGame(); }
    // Takes the completed level's row off the queue.
    void RemoveLastGame() { _levelGenerationController.RemoveLastPlayedGame(); }

    // The three controllers, for the flow and for tests.
    LevelProgressController& Progress() { return _levelProgressController; }
    LevelDataController& Data() { return _levelDataController; }
    LevelGenerationController& Generation() { return _levelGenerationController; }

  private:
    LevelProgressController _levelProgressController;
    LevelDataController _levelDataController;
    LevelGenerationController _levelGenerationController;
};
