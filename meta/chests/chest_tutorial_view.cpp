/*
 * Runs the overlay by moving its nodes away from their resting geometry and back. A show first
 * undoes what an earlier one left, records where the mask, frame and hand rest, then plays the
 * entrance, whose last step starts the hand's endless nudge. Hiding kills both tweens and puts the
 * recorded geometry back, so the next show measures true resting values.
 */
#include "meta/chests/chest_tutorial_view.h"

#include "engine/tweens/tweens.h"

namespace {
// The hand's nudge towards the chest while it waits.
constexpr float kHandNudge = 18.0f;
constexpr float kHandNudgeTime = 0.45f;

void SetActive(const eng::Handle<eng::Node>& node, bool active) {
    if (node) node->SetActive(active);
}
}  // namespace

LevelChestTutorialView::~LevelChestTutorialView() {
    _sequence.Kill();
    _handTween.Kill();
}

void LevelChestTutorialView::RestoreRest() {
    // Before the first show the rest fields are still zero, and the hide made by Initialize would
    // write those zeros over the placed geometry.
    if (!_hasRest) return;
    if (_mask) _mask->Rect().anchoredPosition = _maskRest;
    if (_frame) _frame->Rect().sizeDelta = _frameRest;
    if (_tutorialHand) _tutorialHand->SetLocalPosition(_handRest);
}

void LevelChestTutorialView::ShowChestTutorial() {
    if (_isAnimating) return;
    _isAnimating = true;
    _sequence.Kill();
    _handTween.Kill();
    // Has to precede the measuring below: a hand stopped halfway through its nudge would otherwise
    // be recorded as resting there and drift further with each show.
    RestoreRest();
    SetActive(_viewContainer, true);
    SetActive(_tutorialBlocker, true);
    SetActive(_tutorialHand, false);
    if (_mask) _maskRest = _mask->Rect().anchoredPosition;
    if (_frame) _frameRest = _frame->Rect().sizeDelta;
    if (_tutorialHand) _handRest = _tutorialHand->LocalPosition();
    _hasRest = true;
    if (_mask) _mask->SetLocalPosition({0, 0, _mask->LocalPosition().z});
    // A frame resting at 200 by 300 starts at 400 by 600.
    if (_frame) _frame->Rect().sizeDelta = _frameRest * 2.0f;

    eng::Handle<LevelChestTutorialView> self(this);
    _sequence = eng::tween::Sequence();
    if (_mask) _sequence.Join(eng::tween::AnchorPos(_mask.Get(), _maskRest, kShowTime).Ease(eng::Ease::Linear));
    if (_frame) {
        eng::Handle<eng::Node> frame = _frame;
        _sequence.Join(eng::tween::Value(_frameRest * 2.0f, _frameRest, kShowTime, [frame](eng::Vector2 size) {
                           if (frame) frame->Rect().sizeDelta = size;
                       }).Ease(eng::Ease::Linear));
    }
    _sequence.AppendCallback([self] {
        if (!self) return;
        self->_isAnimating = false;
        if (!self->IsShown()) return;
        SetActive(self->_tutorialHand, true);
        if (eng::Node* hand = self->_tutorialHand.Get()) {
            const eng::Vector3 to = self->_handRest + eng::Vector3(-kHandNudge, kHandNudge, 0);
            self->_handTween = eng::tween::LocalMove(hand, to, kHandNudgeTime)
                                   .Ease(eng::Ease::InOutSine)
                                   .Loops(-1, eng::LoopType::Yoyo)
                                   .RealTime()
                                   .SetTarget(hand);
        }
    });
    _sequence.RealTime().SetTarget(this);
}

void LevelChestTutorialView::HideMask() {
    _sequence.Kill();
    _handTween.Kill();
    // The entrance killed above may not reach the callback that clears this, and a flag left set
    // would make the next show return at once.
    _isAnimating = false;
    RestoreRest();
    SetActive(_viewContainer, false);
    SetActive(_tutorialBlocker, false);
    SetActive(_tutorialHand, false);
}
