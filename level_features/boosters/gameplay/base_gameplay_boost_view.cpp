/*
 * Moves the button's row and animates its icon, always relative to a rest pose recorded once in
 * `InitializeView`. Slides aim at the rest height or a fixed distance below it, not at an offset
 * from the current position, so an interrupted slide cannot make the row drift. Each animation
 * first kills what still runs on the same node, because two tweens would fight over one value.
 */
#include "level_features/boosters/gameplay/base_gameplay_boost_view.h"

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;

namespace {
// Without a loaded view configuration the slides take 0.4 s in and 0.3 s out.
float MoveInTime() { return Configs::ViewConfigs ? Configs::ViewConfigs->ButtonMoveInTime : 0.4f; }
float MoveOutTime() { return Configs::ViewConfigs ? Configs::ViewConfigs->ButtonMoveOutTime : 0.3f; }
}  // namespace

BaseGameplayBoostView::~BaseGameplayBoostView() {
    if (_movesSubscribed) EventManager::OnMoveGameplayBoosts -= Bind(this, &BaseGameplayBoostView::MoveGameplayBoosts);
}

void BaseGameplayBoostView::InitializeView() {
    BaseLevelBoostView::InitializeView();
    // Must run while the row is at rest: read after a slide out, the lowered position would become
    // the new rest position.
    if (eng::Node* container = _viewContainer.Get()) _viewContainerInitialPosition = container->LocalPosition();
    if (eng::Node* icon = _boostIcon.Get()) {
        _boostIconInitialPosition = icon->LocalPosition();
        _boostIconInitialScale = icon->LocalScale().x;
    }
    // Negative is down: a row resting at y = 100 moves out to y = -400.
    _ViewMoveDelta = -kViewMoveDistance;
    // The flag keeps a second initialisation from adding the listener twice, and tells the
    // destructor whether there is one to remove.
    if (!_movesSubscribed) {
        _movesSubscribed = true;
        EventManager::OnMoveGameplayBoosts += Bind(this, &BaseGameplayBoostView::MoveGameplayBoosts);
    }
}

void BaseGameplayBoostView::ShowView() {
    BaseLevelBoostView::ShowView();
    if (eng::Node* container = _viewContainer.Get()) {
        // A slide still running would overwrite the position set below, so it is killed before the
        // row jumps to its lowered place.
        eng::tween::Kill(container);
        eng::Vector3 p = _viewContainerInitialPosition;
        p.y += _ViewMoveDelta;
        container->SetLocalPosition(p);
    }
    MoveInView();
}

// The listener for slide requests stays until destruction, so a later request to move in still
// brings the row back.
void BaseGameplayBoostView::HideView() {
    UnInitializeEvents();
    MoveOutView();
}

void BaseGameplayBoostView::MoveInView() {
    if (eng::Node* container = _viewContainer.Get()) {
        eng::tween::Kill(container);
        eng::tween::LocalMoveY(container, _viewContainerInitialPosition.y, MoveInTime()).Ease(eng::Ease::OutBack);
    }
    ResetIcon();
}

void BaseGameplayBoostView::MoveOutView() {
    if (eng::Node* container = _viewContainer.Get()) {
        eng::tween::Kill(container);
        eng::tween::LocalMoveY(container, _viewContainerInitialPosition.y + _ViewMoveDelta, MoveOutTime())
            .Ease(eng::Ease::InBack);
    }
}

void BaseGameplayBoostView::MoveGameplayBoosts(bool moveIn) {
    if (moveIn)
        MoveInView();
    else
        MoveOutView();
}

void BaseGameplayBoostView::ResetIcon() {
    _hintSequence.Kill();
    eng::Node* icon = _boostIcon.Get();
    if (!icon) return;
    eng::tween::Kill(icon);
    // Only x and y come from the rest pose; z is set to 0.
    icon->SetLocalPosition(eng::Vector3(_boostIconInitialPosition.x, _boostIconInitialPosition.y, 0));
    icon->SetLocalEulerAngles(eng::Vector3(0));
    // A pulse cut short must not leave the icon swollen.
    icon->SetLocalScale(_boostIconInitialScale);
}

void BaseGameplayBoostView::UseButtonClicked() {
    BaseLevelBoostView::UseButtonClicked();
    AnimateIconOnClick();
}

void BaseGameplayBoostView::UpdateState() {
    BaseLevelBoostView::UpdateState();
    if (eng::Text* count = CountText.Get()) {
        // The text's own active flag, as the base refresh left it, decides about the whole badge.
        // It has to be read before the next line turns the text on again inside its badge.
        if (eng::Node* badge = count->GetNode().Parent()) badge->SetActive(count->GetNode().ActiveSelf());
        count->GetNode().SetActive(true);
    }
}

// Two yoyo loops go to scale 1 and back, so an icon resting at 0.8 ends at 0.8 after 0.2 s.
// Restoring the rest scale first keeps quick presses from starting off a half-grown icon.
void BaseGameplayBoostView::AnimateIconOnClick() {
    eng::Node* icon = _boostIcon.Get();
    if (!icon) return;
    _hintSequence.Kill();
    eng::tween::Kill(icon);
    icon->SetLocalScale(_boostIconInitialScale);
    eng::tween::Scale(icon, 1.0f, 0.1f).Ease(eng::Ease::Linear).Loops(2, eng::LoopType::Yoyo);
}

void BaseGameplayBoostView::AnimateIconForHint() {
    ResetIcon();
    eng::Node* icon = _boostIcon.Get();
    if (!icon) return;
    const float s = _boostIconInitialScale;
    eng::Sequence sequence = eng::tween::Sequence();
    sequence.Append(eng::tween::Scale(icon, 1.4f * s, 0.1f).Ease(eng::Ease::Linear))
        .Append(eng::tween::PunchRotation(icon, eng::Vector3(0, 0, 30), 0.4f, 10, 1).Ease(eng::Ease::Linear))
        .Join(eng::tween::Scale(icon, 1.3f * s, 0.1f).Ease(eng::Ease::Linear))
        .Append(eng::tween::Scale(icon, 0.9f * s, 0.15f).Ease(eng::Ease::Linear))
        .Append(eng::tween::Scale(icon, 1.0f * s, 0.05f).Ease(eng::Ease::Linear));
    sequence.SetTarget(icon);
    _hintSequence = sequence;
}
