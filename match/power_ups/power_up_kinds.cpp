/*
 * Gives each power-up kind its action after the tap. All of them first leave the ball's turning
 * transform with their world pose kept, because their targets are world points and the ball would
 * otherwise drag them along. The flying kinds then run tweens and call the controller from the
 * completion callback, while the stars kind acts at once. The bomb and the rocket hold the
 * gameplay input during their flight; the propeller and the disco ball do not. Endless spins have
 * to be killed by hand, on the very node they were started on.
 */
#include "match/power_ups/power_up_kinds.h"

#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"

namespace Pellun::Casual::Quorrel {

namespace {

void Play(const eng::Handle<eng::ParticleSystem>& system) {
    if (system) system->Play();
}

void Stop(const eng::Handle<eng::ParticleSystem>& system) {
    if (system) system->Stop();
}

}  // namespace

void BombPowerUp::ItemSelected() {
    PowerUp::ItemSelected();
    SoundsController::PlaySound(SoundType::FlyPowerUpSelection);
}

void BombPowerUp::ApplyPowerUp() {
    EventManager::DoFireSetGameplayInputBlockerEvent(true);
    eng::Node* node = &GetNode();
    node->SetParent(nullptr, true);
    Play(_trailParticles);
    // Must come before the new tweens: it clears every tween on the node, theirs included.
    eng::tween::Kill(node);
    // The landing point is asked for once, at launch; the flight does not follow later changes in
    // the tray.
    const eng::Vector3 target = _PowerUp->BombDropPosition();
    // Loops until killed. The flight lasts 0.6 s of the 1.2 s turn, so the bomb lands after half a
    // turn, 180 degrees on x and z.
    eng::tween::Rotate(node, node->EulerAngles() + eng::Vector3(360, 0, 360), 1.2f, eng::RotateMode::FullTurns)
        .Ease(eng::Ease::Linear)
        .Loops(-1, eng::LoopType::Restart);
    eng::tween::Jump(node, target, 5, 1, 0.6f)
        .Ease(eng::Ease::Linear)
        .OnComplete([self = eng::Handle<BombPowerUp>(this)] {
            if (!self) return;
            // The jump is over, but the endless rotation is not and would keep turning the node
            // under the blast particles.
            eng::tween::Kill(&self->GetNode());
            Stop(self->_trailParticles);
            Play(self->_completeParticles);
            // Only the look is hidden; the node stays, since the blast particles play from it and
            // the controller still gets the power-up.
            self->SetRendererState(false);
            // Let go before acting: a blast that empties the ball wins the level, and the win holds the input.
            EventManager::DoFireSetGameplayInputBlockerEvent(false);
            self->_PowerUp->ApplyBomb(self.Get(), self->_PowerUpType);
            SoundsController::PlaySound(SoundType::BombBlast);
            HapticImpact::MediumHapticImpact();
        });
}

void RocketPowerUp::ItemSelected() {
    PowerUp::ItemSelected();
    SoundsController::PlaySound(SoundType::FlyPowerUpSelection);
}

void RocketPowerUp::ApplyPowerUp() {
    EventManager::DoFireSetGameplayInputBlockerEvent(true);
    eng::Node* node = &GetNode();
    node->SetParent(nullptr, true);
    Play(_trailParticles);
    eng::tween::Kill(node);
    const eng::Vector3 target = _PowerUp->RocketDropPosition();
    // Takes 0.5 s against the flight's 0.6 s, so the rocket already points down when it lands. It
    // ends by itself, so the landing needs no kill, unlike the bomb's.
    eng::tween::Rotate(node, eng::Vector3(180, 0, 0), 0.5f).Ease(eng::Ease::Linear);
    eng::tween::Jump(node, target, 5, 1, 0.6f)
        .Ease(eng::Ease::Linear)
        .OnComplete([self = eng::Handle<RocketPowerUp>(this)] {
            if (!self) return;
            Stop(self->_trailParticles);
            Play(self->_completeParticles);
            self->SetRendererState(false);
            // As the bomb: let go before a blast that may win the level.
            EventManager::DoFireSetGameplayInputBlockerEvent(false);
            self->_PowerUp->ApplyRocket(self.Get(), self->_PowerUpType);
            SoundsController::PlaySound(SoundType::RocketBlast);
            HapticImpact::MediumHapticImpact();
        });
}

void PropellerPowerUp::ItemSelected() {
    PowerUp::ItemSelected();
    SoundsController::PlaySound(SoundType::FlyPowerUpSelection);
}

void PropellerPowerUp::ApplyPowerUp() {
    eng::Node* node = &GetNode();
    node->SetParent(nullptr, true);
    Play(_trailParticles);
    // The look in the ball is swapped for the separate flying model, which is shown only during
    // the flight.
    SetRendererState(false);
    if (_propellerObject) _propellerObject->SetActive(true);
    eng::tween::Kill(node);
    if (_propellerFan) {
        // Runs on the fan's own node, so killing the tweens of the power-up's node does not stop
        // it; the completion kills it separately. One turn takes 0.2 s.
        eng::tween::LocalRotate(_propellerFan.Get(), _propellerFan->LocalEulerAngles() + eng::Vector3(0, 360, 0), 0.2f,
                                eng::RotateMode::FullTurns)
            .Ease(eng::Ease::Linear)
            .Loops(-1, eng::LoopType::Restart);
    }
    // Scale, rotation and jump start together. The jump reaches (0, 3.5, -1) at 1.0 s, exactly
    // when the inserted dive to the origin starts; the dive ends at 1.3 s, past the interval's end
    // at 1.2 s, and so sets the moment the propeller acts.
    auto seq = eng::tween::Sequence();
    seq.Append(eng::tween::Scale(node, 1, 0.2f).Ease(eng::Ease::Linear))
        .Join(eng::tween::Rotate(node, eng::Vector3(0), 0.2f).Ease(eng::Ease::Linear))
        .Join(eng::tween::Jump(node, eng::Vector3(0, 3.5f, -1), 2, 1, 1).Ease(eng::Ease::Linear))
        .AppendInterval(0.2f)
        .Insert(1.0f, eng::tween::Move(node, eng::Vector3(0), 0.3f).Ease(eng::Ease::Linear))
        .SetTarget(node);
    seq.OnComplete([self = eng::Handle<PropellerPowerUp>(this)] {
        if (!self) return;
        if (self->_propellerFan) eng::tween::Kill(self->_propellerFan.Get());
        eng::tween::Kill(&self->GetNode());
        if (self->_propellerObject) self->_propellerObject->SetActive(false);
        Stop(self->_trailParticles);
        Play(self->_completionParticles);
        self->_PowerUp->ApplyPropeller(self.Get(), self->_PowerUpType);
        SoundsController::PlaySound(SoundType::PropellerBlast);
        HapticImpact::MediumHapticImpact();
    });
}

void DiscoBallPowerUp::ItemSelected() {
    PowerUp::ItemSelected();
    SoundsController::PlaySound(SoundType::PowerUpStarSelected);
}

void DiscoBallPowerUp::Initialize(IPowerUp* powerUp, eng::Node* parent) {
    if (parent) {
        // A level's disco ball, restored like every other power-up: in the ball, glowing and tappable.
        PowerUp::Initialize(powerUp, parent);
        // The base placement does not switch the collider on, so a restored disco ball does it
        // here.
        ActivateInteraction();
        return;
    }
    // Remembered because the exit differs: this one is hidden and kept for reuse, while a level's
    // ball is destroyed.
    _isSceneBall = true;
    _PowerUp = powerUp;
    Normalize();
    RemoveInteraction();
    if (_discoBall) _discoBall->SetActive(false);
}

void DiscoBallPowerUp::PowerUpClicked() {
    // The base steps are skipped, but a disco ball that has started acting takes no more taps.
    if (_isUsed || !_PowerUp) return;
    // Set before the flight starts, so a second tap during it stops at the check above. Unlike the
    // base version, this one does not ask the controller for permission.
    _isUsed = true;
    RemoveInteraction();
    StopGlow();
    ApplyPowerUp();
}

void DiscoBallPowerUp::ApplyPowerUp() {
    // Repeated from the tap because this method is public: a direct call must also block taps and
    // keep physics off the node.
    _isUsed = true;
    RemoveInteraction();
    eng::Node* node = &GetNode();
    node->SetParent(nullptr, true);
    SetRendererState(false);
    if (_discoBall) _discoBall->SetActive(true);
    Play(_particles);
    eng::tween::Kill(node);
    eng::tween::Scale(node, 1, 0.3f).Ease(eng::Ease::Linear);
    eng::tween::Rotate(node, eng::Vector3(0), 0.6f).Ease(eng::Ease::Linear);
    eng::tween::Jump(node, eng::Vector3(0, 0.8f, -5), 2, 1, 0.6f)
        .Ease(eng::Ease::Linear)
        .OnComplete([self = eng::Handle<DiscoBallPowerUp>(this)] {
            if (!self) return;
            // Acts on arrival in front of the ball; the spins and the bobbing below are only for
            // show and run on until PowerUpConsumed ends them.
            self->_PowerUp->ApplyDiscoBall(self.Get(), self->_PowerUpType);
            // The two halves turn in opposite directions, 359 degrees every 0.5 s. Incremental
            // loops start each round from where the last one ended, so the missing degree causes
            // no jump back.
            if (self->_discoBallTop)
                eng::tween::LocalRotate(self->_discoBallTop.Get(),
                                        self->_discoBallTop->LocalEulerAngles() + eng::Vector3(0, 359, 0), 0.5f,
                                        eng::RotateMode::FullTurns)
                    .Ease(eng::Ease::Linear)
                    .Loops(-1, eng::LoopType::Incremental);
            if (self->_discoBallBottom)
                eng::tween::LocalRotate(self->_discoBallBottom.Get(),
                                        self->_discoBallBottom->LocalEulerAngles() + eng::Vector3(0, -359, 0), 0.5f,
                                        eng::RotateMode::FullTurns)
                    .Ease(eng::Ease::Linear)
                    .Loops(-1, eng::LoopType::Incremental);
            eng::Node* n = &self->GetNode();
            eng::Vector3 bob = n->Position();
            // The jump ended at a height of 0.8, so the ball swings between 0.8 and 0.6, 0.75 s
            // each way.
            bob.y = 0.6f;
            eng::tween::Move(n, bob, 0.75f).Ease(eng::Ease::InOutQuad).Loops(-1, eng::LoopType::Yoyo);
        });
}

// Replaces the base's destruction after 1 s: the ball stays on show for 3.5 s, then takes 0.4 s to
// leave, 3.9 s in all.
void DiscoBallPowerUp::PowerUpConsumed() {
    eng::tween::DelayedCall(
        3.5f,
        [self = eng::Handle<DiscoBallPowerUp>(this)] {
            if (!self) return;
            if (self->_discoBallTop) eng::tween::Kill(self->_discoBallTop.Get());
            if (self->_discoBallBottom) eng::tween::Kill(self->_discoBallBottom.Get());
            // The bobbing has no end of its own and would fight the exit jump over the node's
            // position.
            eng::tween::Kill(&self->GetNode());
            self->MoveAwayFromScreen();
        },
        true)
        .SetTarget(this);
}

void DiscoBallPowerUp::MoveAwayFromScreen() {
    eng::tween::Jump(&GetNode(), eng::Vector3(4, 0.8f, -5), 2, 1, 0.4f)
        .Ease(eng::Ease::Linear)
        .OnComplete([self = eng::Handle<DiscoBallPowerUp>(this)] {
            if (!self) return;
            Stop(self->_particles);
            if (self->_isSceneBall) {
                // The scene's own waits off screen for the next offer.
                if (self->_discoBall) self->_discoBall->SetActive(false);
                // Allows the next use; the collider stays off, so it still cannot be tapped.
                self->_isUsed = false;
            } else {
                // Destroyed only now, once the exit jump has taken it to x = 4.
                self->DestroyPowerUp(0);
            }
        });
}

void StarsMultiplierPowerUp::ApplyPowerUp() {
    eng::Node* node = &GetNode();
    node->SetParent(nullptr, true);
    node->SetLocalScale(1);
    // The burst hides the power-up and queues its destruction 1 s later, so `this` is still valid
    // for the controller call below. The returned world point is where the stars start.
    const eng::Vector3 position = BurstPowerUpForReward();
    _PowerUp->ApplyBurstStars(this, _PowerUpType, position);
    SoundsController::PlaySound(SoundType::Explosion);
}

}  // namespace Pellun::Casual::Quorrel
