/*
 * Plays the drop of an orb that opens and hands its power-ups to the ball, with taps blocked
 * meanwhile. LoadPowerBall creates the power-ups, and the last one to report back starts a chain
 * of timed steps that ends in PowerBallCompleted. Each drop has its own number, which the delayed
 * callbacks carry; raising `_drop` cancels a drop, because callbacks with an older number return
 * at once.
 */
#include "match/power_ball/power_ball.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/sounds_controller.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;

PowerBall::PowerBall(Scheduler after, IPowerBall* powerBall, PowerBallRefs* powerBallRefs)
    : _powerBallHandler(powerBall), _powerBallRefs(powerBallRefs), _after(std::move(after)) {}

// Fires the event only on a change, so callers may repeat the same value freely.
void PowerBall::SetBlocker(bool on) {
    if (_blockerUp == on) return;
    _blockerUp = on;
    EventManager::DoFireSetGameplayInputBlockerEvent(on);
}

void PowerBall::LoadPowerBall(LevelType levelType, bool loadWithDelay) {
    if (levelType != LevelType::Normal) return;
    _loadWithDelay = loadWithDelay;
    // The saved state allows one drop until ClearPowerBallState resets it.
    if (!EventManager::DoFireHasPowerBallEvent() || _powerBallLoadState.GetState(false)) return;
    const auto& game = Configs::GameConfigs;
    if (!game || !_powerBallRefs || !_powerBallHandler) return;
    const auto& types = game->PowerBallPowerUps.PowerUps;
    const auto& spawns = _powerBallRefs->SpawnPoints;
    // Every power-up needs its place inside the orb; with none there is no drop at all.
    const size_t n = std::min(types.size(), spawns.size());
    if (n == 0) return;
    const int drop = ++_drop;
    // The counters are set before the loop so that a power-up reporting back from within
    // CreatePowerUp is already counted against the right total.
    _powerUpsCount = 0;
    _powerUpsToDrop = static_cast<int>(n);
    _isDropping = true;
    for (size_t i = 0; i < n; ++i)
        _powerBallHandler->CreatePowerUp(
            types[i], _powerBallRefs->PowerUpsContainer.Get(), [this, drop] { PowerBallLoaded(drop); },
            spawns[i].Get());
    _powerBallLoadState.SetState(true);
    SetBlocker(true);
}

void PowerBall::ClearPowerBallState() {
    _powerBallLoadState.SetState(false);
    // A drop cut short by the level's end leaves neither the orb on screen nor the taps blocked.
    ++_drop;
    _isDropping = false;
    if (_powerBallRefs && _powerBallRefs->PowerBall) {
        eng::tween::Kill(_powerBallRefs->PowerBall.Get());
        _powerBallRefs->PowerBall->SetActive(false);
    }
    SetBlocker(false);
}

// Cancels only a drop that is still running, and leaves the saved load state set, unlike
// ClearPowerBallState.
void PowerBall::LevelWon() {
    if (!_isDropping) return;
    ++_drop;
    _isDropping = false;
    if (_powerBallRefs && _powerBallRefs->PowerBall) {
        eng::tween::Kill(_powerBallRefs->PowerBall.Get());
        _powerBallRefs->PowerBall->SetActive(false);
    }
    _blockerUp = false;
}

void PowerBall::PowerBallLoaded(int drop) {
    if (drop != _drop) return;
    // With 3 power-ups the first two reports only count; the third starts the drop.
    if (++_powerUpsCount == _powerUpsToDrop) StartDrop(drop);
}

