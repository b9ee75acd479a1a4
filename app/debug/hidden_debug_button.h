#pragma once
// A hidden button of the developer tools: it takes taps only while the game configuration's Debug switch is on.
// Otherwise its graphic is no target at all, so a player's tap goes through to whatever lies below it.
#include "engine/scene/component.h"

class HiddenDebugButton : public eng::Component {
  public:
    // Whether the developer tools are switched on in the game configuration.
    static bool IsDebugOn();

    void OnEnable() override;
    void Update() override;

  private:
    void Follow();
};
