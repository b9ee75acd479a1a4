/*
 * Brings a prop into a well by reparenting its node and filling one tween sequence with the move
 * and the scaling. AddInSlot and UpdateSlot both record the prop, reset the sequence, reparent and
 * then animate, in that order. A well is not told when its prop leaves, so holding is decided by
 * the prop's parent rather than by the stored handle.
 */
#include "match/tray/tray_slot.h"

#include "engine/core/random.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;

namespace {
constexpr float kPlusPopTime = 0.18f;
}  // namespace

eng::Node* TraySlot::Container() const { return _slotContainer ? _slotContainer.Get() : &GetNode(); }

void TraySlot::AddInSlot(eng::Node* Obj, eng::Quaternion initialRotation, PropSelectionType propSelectionType,
                         const std::vector<eng::Vector3>& movementPoints) {
    // Must be set before ResetSequence, which kills the tweens of the stored prop and makes it the
    // new target.
    _currenetObj = eng::Handle<eng::Node>(Obj);
    ResetSequence();
    Obj->SetParent(Container(), true);
    Obj->SetLocalRotation(initialRotation);
    Obj->SetLayer(Configs::Zandrill().PropLayerInTray);
    // A Simple pick glides straight in even when movement points are given.
    if (propSelectionType == PropSelectionType::Simple)
        AnimatePropToTray();
    else if (!movementPoints.empty())
        AnimateWithTrajectory(propSelectionType, movementPoints);
    else
        AnimateWithRandomTrajectory(propSelectionType);
    HidePlusSign();
}

void TraySlot::UpdateSlot(eng::Node* Obj) {
    _currenetObj = eng::Handle<eng::Node>(Obj);
    ResetSequence();
    Obj->SetParent(Container(), true);
    AnimatePropToTray();
    HidePlusSign();
}

void TraySlot::ResetSequence() {
    _movementSeq.Kill();
    // The prop may still be gliding towards the well it left; that well's sequence belongs to the prop too.
    if (_currenetObj) eng::tween::Kill(_currenetObj.Get());
    _movementSeq = eng::tween::Sequence();
    // The target lets the next well stop this sequence through the prop, without knowing which
    // well started it.
    if (_currenetObj) _movementSeq.SetTarget(_currenetObj.Get());
}

void TraySlot::AnimatePropToTray() {
    eng::Node* obj = _currenetObj.Get();
    const float t = Configs::Zandrill().PropMoveTime;
    _movementSeq.Append(eng::tween::Scale(obj, Configs::Zandrill().PropScaleInTray, t).Ease(eng::Ease::OutBack));
    // Joined to the scaling, so both run together. The goal is local zero, which keeps the prop
    // heading for the container even if the tray moves.
    _movementSeq.Join(eng::tween::LocalMove(obj, {0, 0, 0}, t).Ease(eng::Ease::OutCubic));
}

void TraySlot::AnimateWithTrajectory(PropSelectionType type, const std::vector<eng::Vector3>& path) {
    std::vector<eng::Vector3> points = path;
    // The path's last point gives way to the container's present position, so the flight ends in
    // this well. The path must not be empty; AddInSlot checks that.
    points.back() = Container()->Position();
    MoveProp(type, points);
}

void TraySlot::AnimateWithRandomTrajectory(PropSelectionType type) {
    eng::Vector3 start = _currenetObj->Position();
    // The random point lies inside the unit circle, so the offset may be anything from 0 up to 6
    // long, not at least 3.
    eng::Vector2 disc = eng::Random::InsideUnitCircle() * eng::Random::Range(3.0f, 6.0f);
    eng::Vector3 startControl = start + eng::Vector3(disc.x, disc.y, 0);
    eng::Vector3 end = Container()->Position();
    MoveProp(type, Utility::CalculateTrajectoryPoints(start, startControl, end, end));
}

void TraySlot::MoveProp(PropSelectionType type, const std::vector<eng::Vector3>& path) {
    eng::Node* obj = _currenetObj.Get();
    const float d =
        type == PropSelectionType::Hint ? Configs::Zandrill().PropMoveTimeInBoost : Configs::Zandrill().PropMoveTime;
    _movementSeq.Insert(0, eng::tween::Scale(obj, Configs::Zandrill().PropScaleInTray, d));
    const float n = static_cast<float>(path.size());
    // The points share the duration equally: with 4 points and d = 0.4, moves start at 0, 0.1, 0.2
    // and 0.3, and the last ends together with the scaling.
    for (size_t i = 0; i < path.size(); ++i)
        _movementSeq.Insert(static_cast<float>(i) * d / n,
                            eng::tween::Move(obj, path[i], d / n).Ease(eng::Ease::Linear));
}

void TraySlot::RotateSlotObject() {
    // A prop that has moved on to another well is spun by that well alone.
    eng::Node* obj = HeldObject();
    if (!obj) return;
    obj->Rotate({0, Configs::Zandrill().PropRotationSpeedInTray * eng::Time::DeltaTime(), 0}, eng::Space::Self);
}

void TraySlot::SetPlusState(bool state) {
    if (!_plusSign) return;
    eng::Node* plus = _plusSign.Get();
    // Repeated calls with the same state return here, so the pop does not restart.
    if (plus->ActiveSelf() == state) return;
    // A pop still running would go on scaling the sign after it is hidden or shown again.
    eng::tween::Kill(plus);
    plus->SetActive(state);
    if (state) {
        plus->SetLocalScale(0.2f);
        eng::tween::Scale(plus, 1.0f, kPlusPopTime).Ease(eng::Ease::OutBack);
    }
}

eng::Quaternion TraySlot::CurrentRotation() const {
    return _currenetObj ? _currenetObj->LocalRotation() : eng::Quaternion(1, 0, 0, 0);
}

eng::Vector3 TraySlot::GetSlotPosition() const { return Container()->Position(); }

eng::Node* TraySlot::HeldObject() const {
    // Once another well has reparented the prop, this handle still points to it, but the parent
    // differs and the answer is null.
    if (!_currenetObj || _currenetObj->Parent() != Container()) return nullptr;
    return _currenetObj.Get();
}

}  // namespace Pellun::Casual::Quorrel
