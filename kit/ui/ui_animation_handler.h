#pragma once
// Slides and scales of interface parts: views put themselves off their resting place at once, then slide or
// scale back with back-out and away with back-in. Each tween first kills the target's running tweens.
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tweens/ease.h"

namespace PellunKit::UIView {

class UIAnimationHandler {
  public:
    static void ForceScale(eng::Node* target, const eng::Vector3& scale);
    static void ForceScale(eng::Node* target, float scale);
    static void ForceMoveHorizontally(eng::Node* target, const eng::Vector3& from, float delta);
    static void ForceMoveVertically(eng::Node* target, const eng::Vector3& from, float delta);
    static void Scale(eng::Node* target, const eng::Vector3& scale, float duration, eng::Ease ease = eng::Ease::InBack);
    static void MoveHorizontally(eng::Node* target, const eng::Vector3& from, float delta, float duration,
                                 eng::Ease ease = eng::Ease::InBack);
    static void MoveVertically(eng::Node* target, const eng::Vector3& from, float delta, float duration,
                               eng::Ease ease = eng::Ease::InBack, float delay = 0);
};

}  // namespace PellunKit::UIView
