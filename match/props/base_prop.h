#pragma once
// The base of everything tappable in the ball: pressing grows it, holding shows its outline and spins it,
// releasing over it picks it, and leaving it or dragging far enough cancels the pick.
#include "engine/input/pointer.h"
#include "engine/render/outline.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

namespace Pellun::Casual::Quorrel {

class BaseProp : public eng::Component,
                 public eng::IPointerDownHandler,
                 public eng::IPointerClickHandler,
                 public eng::IPointerExitHandler,
                 public eng::IDragHandler {
  public:
    eng::Handle<eng::Outline> outline;  // drawn while the prop is highlighted
    ENG_FIELDS(outline)

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;

    // Grows the prop and, a moment later, outlines and spins it.
    virtual void SelectItem();
    // Cancels a pending selection.
    virtual void DeselectItem();
    // The selection became a pick.
    virtual void ItemSelected();
    virtual void HideOutline() { SetOutlineState(false); }

    // Stops the transform's tweens (the spin too) and scales to `value` over `time`.
    void ScaleItem(float value, float time);
    void ForceHideOutline() { SetOutlineState(false); }
    // One full turn about y every 15 s, endlessly.
    void RotateItem();
    // The drag that cancels a selection, in screen-normalised pixels.
    void NormalizeValues();
    void ShowOutline() { SetOutlineState(true); }
    void SetOutlineState(bool state);
    bool IsSelected() const { return _IsSelected; }

  protected:
    float _MinDragValue = 0;
    float _NormalizationFactor = 1;
    bool _IsSelected = false;
    eng::Tween _selectionTween;
};

}  // namespace Pellun::Casual::Quorrel
