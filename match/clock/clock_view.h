#pragma once
// The level clock on the in-level display: the time left, the freeze seconds, a pulse and a blinking glow for
// the warnings, the freeze effect, and the raise-and-count animation of extra time. The display screen owns
// it and slides it in and out; the clock controller finds it through the hub's GetClockView.
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/config/zandrill_view_config.h"
#include "kit/game/level_records.h"

class ClockView : public eng::Component {
  public:
    eng::Handle<eng::Animator> _clockAnimator;  // optional: the flags WarningActive, FastRotationActive, Pause
    eng::Handle<eng::Text> _clockTime;
    eng::Handle<eng::Text> _clockFreezeTime;
    eng::Handle<eng::Text> _freezeTime;
    eng::Handle<eng::Node> _freezeObj;
    eng::Handle<eng::Node> _viewContainer;
    eng::Handle<eng::Node> _clockAnimationPosition;
    eng::Handle<eng::Image> _warningGlow;
    eng::Handle<eng::Image> _clockOuterImage;
    eng::Handle<eng::Image> _clockInnerImage;
    eng::Handle<eng::ParticleSystem> _freezeParticle;
    eng::Handle<eng::Node> _clockOverlay;
    eng::Handle<eng::Node> _clockIconTransform;
    ENG_FIELDS(_clockAnimator, _clockTime, _clockFreezeTime, _freezeTime, _freezeObj, _viewContainer,
               _clockAnimationPosition, _warningGlow, _clockOuterImage, _clockInnerImage, _freezeParticle,
               _clockOverlay, _clockIconTransform)

    void OnDestroy() override;

    // Takes the resting place and answers GetClockView from now on.
    void Initialize();
    // Slides in from above / away upwards; ForceMoveOutView jumps away at once.
    void MoveInView();
    void MoveOutView();
    void ForceMoveOutView();
    // The dimming behind a raised clock.
    void SetOverlayState(bool state);

    // Paints the two parts of the clock and keeps the glow colour for the next warning.
    void UpdateClockColor(const ClockColorData& colors);
    // Pulse and blinking glow at 30 s; the same with the animator's warning at 10 s; both off.
    void ShowInitialWarningAnimation();
    void ShowFinalWarningAnimation();
    void HideWarningAnimation();
    // The freeze art on, with the shown time copied beside it; off again.
    void FreezeTime();
    void UnFreezeTime();
    // Raises the clock for extra time; `callBack` runs once it is up.
    void AnimateInForExtraTime(std::function<void()> callBack);
    // Puts it back; `callBack` runs once it rests.
    void AnimateOutForExtraTime(std::function<void()> callBack);
    // Pulses `loops` times (back and forth counts two); answers the seconds it takes.
    float AnimateClockScale(int loops);
    // The animator's pause flag (the hands stop).
    void SetPauseState(bool state);
    // The time left and the freeze seconds, as shown.
    void UpdateTime(const std::string& time);
    void UpdateFreezeTime(const std::string& time);
    // The pause flag on / off.
    void PauseClock() { SetPauseState(true); }
    void ResumeClock() { SetPauseState(false); }
    // The win pulse; answers its length.
    float AnimteClockOnCompletion();
    // The answer to the hub's GetClockView.
    GetClockViewEventData GetClockView();

    bool IsGlowOn() const;

  private:
    void ResetIndicator(eng::Color color);
    void AnimateIndicator();
    void SetLastSlotIndication(bool state);
    void SetFlag(int id, bool state);

    eng::Sequence _warningSeq;
    eng::Sequence _clockAnimationSeq;
    eng::Vector3 _viewInitialPosition{0, 0, 0};
    int _clockAnimationKey = eng::Animator::StringToHash("WarningActive");
    int _clockFastRotationKey = eng::Animator::StringToHash("FastRotationActive");
    int _clockPauseKey = eng::Animator::StringToHash("Pause");
    GetClockViewEventData _clockViewEventData;
    eng::Color _warninigColor = eng::Color::White();
    bool _initialized = false;
};
