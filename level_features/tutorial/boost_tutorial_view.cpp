/*
 * Drives the overlay with two tweens: one brings the mask and frame from an exaggerated start to
 * their rest pose, the other then rocks the hand until it is killed. Showing and hiding both kill
 * the tweens and restore the rest pose first, so an interrupted animation does not disturb the
 * layout. Initialize hides the overlay and then registers the kind's hub query, whose answer is a
 * handle to this view. The macro at the end writes that registration for the four kinds.
 */
#include "level_features/tutorial/boost_tutorial_view.h"

#include "engine/tweens/tweens.h"
#include "kit/events/event_manager.h"

using PellunKit::Events::Bind;

namespace {
// The frame starts this many times its size and shrinks onto the button.
constexpr float kFrameZoom = 7.0f;
constexpr float kShowTime = 0.3f;
// The hand's nudge towards the button while it waits.
constexpr float kHandNudge = 18.0f;
constexpr float kHandNudgeTime = 0.45f;

void SetActive(const eng::Handle<eng::Node>& node, bool active) {
    if (node) node->SetActive(active);
}
}  // namespace

BoostTutorialView::~BoostTutorialView() {
    _showTween.Kill();
    _handTween.Kill();
}

// No rest pose is recorded yet on the first call, so HideMask switches the parts off without
// moving them.
void BoostTutorialView::Initialize() {
    HideMask();
    InitializeEvents();
}

GetBoostTutorialViewData BoostTutorialView::GetBoostTutorialView() {
    return GetBoostTutorialViewData{eng::Handle<BoostTutorialView>(this)};
}

void BoostTutorialView::RestoreRest() {
    // Before the first ShowMask the rest fields are still zero; writing them would shrink the
    // frame to nothing and move the mask and hand to the origin.
    if (!_hasRest) return;
    if (_mask) _mask->Rect().anchoredPosition = _maskRest;
    if (_frame) _frame->Rect().sizeDelta = _frameRest;
    if (_tutorialHand) _tutorialHand->SetLocalPosition(_handRest);
}

void BoostTutorialView::ShowMask() {
    _showTween.Kill();
    _handTween.Kill();
    // A show cut short must not leave its start as the resting place of the next.
    RestoreRest();
    SetTutorialHandState(false);
    // The first show records the scene's layout here. On later shows RestoreRest has just written
    // the same values back, so the pose does not drift.
    if (_mask) _maskRest = _mask->Rect().anchoredPosition;
    if (_frame) _frameRest = _frame->Rect().sizeDelta;
    if (_tutorialHand) _handRest = _tutorialHand->LocalPosition();
    _hasRest = true;
    if (_mask) _mask->Rect().anchoredPosition = {0, 0};
    // A frame resting at 100 by 80 starts at 700 by 560 and shrinks back in 0.3 seconds, while the
    // hole travels from its anchor origin.
    if (_frame) _frame->Rect().sizeDelta = _frameRest * kFrameZoom;

    eng::Handle<BoostTutorialView> self(this);
    eng::Sequence show = eng::tween::Sequence();
    if (_mask) show.Join(eng::tween::AnchorPos(_mask.Get(), _maskRest, kShowTime).Ease(eng::Ease::Linear));
    if (_frame) {
        eng::Handle<eng::Node> frame = _frame;
        show.Join(eng::tween::Value(_frameRest * kFrameZoom, _frameRest, kShowTime, [frame](eng::Vector2 size) {
                      if (frame) frame->Rect().sizeDelta = size;
                  }).Ease(eng::Ease::Linear));
    }
    // Appended after the joined tweens, so the hand appears once both have landed. The checks
    // cover a view that was destroyed or switched off meanwhile.
    show.AppendCallback([self] {
        if (!self || !self->IsMaskShown()) return;
        self->SetTutorialHandState(true);
        if (eng::Node* hand = self->_tutorialHand.Get()) {
            // The hand goes 18 units left and up, then back; one round trip takes 0.9 seconds and
            // repeats until _handTween is killed.
            const eng::Vector3 to = self->_handRest + eng::Vector3(-kHandNudge, kHandNudge, 0);
            self->_handTween = eng::tween::LocalMove(hand, to, kHandNudgeTime)
                                   .Ease(eng::Ease::InOutSine)
                                   .Loops(-1, eng::LoopType::Yoyo)
                                   .RealTime()
                                   .SetTarget(hand);
        }
    });
    // The overlay stands while the level's clock is paused, so it runs on real time.
    _showTween = show.RealTime().SetTarget(this);
    SetState(true);
    SetTutorialBlockerState(true);
}

void BoostTutorialView::HideMask() {
    _showTween.Kill();
    _handTween.Kill();
    RestoreRest();
    SetState(false);
    SetTutorialBlockerState(false);
    SetTutorialHandState(false);
    // The listener is taken out and the member cleared before the call, so it may set a new
    // listener or hide the mask again without being called twice.
    if (std::function<void()> listener = std::move(_hiddenListener)) {
        _hiddenListener = nullptr;
        listener();
    }
}

bool BoostTutorialView::IsMaskShown() const { return _viewContainer && _viewContainer->ActiveSelf(); }

void BoostTutorialView::SetState(bool state) { SetActive(_viewContainer, state); }

void BoostTutorialView::SetTutorialBlockerState(bool state) { SetActive(_tutorialBlocker, state); }

void BoostTutorialView::SetTutorialHandState(bool state) { SetActive(_tutorialHand, state); }

// _answering makes both functions safe to repeat: a second Initialize does not register twice. The
// same cast and method are used for adding and removing so that the two bindings match. The
// removal is called from the derived destructors because a base destructor can no longer reach
// these overrides.
#define TUTORIAL_VIEW_QUERY(Class, Query)                                                                             \
    void Class::InitializeEvents() {                                                                                  \
        if (_answering) return;                                                                                       \
        _answering = true;                                                                                            \
        EventManager::Query += Bind(static_cast<BoostTutorialView*>(this), &BoostTutorialView::GetBoostTutorialView); \
    }                                                                                                                 \
    void Class::UnInitializeEvents() {                                                                                \
        if (!_answering) return;                                                                                      \
        _answering = false;                                                                                           \
        EventManager::Query -= Bind(static_cast<BoostTutorialView*>(this), &BoostTutorialView::GetBoostTutorialView); \
    }

TUTORIAL_VIEW_QUERY(MagnetTutorialView, OnGetMagnetTutorialView)
TUTORIAL_VIEW_QUERY(ExtendTimeTutorialView, OnGetExtendTutorialView)
TUTORIAL_VIEW_QUERY(HintTutorialView, OnGetHintTutorialView)
TUTORIAL_VIEW_QUERY(FreezeTutorialView, OnGetFreezeTutorialView)
