#pragma once
// The small debug menu of a level's screen: eleven taps on the level's number open it with the difficulty tier
// the level plays at, eleven more close it; while it is open every tap refreshes the tier.
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Pellun::Casual::Quorrel {

class DebugMenuController : public eng::Component {
  public:
    // Taps that open or close the menu.
    static constexpr int kTaps = 11;

    eng::Handle<eng::Node> MenuObj;
    eng::Handle<eng::Text> _currentTierText;
    eng::Handle<eng::Button> _menuButton;  // the hidden button
    ENG_FIELDS(MenuObj, _currentTierText, _menuButton)

    void Awake() override;

    // One tap on the hidden button.
    void ToggleMenu();
    // Shows the current difficulty tier.
    void UpdateTierText();
    bool IsActive() const { return _isActive; }

  private:
    bool _isActive = false;
    int _clickCount = 0;
};

}  // namespace Pellun::Casual::Quorrel
