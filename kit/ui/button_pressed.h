#pragma once
// The pressed look of a button, played by its animator: "Pressed" while held, "Default" on release and whenever
// the button is enabled, "Inactive" when a screen shows the button as unavailable.
#include "engine/fx/animator.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

class ButtonPressed : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
  public:
    eng::Handle<eng::Animator> _buttonAnimator;
    eng::Handle<eng::Button> _button;
    ENG_FIELDS(_buttonAnimator, _button)

    static inline const int ButtonPressedKey = eng::Animator::StringToHash("Pressed");
    static inline const int ButtonDefaultKey = eng::Animator::StringToHash("Default");
    static inline const int ButtonInactiveKey = eng::Animator::StringToHash("Inactive");

    void Pressed();
    void PlayDefaultAnimation();
    void PlayInactiveAnimation();
    void OnEnable() override { PlayDefaultAnimation(); }
    void OnPointerDown(eng::PointerEventData&) override { Pressed(); }
    void OnPointerUp(eng::PointerEventData&) override { PlayDefaultAnimation(); }
};
