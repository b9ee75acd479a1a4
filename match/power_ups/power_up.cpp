/*
 * Carries a power-up through its stay in the ball: placed by one of three entries, made tappable,
 * used once, then destroyed. While tweens move it, its body is kinematic and its collider off;
 * landing in the ball turns both back. Two flags guard the end of its life: `_isUsed` blocks
 * further taps and any return to being tappable, and `_isDestroying` keeps a second delayed
 * destruction from being queued. Tween callbacks hold a handle rather than a bare pointer, since
 * the power-up can be removed in mid-flight.
 */
#include "match/power_ups/power_up.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"
#include "kit/feedback/sounds_controller.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::Quorrel {

void PowerUp::Normalize() {
    _NormalizationFactor = Utility::ScreenRatioNormalizedValue();
    NormalizeValues();
}

// Leaves the body and collider as they are set up; a kind that must be tappable from here has to
// call ActivateInteraction itself.
void PowerUp::Initialize(IPowerUp* powerUp, eng::Node* parent) {
    _PowerUp = powerUp;
    Normalize();
    eng::Node& node = GetNode();
    node.SetParent(parent, false);
    node.SetLocalScale(0.1f);
    node.SetLocalPosition(eng::Vector3(0, 0, 0));
    ScaleItem(1, 0.5f);
    PlayGlow();
}

void PowerUp::InitializeFromBall(IPowerUp* powerUp, eng::Node* parent, eng::Node* initialTransform) {
    _PowerUp = powerUp;
    Normalize();
    RemoveInteraction();
    eng::Node& node = GetNode();
    node.SetParent(parent, false);
    // Without a spawn pose the power-up keeps its own local pose under the parent.
    if (initialTransform) {
        node.SetLocalPosition(initialTransform->LocalPosition());
        node.SetLocalRotation(initialTransform->LocalRotation());
        node.SetLocalScale(initialTransform->LocalScale());
    }
}

void PowerUp::InitializeFromPoint(IPowerUp* powerUp, eng::Node* parent, eng::Vector3 initialPosition) {
    _PowerUp = powerUp;
    Normalize();
    RemoveInteraction();
    eng::Node* node = &GetNode();
    node->SetParent(nullptr, true);
    node->SetPosition(initialPosition);
    node->SetRotation(eng::EulerToQuat(eng::Vector3(0)));
    node->SetLocalScale(0.1f);
    // Scale, jump and spin start together; the spin is the longest at 0.6 s, and with the 0.1 s
    // pause the move to the ball starts after 0.7 s.
    auto seq = eng::tween::Sequence();
    seq.Append(eng::tween::Scale(node, 0.7f, 0.3f).Ease(eng::Ease::Linear))
        .Join(eng::tween::Jump(node, eng::Vector3(0, 1, -4.5f), -2, 1, 0.5f).Ease(eng::Ease::Linear))
        .Join(eng::tween::Rotate(node, node->EulerAngles() + eng::Vector3(0, 360, 0), 0.6f, eng::RotateMode::FullTurns)
                  .Ease(eng::Ease::Linear))
        .AppendInterval(0.1f)
        .SetTarget(node);
    // The ball is held by handle too, as it may be gone when the sequence ends; the power-up then
    // stays where it is and is not made tappable.
    eng::Handle<eng::Node> parentHandle(parent);
    seq.OnComplete([self = eng::Handle<PowerUp>(this), parentHandle] {
        if (!self || !parentHandle) return;
        self->MoveToOrb(parentHandle.Get());
        SoundsController::PlaySound(SoundType::OpenStreakBall);
    });
}

