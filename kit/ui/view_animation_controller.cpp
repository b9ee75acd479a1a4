#include "kit/ui/view_animation_controller.h"

#include "engine/tweens/tweens.h"

namespace PellunKit::UIView {

ViewAnimationController::ViewAnimationController(eng::Node* container, eng::Image* overlay)
    : _overlay(overlay),
      _container(container),
      _localScale(container ? container->LocalScale() : eng::Vector3(1)),
      _overLayColor(overlay ? overlay->GetColor() : eng::Color::Clear()) {}

void ViewAnimationController::MoveIn(const eng::Vector3& startScale, float duration, eng::Ease ease, float delay) {
    _moveInSequence.Kill();
    _moveInSequence = eng::tween::Sequence();
    _moveInSequence.Append(eng::tween::Scale(_container.Get(), _localScale, duration).Ease(ease).Delay(delay))
        .Join(eng::tween::Fade(_overlay.Get(), _overLayColor.a, duration).Ease(ease).Delay(delay));
    // Set before the first step, so the popup grows from the start scale out of a clear overlay.
    if (_overlay) _overlay->SetColor(_overLayColor.WithAlpha(0));
    if (_container) _container->SetLocalScale(startScale);
}

void ViewAnimationController::MoveOut(std::function<void()> callback, float duration, eng::Ease ease, float delay) {
    _moveOutSequence.Kill();
    _moveOutSequence = eng::tween::Sequence();
    _moveOutSequence.Append(eng::tween::Scale(_container.Get(), _localScale / 10.0f, duration).Ease(ease).Delay(delay))
        .Join(eng::tween::Fade(_overlay.Get(), 0.0f, duration).Ease(ease).Delay(delay))
        .OnComplete(std::move(callback));
    // The close starts from the open state, with the overlay fully dark (its dimming lives in its sprite).
    if (_overlay) _overlay->SetColor(_overlay->GetColor().WithAlpha(1));
    if (_container) _container->SetLocalScale(_localScale);
}

}  // namespace PellunKit::UIView
