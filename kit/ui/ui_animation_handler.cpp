/*
 * Places interface parts at once or tweens them, measuring offsets from a resting position that
 * the caller passes in. A view can be put off its place with a Force call and brought back by a
 * move with the same position and a delta of 0.
 */
#include "kit/ui/ui_animation_handler.h"

#include "engine/tweens/tweens.h"

namespace PellunKit::UIView {

// The Force calls leave running tweens alone, so one still active on the target can overwrite the
// value set here.
void UIAnimationHandler::ForceScale(eng::Node* target, const eng::Vector3& scale) {
    if (target) target->SetLocalScale(scale);
}

void UIAnimationHandler::ForceScale(eng::Node* target, float scale) { ForceScale(target, eng::Vector3(scale)); }

// With from.x = 100 and a delta of -500 the node lands at -400, wherever it stood before.
void UIAnimationHandler::ForceMoveHorizontally(eng::Node* target, const eng::Vector3& from, float delta) {
    if (target) target->SetLocalPosition({from.x + delta, from.y, from.z});
}

void UIAnimationHandler::ForceMoveVertically(eng::Node* target, const eng::Vector3& from, float delta) {
    if (target) target->SetLocalPosition({from.x, from.y + delta, from.z});
}

void UIAnimationHandler::Scale(eng::Node* target, const eng::Vector3& scale, float duration, eng::Ease ease) {
    eng::tween::Kill(target);
    eng::tween::Scale(target, scale, duration).Ease(ease);
}

void UIAnimationHandler::MoveHorizontally(eng::Node* target, const eng::Vector3& from, float delta, float duration,
                                          eng::Ease ease) {
    eng::tween::Kill(target);
    eng::tween::LocalMoveX(target, from.x + delta, duration).Ease(ease);
}

void UIAnimationHandler::MoveVertically(eng::Node* target, const eng::Vector3& from, float delta, float duration,
                                        eng::Ease ease, float delay) {
    // The kill takes effect at once, even with a delay, so an earlier slide or scale stops where
    // it is while this move waits.
    eng::tween::Kill(target);
    eng::tween::LocalMoveY(target, from.y + delta, duration).Ease(ease).Delay(delay);
}

}  // namespace PellunKit::UIView
