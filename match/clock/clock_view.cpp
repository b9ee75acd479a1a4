/*
 * Draws the level clock and plays its animations through two sequences: _warningSeq blinks the
 * glow, while _clockAnimationSeq is shared by the pulse and the extra-time raise, so starting one
 * of those ends the other. Initialize has to come first, because the slides and the raise measure
 * from the resting position it records. A warning glows in the colour last handed to
 * UpdateClockColor. Extra time is a pair of calls: AnimateInForExtraTime leaves the clock raised
 * over the dimming, AnimateOutForExtraTime undoes that, and each reports through its callback.
 */
#include "match/clock/clock_view.h"

#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/ui/ui_animation_handler.h"

using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;
using PellunKit::UIView::UIAnimationHandler;

namespace {
constexpr float kPulseTime = 0.15f;
// Far enough up that the clock and its glow leave the screen from where the header puts it.
constexpr float kSlideDistance = 450;
}  // namespace

void ClockView::OnDestroy() {
    if (_initialized) EventManager::GetClockView -= Bind(this, &ClockView::GetClockView);
}

void ClockView::Initialize() {
    // The resting place is where the layout puts the container, also when the screen was made this frame.
    if (eng::Canvas* canvas = eng::Canvas::Of(GetNode())) canvas->Layout();
    if (_viewContainer) _viewInitialPosition = _viewContainer->LocalPosition();
    _clockViewEventData.ClockView = eng::Handle<ClockView>(this);
    // The guard keeps a second Initialize from subscribing twice; OnDestroy takes off one
    // subscription.
    if (!_initialized) EventManager::GetClockView += Bind(this, &ClockView::GetClockView);
    _initialized = true;
    HideWarningAnimation();
}

void ClockView::MoveInView() {
    UIAnimationHandler::MoveVertically(_viewContainer.Get(), _viewInitialPosition, 0,
                                       Configs::ViewConfigs->ButtonMoveInTime, eng::Ease::OutBack);
}

void ClockView::MoveOutView() {
    UIAnimationHandler::MoveVertically(_viewContainer.Get(), _viewInitialPosition, kSlideDistance,
                                       Configs::ViewConfigs->ButtonMoveOutTime, eng::Ease::InBack);
}

void ClockView::ForceMoveOutView() {
    UIAnimationHandler::ForceMoveVertically(_viewContainer.Get(), _viewInitialPosition, kSlideDistance);
    // A clock taken away while raised for extra time would otherwise leave its dimming on the
    // screen.
    SetOverlayState(false);
}

void ClockView::SetOverlayState(bool state) {
    if (_clockOverlay) _clockOverlay->SetActive(state);
}

void ClockView::UpdateClockColor(const ClockColorData& colors) {
    if (_clockOuterImage) _clockOuterImage->SetColor(colors.ClockOuterColor);
    if (_clockInnerImage) _clockInnerImage->SetColor(colors.ClockInnerColor);
    // A glow that is already blinking keeps its colour; the new one shows when
    // ShowInitialWarningAnimation next resets the indicator.
    _warninigColor = colors.ClockGlowColor;
}

void ClockView::ShowInitialWarningAnimation() {
    // Four loops are two pulses, 0.6 s in all; the glow goes on blinking after them until
    // HideWarningAnimation.
    AnimateClockScale(4);
    ResetIndicator(_warninigColor);
    AnimateIndicator();
    SetLastSlotIndication(true);
}

void ClockView::ShowFinalWarningAnimation() {
    ShowInitialWarningAnimation();
    SetFlag(_clockAnimationKey, true);
}

// Leaves a running pulse alone: it plays out and puts the scale back to 1 itself.
void ClockView::HideWarningAnimation() {
    _warningSeq.Kill();
    SetFlag(_clockAnimationKey, false);
    SetLastSlotIndication(false);
}

void ClockView::FreezeTime() {
    if (_clockFreezeTime && _clockTime) _clockFreezeTime->SetText(_clockTime->GetText());
    if (_freezeObj) _freezeObj->SetActive(true);
    if (_freezeParticle) _freezeParticle->Play();
}

void ClockView::UnFreezeTime() {
    if (_freezeObj) _freezeObj->SetActive(false);
}

void ClockView::AnimateInForExtraTime(std::function<void()> callBack) {
    // With nothing to animate the callback still runs, at once, so a caller that continues from it
    // is not left waiting.
    if (!_viewContainer) {
        if (callBack) callBack();
        return;
    }
    const auto& view = *Configs::ZandrillViewConfigs;
    eng::Node* container = _viewContainer.Get();
    // Ends what still moves or scales the container, so that two tweens do not pull it to
    // different places.
    eng::tween::Kill(container);
    _clockAnimationSeq.Kill();
    ResetIndicator(view.ClockExtraTimeGlowColor);
    AnimateIndicator();
    // The glow stays on in the extra-time colour, but the animator's warning flag goes off.
    SetFlag(_clockAnimationKey, false);
    SetLastSlotIndication(true);
    SetOverlayState(true);
    // Without a marker for the raised place the clock grows where it rests.
    const float raisedY = _clockAnimationPosition ? _clockAnimationPosition->LocalPosition().y : _viewInitialPosition.y;
    _clockAnimationSeq = eng::tween::Sequence();
    _clockAnimationSeq.Append(
        eng::tween::LocalMoveY(container, raisedY, view.ClockMoveTimeOnBoost).Ease(eng::Ease::OutBack));
    _clockAnimationSeq.Join(eng::tween::Scale(container, 1.5f, view.ClockMoveTimeOnBoost).Ease(eng::Ease::OutBack));
    if (_clockIconTransform)
        _clockAnimationSeq.Append(eng::tween::Scale(_clockIconTransform.Get(), 1.5f, 0.3f).Ease(eng::Ease::OutBack));
    // The view is held by a handle and checked after the callback, because it may be gone by then;
    // the callback itself runs either way.
    _clockAnimationSeq.OnComplete([self = eng::Handle<ClockView>(this), callBack = std::move(callBack)] {
        if (callBack) callBack();
        if (self) self->SetFlag(self->_clockFastRotationKey, true);
    });
    _clockAnimationSeq.SetTarget(this);
}