namespace {

// The orb's halves, when its model has them: they part to let the power-ups out.
constexpr float kHalfOffset = 0.475f;

// Moves whichever halves the model has. Earlier tweens are killed so that they cannot pull a half
// away from its new place, and a duration of 0 places the halves at once.
void SetHalves(eng::Node* model, float top, float bottom, float duration) {
    eng::Node* t = model->Find("Top");
    eng::Node* b = model->Find("Bottom");
    for (auto [node, y] : {std::pair{t, top}, std::pair{b, bottom}}) {
        if (!node) continue;
        eng::tween::Kill(node);
        if (duration <= 0)
            node->SetLocalPosition(eng::Vector3(0, y, 0));
        else
            eng::tween::LocalMove(node, eng::Vector3(0, y, 0), duration).Ease(eng::Ease::OutBack);
    }
}

}  // namespace

// Puts the closed orb back at its initial position while it is hidden, so the reset is not seen.
// The short wait before step 0 follows in both branches, after the orb is shown.
void PowerBall::StartDrop(int drop) {
    eng::Node* model = _powerBallRefs ? _powerBallRefs->PowerBall.Get() : nullptr;
    if (model) {
        model->SetActive(false);
        SetHalves(model, kHalfOffset, -kHalfOffset, 0);
        if (_powerBallRefs->InitialPosition) model->SetLocalPosition(_powerBallRefs->InitialPosition->LocalPosition());
    }
    if (_loadWithDelay) {
        _after(2.5f, [this, drop] {
            // The level may have ended during the 2.5 seconds; without this test a cancelled orb
            // would appear and block taps again.
            if (drop != _drop) return;
            SetBlocker(true);
            if (_powerBallRefs && _powerBallRefs->PowerBall) _powerBallRefs->PowerBall->SetActive(true);
            _after(0.1f, [this, drop] { DropStep(drop, 0); });
        });
        return;
    }
    if (model) model->SetActive(true);
    _after(0.1f, [this, drop] { DropStep(drop, 0); });
}

void PowerBall::DropStep(int drop, int step) {
    if (drop != _drop || !_powerBallRefs) return;
    auto next = [this, drop, step](float seconds) {
        _after(seconds, [this, drop, step] { DropStep(drop, step + 1); });
    };
    eng::Node* model = _powerBallRefs->PowerBall.Get();
    switch (step) {
        case 0:
            // The orb drops in and settles.
            if (model && _powerBallRefs->GamePosition)
                eng::tween::LocalMove(model, _powerBallRefs->GamePosition->LocalPosition(), 0.6f)
                    .Ease(eng::Ease::OutBounce);
            // Longer than the 0.6 second fall, so the orb has landed before it opens.
            next(0.8f);
            break;
        case 1:
            SoundsController::PlaySound(SoundType::OpenStreakBall);
            // The halves part from 0.475 to 1.575 and from -0.475 to -1.375, and are in place
            // before the power-ups leave.
            if (model) SetHalves(model, kHalfOffset + 1.1f, -kHalfOffset - 0.9f, 0.4f);
            next(0.5f);
            break;
        case 2:
            _powerBallHandler->MovePowerUpsToOrb();
            next(0.4f);
            break;
        case 3:
            SoundsController::PlaySound(SoundType::Star);
            // Taps return before the orb has left the screen; its exit does not hold up play.
            SetBlocker(false);
            next(0.4f);
            break;
        default:
            PowerBallCompleted();
            break;
    }
}

void PowerBall::PowerBallCompleted() {
    _isDropping = false;
    eng::Node* model = _powerBallRefs ? _powerBallRefs->PowerBall.Get() : nullptr;
    if (!model) return;
    // Without a CompletePosition the orb moves to where it already is, so the tween still
    // completes and hides it.
    const eng::Vector3 to =
        _powerBallRefs->CompletePosition ? _powerBallRefs->CompletePosition->LocalPosition() : model->LocalPosition();
    eng::tween::LocalMove(model, to, 0.5f)
        .Ease(eng::Ease::OutBack)
        .OnComplete([handle = eng::Handle<eng::Node>(model)] {
            // The node can be destroyed while the tween runs, so the handle is tested first.
            if (handle) handle->SetActive(false);
        });
}

}  // namespace Pellun::Casual::Quorrel
