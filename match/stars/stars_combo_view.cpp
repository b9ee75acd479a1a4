/*
 * Draws the combo state it is handed and keeps none of its own; an empty handle just skips its
 * part of the drawing.
 */
#include "match/stars/stars_combo_view.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"

namespace Pellun::Casual::Quorrel {

void StarsComboView::SetBarState(bool state) {
    if (eng::Node* bg = BarBG.Get()) bg->SetActive(state);
}

void StarsComboView::AnimateComboText(int multiplier) {
    eng::Node* container = ComboTextContainer.Get();
    if (!container) {
        UpdateComboText(multiplier);
        return;
    }
    // An earlier pop would otherwise pull at the same scale as the new one.
    eng::tween::Kill(container);
    eng::Handle<StarsComboView> self(this);
    eng::Handle<eng::Node> target(container);
    eng::tween::Scale(container, 1.6f, 0.2f).Ease(eng::Ease::InBack).OnComplete([self, target, multiplier] {
        // The scale-up takes 0.2 seconds, in which the view or the container may be destroyed, so
        // both are checked through handles.
        if (!self || !target) return;
        self->UpdateComboText(multiplier);
        eng::tween::Scale(target.Get(), 1.0f, 0.2f).Ease(eng::Ease::OutBack);
    });
}

void StarsComboView::UpdateComboText(int multiplier) {
    if (eng::Text* text = ComboText.Get()) text->SetText("x" + std::to_string(multiplier));
}

void StarsComboView::UpdateComboBar(float fillAmount) {
    if (eng::Image* bar = ComboBar.Get()) bar->fillAmount = fillAmount;
}

}  // namespace Pellun::Casual::Quorrel
