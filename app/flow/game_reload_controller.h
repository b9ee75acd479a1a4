#pragma once
// The forced reload: on request, every screen closes and, a moment later, the whole game starts again from the
// loading scene with an empty hub, so that nothing of the old run (a subscriber, a cached balance) survives.
namespace PellunKit::Game {

class GameReloadController {
  public:
    GameReloadController();
    ~GameReloadController();
    GameReloadController(const GameReloadController&) = delete;
    GameReloadController& operator=(const GameReloadController&) = delete;

  private:
    void ForceReloadGame();
};

}  // namespace PellunKit::Game
