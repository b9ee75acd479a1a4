/*
 * Slides a video button between its resting place and a spot 300 to the right, where it waits
 * inactive. Initialize hands the view to the event hub, and whoever asks for it there can call
 * Show with the action a tap should run. The container is what moves, or the view's own node when
 * no container is set.
 */
#include "level_features/power_ups/power_up_rv_view.h"

#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Events::Bind;

namespace {
constexpr float kSlide = 300;
}

void PowerUpRvView::Initialize() {
    // The resting place is read just before the container is shifted, so a second run would drift:
    // a rest at x 100 moves to 400, and reading again would take 400 as the rest.
    if (_initialized) return;
    _initialized = true;
    if (_rvButton) _rvButton->onClick.AddListener([this] { Clicked(); });
    eng::Node* container = _container ? _container.Get() : &GetNode();
    _initialPosition = eng::Vector2(container->LocalPosition().x, container->LocalPosition().y);
    eng::Vector3 p = container->LocalPosition();
    p.x = _initialPosition.x + kSlide;
    container->SetLocalPosition(p);
    GetNode().SetActive(false);
    EventManager::OnGetPowerUpsRvViewData += Bind(this, &PowerUpRvView::GetData);
}

void PowerUpRvView::OnDestroy() {
    if (_initialized) EventManager::OnGetPowerUpsRvViewData -= Bind(this, &PowerUpRvView::GetData);
}

PowerUpsRvViewData PowerUpRvView::GetData() { return PowerUpsRvViewData{this}; }

void PowerUpRvView::Show(std::function<void()> rvCallback) {
    _rvCallBack = std::move(rvCallback);
    GetNode().SetActive(true);
    eng::Node* container = _container ? _container.Get() : &GetNode();
    // Show may come during a slide out, so that move is stopped before the container heads back to
    // rest.
    eng::tween::Kill(container);
    eng::tween::LocalMoveX(container, _initialPosition.x, 0.3f).Ease(eng::Ease::OutBack);
}

void PowerUpRvView::Hide() {
    eng::Node* container = _container ? _container.Get() : &GetNode();
    eng::tween::Kill(container);
    eng::tween::LocalMoveX(container, _initialPosition.x + kSlide, 0.3f)
        .Ease(eng::Ease::InBack)
        .OnComplete([self = eng::Handle<PowerUpRvView>(this)] {
            if (self) self->GetNode().SetActive(false);
        });
}

// Stays true during the slide out as well, until the node is switched off at its end.
bool PowerUpRvView::IsShown() const { return GetNode().ActiveSelf(); }

void PowerUpRvView::Clicked() {
    SoundsController::PlaySound(SoundType::ButtonClick);
    HapticImpact::MediumHapticImpact();
    if (_rvCallBack) _rvCallBack();
}

}  // namespace Pellun::Casual::Quorrel
