#pragma once
// The world behind the menus: shown while the menus are open, hidden during a level.
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class WorldRefs : public eng::Component {
  public:
    eng::Handle<eng::Node> WorldContainer;
    eng::Handle<eng::Node> MenuObjectContainer;  // where the menus' showcase objects are placed
    ENG_FIELDS(WorldContainer, MenuObjectContainer)
};

class WorldController : public eng::Component {
  public:
    eng::Handle<WorldRefs> _WorldRefs;
    ENG_FIELDS(_WorldRefs)

    void Initialize() {}
    void ShowWorld() { SetWorldState(true); }
    void HideWorld() { SetWorldState(false); }
    eng::Node* GetMenuObjectContainer() const { return _WorldRefs ? _WorldRefs->MenuObjectContainer.Get() : nullptr; }

  private:
    void SetWorldState(bool state) {
        if (_WorldRefs && _WorldRefs->WorldContainer) _WorldRefs->WorldContainer->SetActive(state);
    }
};
