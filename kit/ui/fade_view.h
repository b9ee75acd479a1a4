#pragma once
// Holding a pointer on the view fades its grouped content out; releasing, or sliding off while held, fades it in.
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"

namespace Pellun::Casual::UI {

class FadeView : public eng::Component,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IPointerExitHandler {
  public:
    std::vector<eng::Handle<eng::CanvasGroup>> _canvasGroups;
    ENG_FIELDS(_canvasGroups)

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;

  private:
    // Each fade starts from its fixed end value, not from where the last one stopped.
    void Fade(float from, float to);
    eng::Tween _tween;
    bool _canFadeIn = false;
};

}  // namespace Pellun::Casual::UI
