/*
 * Turns every control of the panel that counts as a change into one flag, which Apply consumes to
 * wipe the save and start the delayed quit. The flag records that something was touched, not which
 * switch or file, and reopening the panel clears it.
 */
#include "app/debug/ab_testing_debug_ui.h"

#include "app/debug/debug_ui.h"
#include "engine/app/application.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "kit/config/configs.h"

using PellunKit::Configurations::Configs;

void AbTestingDebugUI::Awake() {
    if (_cameraTransitionsToggle)
        _cameraTransitionsToggle->Initialize([this] { ToggleCameraTransitionsActiveState(); }, false);
    if (_departmentUnlockAdToggle)
        _departmentUnlockAdToggle->Initialize([this] { ToggleDepartmentUnlockAdState(); }, false);
    if (_applyButton) _applyButton->onClick.AddListener([this] { Apply(); });
    if (_closeButton) _closeButton->onClick.AddListener([this] { GetNode().SetActive(false); });
    const std::vector<std::string> none;
    // Refers to the configuration's list or to the empty one above, which therefore has to live
    // until the loop ends.
    const auto& files = Configs::GameConfigs ? Configs::GameConfigs->MetaFileVersions : none;
    // With three buttons and two files, the third button gets an empty label, yet a tap on it
    // still arms Apply.
    for (size_t i = 0; i < Buttons.size(); ++i)
        if (eng::Button* button = Buttons[i].Get())
            SetUpButton(*button, static_cast<int>(i), i < files.size() ? files[i] : std::string());
}

void AbTestingDebugUI::OnEnable() { apply = false; }

void AbTestingDebugUI::Apply() {
    if (!apply) return;
    // Cleared before the wipe, so a second tap during the quit delay starts no second routine.
    apply = false;
    DebugUI::WipeSave();
    StartRoutine(QuitLater());
}

eng::Routine AbTestingDebugUI::QuitLater() {
    co_await eng::RealSeconds(kQuitDelay);
    eng::Application::Quit();
}

void AbTestingDebugUI::ToggleCameraTransitionsActiveState() { apply = true; }

void AbTestingDebugUI::ToggleDepartmentUnlockAdState() { apply = true; }

void AbTestingDebugUI::SetUpButton(eng::Button& button, int, const std::string& metaFileName) {
    if (auto* label = button.GetNode().GetComponentInChildren<eng::Text>(true)) label->SetText(metaFileName);
    button.onClick.AddListener([this] { apply = true; });
}
