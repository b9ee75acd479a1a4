/*
 * Takes a collectable through its entry and on to one of three ends: picked, expired or taken
 * away. Each entry step starts the next from a completion callback: the hop in, the pause, the
 * jump into the ball, then landing, which turns on physics and taps and starts the life routine.
 * Since these steps run later, the callbacks check their handles first. The shared _isDone flag
 * marks that an end has been reached, so a late step or a second tap does nothing.
 */
#include "match/live_ops/mini_live_ops_prop.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"

namespace Pellun::Casual::Quorrel {

void MiniLiveOpsProp::Initialize(IMiniLiveOpsProp* handler, eng::Node* parent, eng::Vector3 initialPosition,
                                 eng::Vector3 finalPosition) {
    _MiniLiveOpsProp = handler;
    _NormalizationFactor = 1;
    NormalizeValues();
    eng::Node& node = GetNode();
    node.SetParent(nullptr, true);
    node.SetLocalScale(1);
    node.SetPosition(initialPosition);
    // The body turns kinematic before the first tween, so physics does not pull against the
    // movement, and taps are off until landing.
    RemoveInteraction();
    StopGlow();
    StopBlink();
    MoveInScreen(parent, finalPosition);
}

void MiniLiveOpsProp::MoveInScreen(eng::Node* parent, eng::Vector3 finalPosition) {
    eng::Node* node = &GetNode();
    eng::tween::Rotate(node, node->EulerAngles() + eng::Vector3(0, 360, 0), 1, eng::RotateMode::FullTurns)
        .Ease(eng::Ease::Linear);
    // Held as a handle because the ball may be gone by the time the hop and the pause, about a
    // second together, are over.
    eng::Handle<eng::Node> parentHandle(parent);
    eng::tween::Jump(node, finalPosition, 1, 1, 0.5f)
        .Ease(eng::Ease::Linear)
        .OnComplete([self = eng::Handle<MiniLiveOpsProp>(this), parentHandle] {
            if (!self) return;
            // A pause above the ball, so that the player sees what is coming.
            eng::tween::DelayedCall(
                0.5f,
                [self, parentHandle] {
                    if (self && parentHandle) self->MoveToOrb(parentHandle.Get());
                },
                true)
                .SetTarget(&self->GetNode());
        });
}

void MiniLiveOpsProp::MoveToOrb(eng::Node* parent) {
    // The level may have ended during the pause, while the node still waits for its delayed
    // destruction.
    if (_isDone) return;
    eng::Node* node = &GetNode();
    node->SetParent(parent, true);
    const eng::Vector3 angles = node->EulerAngles();
    const float a = eng::Random::Range(180.0f, 360.0f);
    const float b = eng::Random::Range(180.0f, 360.0f);
    // Measured from the ball's centre, so that it lands inside the glass wherever the ball stands above the tray.
    const eng::Vector3 target = parent->Position() + RandomPlaceInBall();
    // Ends what is left of the entry turn, which lasts 1 second, as long as the hop and pause
    // together, so two rotations never compete.
    eng::tween::Kill(node);
    eng::tween::Jump(node, target, 2, 1, 0.6f).Ease(eng::Ease::Linear);
    // Jump and turn both take 0.6 seconds, so the end of the turn also serves as the signal for
    // landing. Changing one duration means changing the other.
    eng::tween::Rotate(node, eng::Vector3(angles.x + a, angles.y, angles.z + b), 0.6f, eng::RotateMode::FullTurns)
        .Ease(eng::Ease::Linear)
        .OnComplete([self = eng::Handle<MiniLiveOpsProp>(this)] {
            if (self) self->MiniLiveOpsPropAddedInOrb();
        });
}

void MiniLiveOpsProp::MiniLiveOpsPropAddedInOrb() {
    if (_isDone) return;
    ActivateInteraction();
    PlayGlow();
    // Clears any earlier routine, so that only one life countdown runs.
    StopLife();
    _lifeRoutine = StartRoutine(LifeRoutine());
}

eng::Routine MiniLiveOpsProp::LifeRoutine() {
    const int lifeTime = PellunKit::Configurations::Configs::GameConfigs->LiveOpsPropLifeTime;
    // The fraction is cut off: a life of 10 gives 7, so blinking starts after 6 full waits and
    // lasts the remaining 4 seconds.
    const int blinkAt = static_cast<int>(static_cast<float>(lifeTime) * 0.75f);
    // One step a second: it lives `lifeTime` seconds and blinks from second blinkAt - 1 (never when that is 0).
    for (int c = 0; c < lifeTime;) {
        ++c;
        if (c == blinkAt) PlayBlink();
        co_await eng::Seconds(1);
    }
    // Set before the handler is told, so a tap can no longer count a collectable that has expired.
    // The handler is called while the node still exists, and removal comes last.
    _isDone = true;
    if (_MiniLiveOpsProp) _MiniLiveOpsProp->MiniLiveOpsPropLifeTimeComplete(this);
    ForceRemoveMiniLiveOpsProp();
}

void MiniLiveOpsProp::Picked() { MiniLiveOpsPropClicked(); }

void MiniLiveOpsProp::MiniLiveOpsPropClicked() {
    // A second click in the frame of the first finds it gone already.
    if (_isDone) return;
    // Set before ApplyProp, which starts the flight and may report the pick, so nothing called
    // from there can pick it twice.
    _isDone = true;
    RemoveInteraction();
    ApplyProp();
    StopGlow();
    // Without this the countdown would run on during the flight, then report the collectable as
    // expired and destroy it on the way.
    StopLife();
}

void MiniLiveOpsProp::MiniLiveOpsPropMissed() {
    _isDone = true;
    // Its entry stops too: a collectable still hopping in must not land in the ball and become tappable.
    eng::tween::Kill(&GetNode());
    RemoveInteraction();
    SetRendererState(false);
    StopGlow();
    StopLife();
    DestroyProp(1);
}

void MiniLiveOpsProp::ForceRemoveMiniLiveOpsProp() {
    _isDone = true;
    RemoveInteraction();
    eng::tween::Kill(&GetNode());
    // Makes a later DestroyProp do nothing. A delayed destruction already pending does not hold
    // this one back.
    _isDestroying = true;
    eng::Node::Destroy(&GetNode());
}

bool MiniLiveOpsProp::IsInteractable() const {
    // The collider is switched on only at landing and off again at a pick or removal, so its state
    // tells whether the collectable is waiting in the ball.
    return !_isDone && _Collider && _Collider->Enabled() && GetNode().ActiveInHierarchy();
}

// Ends the countdown and the blinking but not the glow, which callers stop themselves.
void MiniLiveOpsProp::StopLife() {
    StopRoutine(_lifeRoutine);
    StopBlink();
}

void MiniLiveOpsProp::RemoveInteraction() {
    if (_Rigidbody) _Rigidbody->SetKinematic(true);
    if (_Collider) _Collider->SetEnabled(false);
}

void MiniLiveOpsProp::ActivateInteraction() {
    if (_Rigidbody) _Rigidbody->SetKinematic(false);
    if (_Collider) _Collider->SetEnabled(true);
}

void MiniLiveOpsProp::PlayGlow() {
    if (_glow) _glow->Play();
}

void MiniLiveOpsProp::StopGlow() {
    if (_glow) _glow->Stop(eng::StopAction::ClearParticles);
}

void MiniLiveOpsProp::PlayBlink() {
    _isBlinking = true;
    StopGlow();
    if (_blinkParticles) _blinkParticles->Play();
}

void MiniLiveOpsProp::StopBlink() {
    _isBlinking = false;
    if (_blinkParticles) _blinkParticles->Stop(eng::StopAction::ClearParticles);
}

void MiniLiveOpsProp::SetRendererState(bool state) {
    if (_Renderer) _Renderer->SetEnabled(state);
}

void MiniLiveOpsProp::DestroyProp(float delay) {
    // The first request wins: a second one neither schedules another destruction nor changes the
    // delay.
    if (_isDestroying) return;
    _isDestroying = true;
    eng::Node::Destroy(&GetNode(), delay);
}

}  // namespace Pellun::Casual::Quorrel
