/*
 * Fades the canvas groups out on a press and back in on release or when the pressed pointer
 * leaves.
 */
#include "kit/ui/fade_view.h"

#include "engine/tweens/tweens.h"

namespace Pellun::Casual::UI {

void FadeView::OnPointerDown(eng::PointerEventData&) {
    Fade(1, 0);
    _canFadeIn = true;
}

void FadeView::OnPointerUp(eng::PointerEventData&) {
    Fade(0, 1);
    _canFadeIn = false;
}

void FadeView::OnPointerExit(eng::PointerEventData&) {
    // Without a press, a pointer merely passing over starts no fade.
    if (!_canFadeIn) return;
    Fade(0, 1);
    _canFadeIn = false;
}

void FadeView::Fade(float from, float to) {
    _tween.Kill();
    // The callback works on its own copy of the list and skips groups that are gone.
    auto groups = _canvasGroups;
    _tween = eng::tween::Value(from, to, 0.3f, [groups](float alpha) {
                 for (const auto& g : groups)
                     if (g) g->SetAlpha(alpha);
             }).SetTarget(this);
}

}  // namespace Pellun::Casual::UI