void PowerUp::MoveToOrb(eng::Node* parent) {
    eng::Node* node = &GetNode();
    node->SetParent(parent, true);
    const eng::Vector3 angles = node->EulerAngles();
    // The tumble is between half a turn and a full one on x and on z, while y keeps its angle.
    const float a = eng::Random::Range(180.0f, 360.0f);
    const float b = eng::Random::Range(180.0f, 360.0f);
    // Measured from the ball's centre, which stands above the world's origin: from the origin, a place low in the
    // ball lies at or beyond the glass.
    const eng::Vector3 target = (parent ? parent->Position() : eng::Vector3(0)) + RandomPlaceInBall();
    // Ends whatever still moves the node, which would otherwise pull against the new tweens. All
    // three last 0.6 s, so the end of the rotation stands for the landing.
    eng::tween::Kill(node);
    eng::tween::Scale(node, 1, 0.6f).Ease(eng::Ease::Linear);
    eng::tween::Jump(node, target, 2, 1, 0.6f).Ease(eng::Ease::Linear);
    eng::tween::Rotate(node, eng::Vector3(angles.x + a, angles.y, angles.z + b), 0.6f, eng::RotateMode::FullTurns)
        .Ease(eng::Ease::Linear)
        .OnComplete([self = eng::Handle<PowerUp>(this)] {
            if (self) self->PowerUpAddedInOrb();
        });
}

void PowerUp::PowerUpAddedInOrb() {
    PlayGlow();
    ActivateInteraction();
}

void PowerUp::Picked() { PowerUpClicked(); }

void PowerUp::PowerUpClicked() {
    // The controller is asked last, so a used power-up never reaches it. When it refuses, nothing
    // has changed and the power-up can be tapped again.
    if (_isUsed || !_PowerUp || !_PowerUp->IsPowerUpInfoShown(this, _PowerUpType)) return;
    _isUsed = true;
    RemoveInteraction();
    ApplyPowerUp();
    StopGlow();
}

void PowerUp::PowerUpConsumed() { DestroyPowerUp(1); }

// Destroys at once even when a delayed destruction is already pending, which DestroyPowerUp would
// not do. The node's tweens are killed first so that none goes on driving it.
void PowerUp::ForceRemovePowerUp() {
    _isUsed = true;
    RemoveInteraction();
    eng::tween::Kill(&GetNode());
    _isDestroying = true;
    eng::Node::Destroy(&GetNode());
}

eng::Vector3 PowerUp::BurstPowerUpForReward() {
    _isUsed = true;
    RemoveInteraction();
    StopGlow();
    if (_burstParticles) _burstParticles->Play();
    SetRendererState(false);
    // The node outlives the burst by 1 s: the renderer is hidden but the particles need it to
    // play, and the position can still be read below.
    DestroyPowerUp(1);
    return GetNode().Position();
}

void PowerUp::DestroyPowerUp(float delay) {
    // The first call fixes the moment; a later one is ignored, even with a shorter delay.
    if (_isDestroying) return;
    _isDestroying = true;
    eng::Node::Destroy(&GetNode(), delay);
}

void PowerUp::RemoveInteraction() {
    // A kinematic body leaves the pose to the tweens instead of to gravity and collisions.
    if (_Rigidbody) _Rigidbody->SetKinematic(true);
    if (_Collider) _Collider->SetEnabled(false);
}

void PowerUp::ActivateInteraction() {
    // A landing callback that arrives after the power-up was used or burst must not make it
    // tappable again.
    if (_isUsed) return;
    if (_Rigidbody) _Rigidbody->SetKinematic(false);
    if (_Collider) _Collider->SetEnabled(true);
}

bool PowerUp::IsInteractable() const {
    return !_isUsed && _Collider && _Collider->Enabled() && GetNode().ActiveInHierarchy();
}

void PowerUp::PlayGlow() {
    if (_powerUpGlow) _powerUpGlow->Play();
}

void PowerUp::StopGlow() {
    if (_powerUpGlow) _powerUpGlow->Stop(eng::StopAction::ClearParticles);
}

void PowerUp::ShowPowerUp() {
    SetPowerUpState(true);
    PlayGlow();
}

void PowerUp::SetPowerUpState(bool state) { GetNode().SetActive(state); }

void PowerUp::SetRendererState(bool state) {
    if (_Renderer) _Renderer->SetEnabled(state);
}

}  // namespace Pellun::Casual::Quorrel
