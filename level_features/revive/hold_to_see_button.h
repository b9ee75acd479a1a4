#pragma once
// The out-of-time screen's "hold to see" button: while the player holds it, the popup fades away so the ball
// and what is left in it can be seen; letting go brings the popup back.
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"

class HoldToSeeButton : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
  public:
    std::vector<eng::Handle<eng::CanvasGroup>> targets;  // what fades while the button is held
    float hiddenAlpha = 0;
    float fadeSeconds = 0.15f;
    ENG_FIELDS(targets, hiddenAlpha, fadeSeconds)

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    // A screen that closes while held opens again with its popup in full view.
    void OnDisable() override;

  private:
    void FadeTo(float alpha, float seconds);
};
