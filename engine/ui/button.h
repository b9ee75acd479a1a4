#pragma once
// A chunky button: a base with a face on top. Pressing moves the face down onto the base, releasing brings
// it back; a tap that ends on the button clicks it. A button that is not interactable (itself, or through a
// canvas group above it) ignores the pointer and is drawn with `disabledTint`.
#include "engine/core/reflect.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/ui/signal.h"

namespace eng {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerExitHandler,
               public IPointerEnterHandler {
  public:
    bool interactable = true;
    Handle<Node> face;      // the part that presses down; empty: nothing moves
    float pressDepth = 14;  // how far the face goes down, in canvas units
    float pressSeconds = 0.06f;
    Color disabledTint{0.72f, 0.72f, 0.72f, 1};
    ENG_FIELDS(interactable, face, pressDepth, pressSeconds, disabledTint)

    Signal<> onClick;

    // Whether the button takes the pointer now (its own flag and every canvas group above it).
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    // Whether the face is held down now.
    bool IsPressed() const { return _pressed; }
    // Clicks the button from code, as a tap would.
    void Click();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    bool _pressed = false, _over = false;
    float _depth = 0;  // how far the face is down now
    float _applied = 0;
};

}  // namespace eng
