/*
 * Turns pointer events into a press that ends as a pick or a cancel, with _IsSelected as the state
 * between them. SelectItem, DeselectItem and ItemSelected are virtual, so derived props add their
 * own effects to the same flow.
 */
#include "match/props/base_prop.h"

#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"

namespace Pellun::Casual::Quorrel {

void BaseProp::OnPointerDown(eng::PointerEventData&) { SelectItem(); }

void BaseProp::OnPointerClick(eng::PointerEventData&) {
    if (!_IsSelected) return;
    // Cleared before the pick, so a DeselectItem arriving during it returns at once.
    _IsSelected = false;
    ItemSelected();
}

void BaseProp::OnPointerExit(eng::PointerEventData&) { DeselectItem(); }

void BaseProp::OnDrag(eng::PointerEventData& e) {
    // A drag that cancels the selection also cancels the pick: the click that follows finds nothing selected.
    if (eng::Magnitude(e.delta) * _NormalizationFactor >= _MinDragValue) DeselectItem();
}

void BaseProp::SelectItem() {
    ScaleItem(1.5f, 0.2f);
    _IsSelected = true;
    // A tap released after 0.1 s never shows the outline or the spin, because ItemSelected kills
    // this call before its 0.15 s are up.
    _selectionTween = eng::tween::DelayedCall(
                          0.15f,
                          [self = eng::Handle<BaseProp>(this)] {
                              if (!self) return;
                              self->ShowOutline();
                              self->RotateItem();
                          },
                          true)
                          .SetTarget(this);
}

void BaseProp::DeselectItem() {
    if (!_IsSelected) return;
    // The delayed call targets the component, not the node, so the kill inside ScaleItem would not
    // stop it.
    _selectionTween.Kill();
    _IsSelected = false;
    ScaleItem(1, 0.2f);
}

void BaseProp::ItemSelected() {
    _selectionTween.Kill();
    HideOutline();
    ScaleItem(1, 0.2f);
}

void BaseProp::ScaleItem(float value, float time) {
    eng::tween::Kill(&GetNode());
    eng::tween::Scale(&GetNode(), value, time).Ease(eng::Ease::OutQuad);
}

void BaseProp::RotateItem() {
    eng::Vector3 angles = GetNode().EulerAngles();
    eng::tween::Rotate(&GetNode(), angles + eng::Vector3(0, 360, 0), 15, eng::RotateMode::FullTurns)
        .Ease(eng::Ease::Linear)
        .Loops(-1, eng::LoopType::Restart);
}

// _NormalizationFactor must be set before this runs, as Prop::Initialize does.
void BaseProp::NormalizeValues() {
    _MinDragValue =
        PellunKit::Configurations::Configs::ZandrillGameConfigs->PropUnselectDragValue * _NormalizationFactor;
}

void BaseProp::SetOutlineState(bool state) {
    if (outline) outline->SetEnabled(state);
}

}  // namespace Pellun::Casual::Quorrel
