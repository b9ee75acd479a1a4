/*
 * Drives the star counter on screen: it slides the container relative to its resting place and
 * counts landed stars one by one. Initialize must come first, since it records that place and
 * starts answering the hub's query; OnDestroy undoes the binding.
 */
#include "match/stars/stars_view.h"

#include <string>

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/ui/ui_animation_handler.h"

using PellunKit::Events::Bind;

using PellunKit::Configurations::Configs;
using PellunKit::UIView::UIAnimationHandler;

namespace Pellun::Casual::Quorrel {

namespace {
float MoveInTime() { return Configs::ViewConfigs ? Configs::ViewConfigs->ButtonMoveInTime : 0.4f; }
float MoveOutTime() { return Configs::ViewConfigs ? Configs::ViewConfigs->ButtonMoveOutTime : 0.3f; }
}  // namespace

void StarsView::Initialize() {
    // The container's position at this moment becomes the rest position for the slides, so call
    // this while the counter is not slid out.
    if (eng::Node* container = ViewContainer.Get()) _viewInitialPosition = container->LocalPosition();
    _starViewModel = PellunKit::Events::GetStarViewEventData(eng::Handle<StarsView>(this));
    // Calling Initialize again must not bind a second time, as OnDestroy unbinds once.
    if (!_answering) {
        EventManager::OnGetStarView += Bind(this, &StarsView::GetStarViewModel);
        _answering = true;
    }
}

void StarsView::OnDestroy() {
    // The hub holds this view by its address: a counter that goes must stop answering.
    if (_answering) EventManager::OnGetStarView -= Bind(this, &StarsView::GetStarViewModel);
    _answering = false;
}

void StarsView::MoveInView() {
    if (!ViewContainer) return;
    UIAnimationHandler::MoveHorizontally(ViewContainer.Get(), _viewInitialPosition, 0, MoveInTime(),
                                         eng::Ease::OutBack);
}

void StarsView::MoveOutView() {
    if (!ViewContainer) return;
    UIAnimationHandler::MoveHorizontally(ViewContainer.Get(), _viewInitialPosition, kMoveOutDistance, MoveOutTime(),
                                         eng::Ease::InBack);
}

void StarsView::ForceMoveOutView() {
    if (!ViewContainer) return;
    // A slide still running would go on moving the container after the jump.
    eng::tween::Kill(ViewContainer.Get());
    UIAnimationHandler::ForceMoveHorizontally(ViewContainer.Get(), _viewInitialPosition, kMoveOutDistance);
}

void StarsView::UpdateStarText(int stars) {
    _currentStars = stars;
    if (eng::Text* text = StarsCountText.Get()) text->SetText(std::to_string(stars));
}

void StarsView::UpdateStar() {
    eng::Node* icon = StarIcon.Get();
    if (!icon) {
        AddSingleStar();
        return;
    }
    // Pulses of stars landing close together overlap; each still counts its own star.
    eng::Handle<StarsView> self(this);
    // The icon grows for 0.06 s, the star is counted at the peak, then the icon shrinks back for
    // 0.06 s.
    eng::Sequence pulse = eng::tween::Sequence();
    pulse.SetTarget(this)
        .Append(eng::tween::Scale(icon, 1.2f, 0.06f))
        .AppendCallback([self] {
            if (self) self->AddSingleStar();
        })
        .Append(eng::tween::Scale(icon, 1.0f, 0.06f));
}

void StarsView::AddSingleStar() {
    _currentStars += 1;
    // The count is a double; without the cast std::to_string would show 3 as "3.000000".
    if (eng::Text* text = StarsCountText.Get()) text->SetText(std::to_string(static_cast<long long>(_currentStars)));
}

}  // namespace Pellun::Casual::Quorrel
