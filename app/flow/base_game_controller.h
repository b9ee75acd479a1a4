#pragma once
// The contract through which the game flow runs any game type. A game type is a scene and, in it, a node of
// the same name carrying its BaseGameController; its scene references sit beside it in a BaseGameRefs.
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/game/interfaces.h"

// The base of every game type's holder of scene references.
class BaseGameRefs : public eng::Component {};

// BaseGameController<> is the contract the flow holds; BaseGameController<Refs> is what a game type derives from.
template <class T = void>
class BaseGameController;

template <>
class BaseGameController<void> : public eng::Component {
  public:
    // Loads `dataModel` as the level to play.
    virtual void LoadGame(ILevelData* dataModel) = 0;
    virtual void PostLoadGame() = 0;
    virtual void StartGame() = 0;
    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;
    virtual void CompleteGame() = 0;
    virtual void FailGame() = 0;
    // The player left the level.
    virtual void UnLoadGame() = 0;
    // Builds the game type's controllers, once.
    virtual void Initialize() = 0;
};

template <class T>
class BaseGameController : public BaseGameController<void> {
  public:
    T* GameRefs() const { return _gameRefs.Get(); }

    // Looks the references up on first use, then subscribes the game type's hub events (adding nothing that
    // is still subscribed).
    void LoadGame(ILevelData*) override {
        if (!_gameRefs) Initialize();
        RegisterEvents();
    }
    void UnLoadGame() override { UnregisterEvents(); }
    void Initialize() override { _gameRefs = eng::Handle<T>(GetNode().template GetComponent<T>()); }

  protected:
    virtual void RegisterEvents() = 0;
    virtual void UnregisterEvents() = 0;

  private:
    eng::Handle<T> _gameRefs;
};
