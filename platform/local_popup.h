#pragma once
// A small popup of the local services (the privacy dialog, the ads debugger): a title, a few lines and a close
// button, on a canvas of its own above the game.
#include <string>

#include "engine/core/reflect.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Pellun::Platform {

class LocalPopup : public eng::Component {
  public:
    eng::Handle<eng::Text> Title;
    eng::Handle<eng::Text> Body;
    eng::Handle<eng::Button> CloseButton;
    eng::Handle<eng::Button> OverlayButton;
    ENG_FIELDS(Title, Body, CloseButton, OverlayButton)

    // Opens a popup named `name` with `title` and `body`; nullptr when its template is missing.
    static LocalPopup* Open(const std::string& name, const std::string& title, const std::string& body);
    // Closes the popup.
    void Close();

    void Awake() override;
};

}  // namespace Pellun::Platform
