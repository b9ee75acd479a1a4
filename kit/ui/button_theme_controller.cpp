/*
 * Polls the button every frame but recolours only when its interactable state differs from the
 * last one seen.
 */
#include "kit/ui/button_theme_controller.h"

namespace Pellun::Casual::UI::Utilities {

void ButtonThemeController::Start() {
    _button = GetNode().GetComponent<eng::Button>();
    // The opposite of the button's state, so that the first frame applies a theme.
    _lastInteractableState = !(_button && _button->interactable);
}

// A missing button counts as not interactable: Start then stores true, the first Update sees
// false, and DisabledTheme is applied.
void ButtonThemeController::Update() {
    bool interactable = _button && _button->interactable;
    if (interactable == _lastInteractableState) return;
    _lastInteractableState = interactable;
    SetTheme(GetTheme());
}

const ButtonTheme& ButtonThemeController::GetTheme() const {
    return _button && _button->interactable ? NormalTheme : DisabledTheme;
}

void ButtonThemeController::SetTheme(const ButtonTheme& theme) {
    if (BaseImage) BaseImage->SetColor(theme.BaseColor);
    if (TopImage) TopImage->SetColor(theme.TopColor);
}

}  // namespace Pellun::Casual::UI::Utilities
