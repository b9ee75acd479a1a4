/*
 * Places a display model under its parent and hands over to the variant's Animate: one variant
 * only takes a fixed pose, the other turns until Purchased or DestroyProp ends it.
 */
#include "match/props/premium_prop_menu_object.h"

#include "engine/tweens/tweens.h"

void PremiumPropMenuObject::Initialize(eng::Node* parent) {
    eng::Node& node = GetNode();
    node.SetParent(parent, false);
    node.SetLocalScale(_InitialScale);
    node.SetLocalPosition(_InitialPosition);
    Animate();
}

void PremiumPropMenuAnimationObject::Animate() { GetNode().SetLocalEulerAngles(_InitialRotation); }

void PremiumPropMenuAnimationObject::DestroyProp() { eng::Node::Destroy(&GetNode()); }

void PremiumPropMenuRotationObject::Animate() {
    eng::Node& node = GetNode();
    node.SetLocalEulerAngles(_InitialRotation);
    // Each turn goes on from where the last ended, so the model never jumps back.
    eng::tween::LocalRotate(&node, _InitialRotation + eng::Vector3(0, 360, 0), 4, eng::RotateMode::FullTurns)
        .Ease(eng::Ease::Linear)
        .Loops(-1, eng::LoopType::Incremental)
        .SetTarget(&node);
}

void PremiumPropMenuRotationObject::Purchased() {
    eng::Node& node = GetNode();
    // The endless turn must stop first, or two tweens would set the same rotation. The model then
    // settles from the angle it had reached, within 2 seconds.
    eng::tween::Kill(&node);
    eng::tween::LocalRotate(&node, _FinalRotation, 2).Ease(eng::Ease::OutQuad).SetTarget(&node);
}

void PremiumPropMenuRotationObject::DestroyProp() {
    // The turn never ends by itself, so it is stopped before its node is destroyed.
    eng::tween::Kill(&GetNode());
    eng::Node::Destroy(&GetNode());
}
