/*
 * Keeps a toggle's state, its graphic and its listeners in step when a tap or SetIsOn changes it.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"

namespace eng {

void Toggle::SetIsOn(bool on, bool notify) {
    // Setting the current value again notifies nobody.
    if (on == isOn) return;
    isOn = on;
    // The graphic changes first, so listeners already find it updated.
    ShowState();
    if (notify) onValueChanged.Invoke(isOn);
}

bool Toggle::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnEnable() { ShowState(); }

void Toggle::Start() { ShowState(); }

void Toggle::ShowState() {
    if (Node* g = graphic.Get()) g->SetActive(isOn);
}

}  // namespace eng
