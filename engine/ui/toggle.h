#pragma once
// An on/off control: a tap flips it and tells the listeners. `graphic` (a checkmark, a knob) shows while on.
#include "engine/core/reflect.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/ui/signal.h"

namespace eng {

class Toggle : public Component, public IPointerClickHandler {
  public:
    bool isOn = false;
    bool interactable = true;
    Handle<Node> graphic;  // shown while on; empty: nothing is shown or hidden
    ENG_FIELDS(isOn, interactable, graphic)

    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Sets the state; listeners hear of a change unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);
    // Whether the toggle takes the pointer now (its own flag and every canvas group above it).
    bool IsInteractable() const;

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void Start() override;

  private:
    void ShowState();
};

}  // namespace eng
