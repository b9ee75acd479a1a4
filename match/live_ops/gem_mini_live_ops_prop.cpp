#include "match/live_ops/gem_mini_live_ops_prop.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"

namespace Pellun::Casual::Quorrel {

namespace {
// The flight ends this far along the level's depth, in front of the ball.
constexpr float kCounterDepth = -1;

// The HUD's counter, asked each time: the HUD may go while a collectable flies.
IMiniLiveOpsPropSelectionView* Counter() {
    return EventManager::DoFireGetMiniLiveOpsPropCollectionViewEvent().MiniLiveOpsPropSelectionView;
}
}  // namespace

void GemMiniLiveOpsProp::ItemSelected() {
    const bool first = !_isDone;
    MiniLiveOpsProp::ItemSelected();
    if (first) SoundsController::PlaySound(SoundType::PowerUpStarSelected);
}

void GemMiniLiveOpsProp::ApplyProp() {
    eng::Node& node = GetNode();
    node.SetParent(nullptr, true);
    node.SetLocalScale(1);
    MoveToPropsBar();
    if (_MiniLiveOpsProp) _MiniLiveOpsProp->MiniLiveOpsPropCollected(this);
}

eng::Vector3 GemMiniLiveOpsProp::CounterPointInLevel(eng::Vector3 counterPoint) {
    // The counter sits on the HUD, under the interface camera; the collectable flies in the level's world, so
    // the point goes through the screen from one camera to the other.
    eng::Camera* ui = EventManager::DoFireGetUICameraEvent().Camera.Get();
    eng::Camera* level = eng::Camera::Main();
    if (!ui || !level || ui == level) return eng::Vector3(counterPoint.x, counterPoint.y, kCounterDepth);
    const eng::Vector3 screen = ui->WorldToScreenPoint(counterPoint);
    const eng::Ray ray = level->ScreenPointToRay(eng::Vector2(screen.x, screen.y));
    if (std::fabs(ray.direction.z) < 1e-4f) return eng::Vector3(counterPoint.x, counterPoint.y, kCounterDepth);
    return ray.At((kCounterDepth - ray.origin.z) / ray.direction.z);
}

void GemMiniLiveOpsProp::MoveToPropsBar() {
    _miniLiveOpsPropSelectionView = Counter();
    eng::Vector3 target(0, 0, kCounterDepth);
    if (_miniLiveOpsPropSelectionView)
        target = CounterPointInLevel(_miniLiveOpsPropSelectionView->GetPropIconPositon());
    eng::Node* node = &GetNode();
    eng::tween::Kill(node);
    eng::tween::Rotate(node, eng::Vector3(0), 0.3f).Ease(eng::Ease::Linear);
    eng::tween::Jump(node, eng::Vector3(0, 1, -4.5f), -2, 1, 0.5f)
        .Ease(eng::Ease::Linear)
        .OnComplete([self = eng::Handle<GemMiniLiveOpsProp>(this), target] {
            if (!self) return;
            eng::Node* n = &self->GetNode();
            if (self->_trailParticles) self->_trailParticles->Play();
            // Whichever of the two ends first lands it, once.
            eng::tween::Jump(n, target, 0.5f, 1, 0.75f).Ease(eng::Ease::Linear).OnComplete([self] {
                if (self) self->PropBarReached();
            });
            eng::tween::Scale(n, 0.5f, 0.75f).Ease(eng::Ease::Linear).OnComplete([self] {
                if (self) self->PropBarReached();
            });
        });
    // The counter slides in now, showing the progress before this collectable; its count goes up on landing.
    if (_miniLiveOpsPropSelectionView) _miniLiveOpsPropSelectionView->Show();
}

void GemMiniLiveOpsProp::PropBarReached() {
    if (_barReached) return;
    _barReached = true;
    eng::tween::Kill(&GetNode());
    if (_completeParticles) {
        if (_trailParticles) _completeParticles->GetNode().SetPosition(_trailParticles->GetNode().Position());
        _completeParticles->Play();
    }
    if (_trailParticles) _trailParticles->Stop(eng::StopAction::ClearParticles);
    _miniLiveOpsPropSelectionView = Counter();
    if (_miniLiveOpsPropSelectionView) _miniLiveOpsPropSelectionView->PropCollected();
    SoundsController::PlaySound(SoundType::PowerUpStarCollected);
    HapticImpact::MediumHapticImpact();
    SetRendererState(false);
    DestroyProp(1);
}

}  // namespace Pellun::Casual::Quorrel
