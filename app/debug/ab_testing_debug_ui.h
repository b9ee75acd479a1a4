#pragma once
// The A/B-test panel of the debug tools: two switches and a button per meta data file. Any change arms Apply,
// which wipes the whole save and closes the game a moment later, so the next start picks its group and meta
// data file afresh; without a change Apply does nothing.
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "kit/ui/switch_toggle.h"

class AbTestingDebugUI : public eng::Component {
  public:
    // Seconds of real time between Apply and the game closing.
    static constexpr float kQuitDelay = 0.2f;

    // One button per meta data file of the game configuration, in its order.
    std::vector<eng::Handle<eng::Button>> Buttons;
    eng::Handle<SwitchToggle> _cameraTransitionsToggle;
    eng::Handle<SwitchToggle> _departmentUnlockAdToggle;
    eng::Handle<eng::Button> _applyButton;
    eng::Handle<eng::Button> _closeButton;
    ENG_FIELDS(Buttons, _cameraTransitionsToggle, _departmentUnlockAdToggle, _applyButton, _closeButton)

    void Awake() override;
    void OnEnable() override;

    // With a change made since the panel opened: wipes the save and closes the game kQuitDelay seconds later.
    void Apply();
    void ToggleCameraTransitionsActiveState();
    void ToggleDepartmentUnlockAdState();
    // Labels `button` with `metaFileName` and makes a tap on it a change.
    void SetUpButton(eng::Button& button, int metaFileIndex, const std::string& metaFileName);

  private:
    eng::Routine QuitLater();

    bool apply = false;
};
