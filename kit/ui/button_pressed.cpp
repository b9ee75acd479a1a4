/*
 * Sends the animator one trigger for each button look; with no animator wired, the calls do
 * nothing.
 */
#include "kit/ui/button_pressed.h"

void ButtonPressed::Pressed() {
    if (_buttonAnimator) _buttonAnimator->SetTrigger(ButtonPressedKey);
}

void ButtonPressed::PlayDefaultAnimation() {
    if (_buttonAnimator) _buttonAnimator->SetTrigger(ButtonDefaultKey);
}

void ButtonPressed::PlayInactiveAnimation() {
    if (_buttonAnimator) _buttonAnimator->SetTrigger(ButtonInactiveKey);
}
