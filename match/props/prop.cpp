/*
 * Moves a toy between the ball, the tray, a merge and the UFO. In the ball the collider is on and
 * physics drives the body; DetachObject turns both off so that tweens alone place the prop. A pick
 * is handed to _propHandler, which is told through PropSelected. The moves first kill the node's
 * running tweens, since two tweens on one transform would fight. SimpleProp adds the pushes that
 * stir a prop when it enters the ball.
 */
#include "match/props/prop.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;

namespace {

// A random point in the unit disc, laid flat in the x-y plane.
eng::Vector3 DiscPoint() {
    eng::Vector2 p = eng::Random::InsideUnitCircle();
    return {p.x, p.y, 0};
}
}  // namespace

void Prop::DeselectItem() {
    if (!_IsSelected) return;
    BaseProp::DeselectItem();
    // The timed hint's outline stays on its kind.
    if (!_propHandler || _propHandler->GetHintOutlinedPropID() != _PropId) HideOutline();
}

void Prop::ItemSelected() {
    BaseProp::ItemSelected();
    // While the magnet is active the prop has still shrunk back and lost its outline, but the pick
    // goes no further: no sound, no haptic and no PropSelected.
    if (!_propHandler || _propHandler->IsMagnetActive()) return;
    SoundsController::PlaySound(SoundType::PropSelect);
    _propHandler->PropSelected(this);
    HideOutline();
    HapticImpact::SoftImpact();
}

void Prop::Initialize(eng::Node* parent, IPropHandler* propHandler, float normalizationFactor, float scaleDuration,
                      eng::Camera*, bool) {
    _propHandler = propHandler;
    _NormalizationFactor = normalizationFactor;
    // This is a virtual call: for SimpleProp and PremiumProp it also adds their random impulse,
    // before the prop is placed.
    PropMovedToOrb();
    eng::Node* node = &GetNode();
    node->SetParent(parent, false);
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalScale(0.1f);
    if (_Collider) _Collider->GetNode().SetLayer(Configs::Zandrill().PropLayerInOrb);
    node->SetActive(true);
    _selectionType = PropSelectionType::Simple;
    // Uses the normalization factor stored above, so it cannot move ahead of that assignment.
    NormalizeValues();
    HideOutline();
    // The prop starts at a tenth of its size in the parent's centre and grows to full size from
    // there.
    ScaleItem(1, scaleDuration);
}

void Prop::PropMovedToOrb() {
    if (_Collider) _Collider->SetEnabled(true);
    if (_Rigidbody) _Rigidbody->SetKinematic(false);
}

// Tweens are killed before the physics goes off, so nothing left over from the ball keeps moving
// the prop.
void Prop::PropMovedToTray() {
    eng::tween::Kill(&GetNode());
    DetachObject();
}

void Prop::DetachObject() {
    if (_Collider) _Collider->SetEnabled(false);
    if (_Rigidbody) _Rigidbody->SetKinematic(true);
}

void Prop::HideProp() { GetNode().SetActive(false); }

void Prop::MergeProp(eng::Vector3 position) {
    eng::Node* node = &GetNode();
    eng::tween::Kill(node);
    float t = Configs::Zandrill().PropsMergeTime;
    // With a merge time of 0.4 s the move ends at 0.3 s, while the doubling in size runs from 0.26
    // s to 0.36 s. The prop is hidden at 0.36 s, when the longer of the two is done.
    eng::tween::Sequence()
        .Append(eng::tween::Move(node, position, 0.75f * t).Ease(eng::Ease::InBack))
        .Insert(0.65f * t, eng::tween::Scale(node, node->LocalScale() * 2.0f, 0.25f * t))
        .OnComplete([self = eng::Handle<Prop>(this)] {
            if (self) self->HideProp();
        })
        .SetTarget(node);
}

void Prop::MovePropToOrb(eng::Node* parent, int index) {
    eng::Node* node = &GetNode();
    eng::tween::Kill(node);
    node->SetParent(parent, true);
    if (_Collider) _Collider->GetNode().SetLayer(Configs::Zandrill().PropLayerInOrb);
    HideOutline();
    // `index` staggers a group of props, each starting one delay after the previous. Collider and
    // physics come back through PropMovedToOrb during the flight, not at its end.
    AnimateWithTrajectory(
        [self = eng::Handle<Prop>(this)] {
            if (self) self->PropMovedToOrb();
        },
        index, {0, 0, 0}, false, 3);
}

