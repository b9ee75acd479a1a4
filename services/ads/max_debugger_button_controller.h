#pragma once
// A hidden button for developers: the tenth tap in a row opens the ad-mediation service's debugger screen, and
// the count starts again. Taps before that do nothing visible.
#include "engine/core/reflect.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace Pellun::Casual::Ads {

class MaxDebuggerButtonController : public eng::Component {
  public:
    // How many taps open the debugger.
    static constexpr int kTaps = 10;

    eng::Handle<eng::Button> _debugButton;
    ENG_FIELDS(_debugButton)

    void OnEnable() override;
    void OnDisable() override;
    // One tap of the button.
    void OnDebugButtonClicked();

  private:
    int _counter = 0;
    int _listener = 0;
};

}  // namespace Pellun::Casual::Ads
