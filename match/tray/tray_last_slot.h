#pragma once
// The blinking frame over the tray's last well: one colour when two wells are left, another when one or none
// is. The tray with extra wells has its own, wider indicator.
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

namespace Pellun::Casual::Quorrel {

class TrayLastSlot : public eng::Component {
  public:
    eng::Handle<eng::Node> _lastSlotIndication;  // on while a warning shows
    eng::Handle<eng::SpriteRenderer> _indicatorRenderer;
    eng::Handle<eng::SpriteRenderer> _indicatorWithBarRenderer;
    ENG_FIELDS(_lastSlotIndication, _indicatorRenderer, _indicatorWithBarRenderer)

    bool IsWarningActive = false;

    // Picks the indicator of the tray in use (the wider one while the extra wells are owned).
    void LoadIndicator();
    // The extra wells were added: the wider indicator from now on.
    void LoadExtraTrayIndicator();
    // Colour 0, blinking.
    void ShowSecondLastSlotIndication();
    // Colour 1; the blink goes on.
    void ShowLastSlotIndication() { UpdateColorToWarning(1); }
    // Off, transparent, no blink.
    void HideLastSlotIndication();
    // The indicator takes warning colour `warningId` and keeps its alpha.
    void UpdateColorToWarning(int warningId);
    // The warning object on or off.
    void SetLastSlotIndication(bool state);
    // The indicator of the tray in use.
    eng::SpriteRenderer* CurrentIndicator() const { return _currentIndicator.Get(); }

  private:
    void ResetIndicator();
    void AnimateIndicator();
    void HideIndicators();
    void UpdateIndicatorColors(eng::Color color);

    eng::Tween _warningSeq;
    eng::Handle<eng::SpriteRenderer> _currentIndicator;
};

}  // namespace Pellun::Casual::Quorrel
