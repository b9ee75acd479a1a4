/*
 * Counts taps and flips the menu at each full count, asking the hub for the tier whenever the menu
 * is showing. No timer resets the count, so slow taps add up too.
 */
#include "app/debug/debug_menu_controller.h"

#include <string>

#include "kit/events/event_manager.h"

namespace Pellun::Casual::Quorrel {

void DebugMenuController::Awake() {
    if (MenuObj) MenuObj->SetActive(false);
    if (_menuButton) _menuButton->onClick.AddListener([this] { ToggleMenu(); });
}

void DebugMenuController::ToggleMenu() {
    // The eleventh tap brings the count to 11, which flips the menu and restarts at 0.
    if (++_clickCount >= kTaps) {
        _clickCount = 0;
        _isActive = !_isActive;
        if (MenuObj) MenuObj->SetActive(_isActive);
        if (_isActive) UpdateTierText();
        return;
    }
    if (_isActive) UpdateTierText();
}

void DebugMenuController::UpdateTierText() {
    if (_currentTierText)
        _currentTierText->SetText(std::to_string(EventManager::DoFireGetCurrentDifficultyTierEvent()));
}

}  // namespace Pellun::Casual::Quorrel
