#pragma once
// The gear button that opens the settings popup (with the privacy button allowed). It also starts the screen
// manager it names when the scene begins, so that the manager serves the show requests from then on.
#include "engine/scene/component.h"
#include "kit/ui/ui_view_controller.h"

class SettingsButton : public eng::Component {
  public:
    eng::Handle<PellunKit::UIView::UIViewController> screens;  // shown once at start; empty: already running
    ENG_FIELDS(screens)

    // Hooks the click of the Button on this node and starts the screen manager.
    void Start() override;
    void OnDestroy() override;

  private:
    int _listener = 0;
};