void ClockView::AnimateOutForExtraTime(std::function<void()> callBack) {
    if (!_viewContainer) {
        if (callBack) callBack();
        return;
    }
    const auto& view = *Configs::ZandrillViewConfigs;
    eng::Node* container = _viewContainer.Get();
    eng::tween::Kill(container);
    _clockAnimationSeq.Kill();
    SetFlag(_clockFastRotationKey, false);
    SetOverlayState(false);
    _clockAnimationSeq = eng::tween::Sequence();
    // The raise in reverse: the icon shrinks first, then the container sinks and shrinks together.
    if (_clockIconTransform)
        _clockAnimationSeq.Append(eng::tween::Scale(_clockIconTransform.Get(), 1.0f, 0.2f).Ease(eng::Ease::InBack));
    _clockAnimationSeq.Append(
        eng::tween::LocalMoveY(container, _viewInitialPosition.y, view.ClockMoveTimeOnBoost).Ease(eng::Ease::InBack));
    _clockAnimationSeq.Join(eng::tween::Scale(container, 1.0f, view.ClockMoveTimeOnBoost).Ease(eng::Ease::InBack));
    _clockAnimationSeq.OnComplete([self = eng::Handle<ClockView>(this), callBack = std::move(callBack)] {
        // The glow goes off before the callback runs, so a warning raised from inside the callback
        // is not switched off again.
        if (self) {
            self->_warningSeq.Kill();
            self->SetLastSlotIndication(false);
        }
        if (callBack) callBack();
    });
    _clockAnimationSeq.SetTarget(this);
}

// Each loop is one way, 1 to 1.3 or back, and takes kPulseTime: 4 loops last 4 x 0.15 = 0.6 s. The
// length is answered without a container too, so waits based on it stay the same.
float ClockView::AnimateClockScale(int loops) {
    _clockAnimationSeq.Kill();
    if (!_viewContainer) return static_cast<float>(loops) * kPulseTime;
    eng::Node* container = _viewContainer.Get();
    // A pulse or raise cut short leaves the container enlarged, and the new pulse would swing from
    // that size instead of from 1.
    container->SetLocalScale(1);
    _clockAnimationSeq = eng::tween::Sequence();
    _clockAnimationSeq.Append(eng::tween::Scale(container, 1.3f, kPulseTime).Ease(eng::Ease::Linear));
    _clockAnimationSeq.Loops(loops, eng::LoopType::Yoyo);
    // An odd number of loops ends at 1.3, so the scale is set back here.
    _clockAnimationSeq.OnComplete([c = eng::Handle<eng::Node>(container)] {
        if (c) c->SetLocalScale(1);
    });
    _clockAnimationSeq.SetTarget(this);
    return static_cast<float>(loops) * kPulseTime;
}

void ClockView::SetPauseState(bool state) { SetFlag(_clockPauseKey, state); }

void ClockView::UpdateTime(const std::string& time) {
    if (_clockTime) _clockTime->SetText(time);
}

void ClockView::UpdateFreezeTime(const std::string& time) {
    if (_freezeTime) _freezeTime->SetText(time);
}

float ClockView::AnimteClockOnCompletion() {
    SetPauseState(true);
    AnimateClockScale(2);
    // Two loops of kPulseTime, 2 x 0.15 s; a change to either number has to be carried over here.
    return 0.3f;
}

GetClockViewEventData ClockView::GetClockView() { return _clockViewEventData; }

bool ClockView::IsGlowOn() const { return _warningGlow && _warningGlow->GetNode().ActiveSelf(); }

void ClockView::ResetIndicator(eng::Color color) {
    _warningSeq.Kill();
    // 0.3 is the low end of the blink; AnimateIndicator fades from here to 1 and back, so the
    // reset must come before it.
    if (_warningGlow) _warningGlow->SetColor(color.WithAlpha(0.3f));
}

void ClockView::AnimateIndicator() {
    if (!_warningGlow) return;
    _warningSeq = eng::tween::Sequence();
    _warningSeq.Append(eng::tween::Fade(_warningGlow.Get(), 1.0f, 0.5f).Ease(eng::Ease::Linear));
    _warningSeq.Loops(-1, eng::LoopType::Yoyo);
    _warningSeq.SetTarget(this);
}

void ClockView::SetLastSlotIndication(bool state) {
    if (_warningGlow) _warningGlow->GetNode().SetActive(state);
}

void ClockView::SetFlag(int id, bool state) {
    if (_clockAnimator) _clockAnimator->SetBool(id, state);
}
