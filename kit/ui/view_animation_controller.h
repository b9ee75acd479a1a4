#pragma once
// The popup open and close animation: the body scales from a start scale to its authored scale while the
// dimming overlay fades in to its authored alpha, and back down to a tenth while the overlay fades out. Build it
// while the popup shows its authored open state: scale and colour are captured then.
#include <functional>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tweens/ease.h"
#include "engine/tweens/tween.h"
#include "engine/ui/image.h"

namespace PellunKit::UIView {

class ViewAnimationController {
  public:
    ViewAnimationController(eng::Node* container, eng::Image* overlay);

    // Opens from `startScale`; a running open is cut off, a running close is left alone.
    void MoveIn(const eng::Vector3& startScale, float duration = 0.3f, eng::Ease ease = eng::Ease::OutBack,
                float delay = 0);
    // Closes, then runs `callback`; a running close is cut off, a running open is left alone.
    void MoveOut(std::function<void()> callback, float duration = 0.2f, eng::Ease ease = eng::Ease::InBack,
                 float delay = 0);
    // True while the close runs: a closing popup takes no more input, so that a second tap cannot fire
    // "hide the most recent" again and close the screen beneath it.
    bool IsClosing() const { return _moveOutSequence.IsActive(); }

  private:
    eng::Handle<eng::Image> _overlay;
    eng::Handle<eng::Node> _container;
    eng::Vector3 _localScale;
    eng::Color _overLayColor;
    eng::Sequence _moveInSequence;
    eng::Sequence _moveOutSequence;
};

}  // namespace PellunKit::UIView