void Prop::AnimateWithTrajectory(std::function<void()> callback, int index, eng::Vector3 targetPosition, bool,
                                 float targetOffset) {
    eng::Node* node = &GetNode();
    _movementSeq.Kill();
    eng::Vector3 start = node->LocalPosition();
    // The random control and end points give props that start together different paths. The
    // control point lies up to 4 units from the start at the same depth; the end point lies within
    // targetOffset of the parent's origin.
    eng::Vector3 control = start + DiscPoint() * eng::Random::Range(2.0f, 4.0f);
    eng::Vector3 end = DiscPoint() * eng::Random::Range(-targetOffset, targetOffset);
    std::vector<eng::Vector3> points = Utility::CalculateTrajectoryPoints(start, control, end, targetPosition);
    const float T = Configs::Zandrill().PropMoveToOrbTime;
    const float d = Configs::Zandrill().PropDelayToMoveInOrb * static_cast<float>(index);
    // With a move time of 1 s, a delay of 0.1 s, index 2 and 10 points, the flight starts at 0.2
    // s, each stretch takes 0.1 s and the callback comes at 0.3 s. The scale peaks at 1.2 at 0.9 s
    // and is back to 1 at 1.2 s.
    _movementSeq = eng::tween::Sequence();
    _movementSeq.Insert(d, eng::tween::Scale(node, 1.2f, 0.7f * T));
    _movementSeq.Insert(d + 0.7f * T, eng::tween::Scale(node, 1.0f, 0.3f * T));
    const float n = static_cast<float>(points.size());
    // An empty path would make T / n a division by zero. The callback then runs right after the
    // delay, so the prop still gets its physics back.
    if (!points.empty()) {
        for (size_t i = 0; i < points.size(); ++i)
            _movementSeq.Insert(d + static_cast<float>(i) * T / n,
                                eng::tween::LocalMove(node, points[i], T / n).Ease(eng::Ease::Linear));
        // Physics takes over once the first stretch of the path is flown.
        _movementSeq.InsertCallback(d + T / n, std::move(callback));
    } else if (callback) {
        _movementSeq.InsertCallback(d, std::move(callback));
    }
    _movementSeq.SetTarget(node);
}

void Prop::MovePropToUfo(eng::Vector3 ufoPosition) {
    eng::Node* node = &GetNode();
    eng::tween::Kill(node);
    node->SetParent(nullptr, true);
    // Physics goes off so that the body does not pull against the tween.
    DetachObject();
    HideOutline();
    const float T = Configs::Zandrill().PropUfoMoveTime;
    // The shrinking starts at a quarter of the time and lasts 0.8 of it, so it ends at 1.05 T,
    // just after the move. The prop is hidden only then.
    eng::tween::Sequence()
        .Append(eng::tween::Move(node, ufoPosition, T).Ease(eng::Ease::Linear))
        .Insert(0.25f * T, eng::tween::Scale(node, 0.55f, 0.8f * T))
        .OnComplete([self = eng::Handle<Prop>(this)] {
            if (self) self->HideProp();
        })
        .SetTarget(node);
}

void Prop::ApplyForce(eng::Vector3 impactPoint) {
    if (!_Rigidbody) return;
    // The direction is normalised, so near and far props get the same strength, straight away from
    // the impact. The same vector serves as the torque.
    eng::Vector3 v = eng::Normalized(GetNode().Position() - impactPoint) * 20000.0f;
    _Rigidbody->AddForce(v, eng::ForceMode::Impulse);
    _Rigidbody->AddTorque(v, eng::ForceMode::Impulse);
}

void Prop::ScaleDownToOrigin(float duration) {
    eng::Node* node = &GetNode();
    eng::tween::Kill(node);
    // At 80% of the time the OutQuad shrink has 4% of the size left, so switching the node off
    // early is hardly seen. The call targets the node, so a later kill of its tweens cancels the
    // switching off too.
    eng::tween::DelayedCall(
        0.8f * duration,
        [n = eng::Handle<eng::Node>(node)] {
            if (n) n->SetActive(false);
        },
        true)
        .SetTarget(node);
    eng::tween::Scale(node, 0.0f, duration).Ease(eng::Ease::OutQuad);
    eng::tween::Move(node, {0, 0, 0}, duration).Ease(eng::Ease::OutQuad);
}

void Prop::SetColliderState(bool state) {
    if (_Collider) _Collider->SetEnabled(state);
}

// True takes the body out of the physics simulation, false gives it back.
void Prop::SetRigidodyState(bool kinematic) {
    if (_Rigidbody) _Rigidbody->SetKinematic(kinematic);
}

void SimpleProp::Initialize(eng::Node* parent, IPropHandler* propHandler, float normalizationFactor,
                            float scaleDuration, eng::Camera* camera, bool pushTowardsCamera) {
    Prop::Initialize(parent, propHandler, normalizationFactor, scaleDuration, camera, pushTowardsCamera);
    // Stored before the push below, which does nothing without a camera. The base call has already
    // added one random impulse through PropMovedToOrb.
    _mainCamera = eng::Handle<eng::Camera>(camera);
    if (pushTowardsCamera)
        PushTowardsCamera(8000);
    else
        AddRandomForce(200);
}

void SimpleProp::PropMovedToOrb() {
    Prop::PropMovedToOrb();
    AddRandomForce(200);
}

void SimpleProp::PushTowardsCamera(float force) {
    if (!_Rigidbody || !_mainCamera) return;
    // Normalised before it is scaled, so the push is equally strong at any distance from the
    // camera.
    eng::Vector3 toCamera = _mainCamera->GetNode().Position() - GetNode().Position();
    _Rigidbody->AddForce(eng::Normalized(toCamera) * force, eng::ForceMode::Impulse);
}

void SimpleProp::AddRandomForce(float randomValue) {
    if (!_Rigidbody) return;
    // Six independent draws: force x, y, z, then torque x, y, z.
    eng::Vector3 force;
    // Each axis is drawn separately, so with 200 the impulse can be up to about 346 long, along a
    // diagonal.
    for (int i = 0; i < 3; ++i) force[i] = eng::Random::Range(-randomValue, randomValue);
    eng::Vector3 torque;
    for (int i = 0; i < 3; ++i) torque[i] = eng::Random::Range(-randomValue, randomValue);
    _Rigidbody->AddForce(force, eng::ForceMode::Impulse);
    _Rigidbody->AddTorque(torque, eng::ForceMode::Impulse);
}

}  // namespace Pellun::Casual::Quorrel
