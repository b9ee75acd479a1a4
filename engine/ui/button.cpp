#include "engine/ui/button.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"

namespace eng {

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&) {
    _pressed = IsInteractable();
    _over = true;
}

void Button::OnPointerUp(PointerEventData&) { _pressed = false; }

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::OnPointerEnter(PointerEventData&) { _over = true; }

void Button::OnPointerExit(PointerEventData&) { _over = false; }

void Button::LateUpdate() {
    // The face follows the finger: down while it is held on the button, back up when it slides off.
    float target = _pressed && _over && IsInteractable() ? pressDepth : 0;
    float speed = pressSeconds > 0 ? pressDepth / pressSeconds : 1e9f;
    _depth = MoveTowards(_depth, target, speed * Time::UnscaledDeltaTime());
    if (Node* f = face.Get(); f && _depth != _applied) {
        if (f->HasRect())
            f->Rect().anchoredPosition.y -= _depth - _applied;
        else
            f->SetLocalPosition(f->LocalPosition() - Vector3(0, _depth - _applied, 0));
        _applied = _depth;
    }
}

void Button::OnDisable() {
    // A button hidden while held comes back up, not stuck down.
    _pressed = _over = false;
    if (Node* f = face.Get(); f && _applied != 0) {
        if (f->HasRect())
            f->Rect().anchoredPosition.y += _applied;
        else
            f->SetLocalPosition(f->LocalPosition() + Vector3(0, _applied, 0));
    }
    _depth = _applied = 0;
}

}  // namespace eng
