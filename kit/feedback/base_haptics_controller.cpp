/*
 * Turns repeated calls from game code into one continuous device vibration, working in percent and
 * converting to 0..1 at each device call. The first GiveHapticImpact starts the vibration at the
 * start values; later ones let the subclass compute the current values and pass them on. The
 * active flag decides between the two, and StopHaptic clears it so that the next call starts
 * afresh. PlayCustomImpact bypasses the subclass and drives the same device vibration from a
 * tween.
 */
#include "kit/feedback/base_haptics_controller.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/haptics/haptics.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "kit/feedback/haptic_state.h"

namespace {

// The controllers speak in percent; the device takes 0..1.
float Unit(float percent) { return std::clamp(percent / 100.0f, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The length handed to the device for a haptic whose end is not known at its start; StopHaptic can
// end it sooner.
constexpr float kHapticSeconds = 100;

}  // namespace

void BaseHapticsController::Initialize(float intensityStart, float intensityMax, float intensitySpeedMultiplier,
                                       float sharpnessStart, float sharpnessMax, float sharpnessSpeedMultiplier) {
    _hapticIntensityStartValue = intensityStart;
    _hapticIntensityMaxValue = intensityMax;
    _hapticIntesitySpeedMultiplier = intensitySpeedMultiplier;
    _hapticSharpnessStartValue = sharpnessStart;
    _hapticSharpnessMaxValue = sharpnessMax;
    _hapticSharpnessSpeedMultiplier = sharpnessSpeedMultiplier;
    // Comes last because it copies the start values set above into the current ones.
    ResetHapticState();
}

// With the switch off this returns before touching any state, so a running haptic keeps its last
// values and can still be stopped. The call that starts a haptic computes nothing: a first drag of
// 0.8 is felt at the start values, and the next call applies the drag amount.
void BaseHapticsController::GiveHapticImpact() {
    if (!HapticState::GetHapticState()) return;
    if (_isHapticActive)
        UpdateHaptic();
    else
        StartHaptic();
}

void BaseHapticsController::StartHaptic() {
    _isHapticActive = true;
    _hapticIntensityCurrentValue = _hapticIntensityStartValue;
    _hapticSharpnessCurrentValue = _hapticSharpnessStartValue;
    eng::Haptics::StartContinuous(Unit(_hapticIntensityStartValue), Unit(_hapticSharpnessStartValue), kHapticSeconds);
}

void BaseHapticsController::UpdateHaptic() {
    CalculateHapticIntensity();
    CalculateHapticSharpness();
    eng::Haptics::UpdateContinuous(Unit(_hapticIntensityCurrentValue), Unit(_hapticSharpnessCurrentValue));
}

void BaseHapticsController::StopHaptic() {
    if (!_isHapticActive) return;
    // Clears the flag too, so a second StopHaptic returns early and makes no device call.
    ResetHapticState();
    eng::Haptics::StopContinuous();
}

void BaseHapticsController::ResetHapticState() {
    _isHapticActive = false;
    _hapticIntensityCurrentValue = _hapticIntensityStartValue;
    _hapticSharpnessCurrentValue = _hapticSharpnessStartValue;
}

void BaseHapticsController::ChangeImpactValue(float intensity, float sharpness) {
    _hapticIntensityMaxValue = intensity;
    _hapticSharpnessMaxValue = sharpness;
}

void BaseHapticsController::ChangeMaxIntensity(float intensity) { _hapticIntensityMaxValue = intensity; }

void BaseHapticsController::ChangeMaxSharpness(float sharpness) { _hapticSharpnessMaxValue = sharpness; }

void BaseHapticsController::PlayTransientImpact(float intensity, float sharpness) {
    if (HapticState::GetHapticState()) eng::Haptics::PlayTransient(Unit(intensity), Unit(sharpness));
}

void BaseHapticsController::PlayCustomImpact(float startIntensity, float endIntensity, float startSharpness,
                                             float endSharpness, float duration) {
    if (!HapticState::GetHapticState()) return;
    eng::Haptics::StartContinuous(Unit(startIntensity), Unit(startSharpness), duration);
    // Without the flag, the StopHaptic at the end of the glide would return early and leave the
    // device running.
    _isHapticActive = true;
    // Haptics are felt in real time, so the glide ignores the game's time scale.
    eng::tween::Value(0.0f, 1.0f, duration,
                      [=](float t) {
                          // Uses only the captured numbers, not the component. With InQuad, t is
                          // 0.25 at half the duration, so a glide from 40 to 80 has reached 50 by
                          // then.
                          eng::Haptics::UpdateContinuous(Unit(Lerp(startIntensity, endIntensity, t)),
                                                         Unit(Lerp(startSharpness, endSharpness, t)));
                      })
        .Ease(eng::Ease::InQuad)
        .RealTime()
        .SetTarget(this)
        .OnComplete([h = eng::Handle<BaseHapticsController>(this)] {
            // The handle is tested first, so nothing is called on the component once the handle is
            // empty.
            if (h) h->StopHaptic();
        });
}

// Adds speed times frame time: at the default speed of 1, going from 50 to 100 takes 50 seconds of
// calls. The upper bound is never below the start value, because std::clamp needs ordered bounds
// and ChangeMaxIntensity accepts any number; a maximum below the start holds the value at the
// start.
void BaseContinuousHapticsController::CalculateHapticIntensity() {
    _hapticIntensityCurrentValue =
        std::clamp(_hapticIntensityCurrentValue + _hapticIntesitySpeedMultiplier * eng::Time::DeltaTime(),
                   _hapticIntensityStartValue, std::max(_hapticIntensityStartValue, _hapticIntensityMaxValue));
}

void BaseContinuousHapticsController::CalculateHapticSharpness() {
    _hapticSharpnessCurrentValue =
        std::clamp(_hapticSharpnessCurrentValue + _hapticSharpnessSpeedMultiplier * eng::Time::DeltaTime(),
                   _hapticSharpnessStartValue, std::max(_hapticSharpnessStartValue, _hapticSharpnessMaxValue));
}

void BaseDragInputHapticsController::PlayHaptic(float inputMovement) {
    // Stored before the call below, since the two Calculate methods take no argument and read it
    // from here.
    _hapticDelta = inputMovement;
    GiveHapticImpact();
}

// Depends only on the latest drag, not on the previous value or frame time, so the intensity also
// falls when the drag shrinks. With the defaults a drag of 0.5 gives 50 + 50 * 0.5 = 75.
void BaseDragInputHapticsController::CalculateHapticIntensity() {
    float t = std::clamp(_hapticDelta, 0.0f, 1.0f);
    _hapticIntensityCurrentValue =
        std::clamp(Lerp(_hapticIntensityStartValue, _hapticIntensityMaxValue, t), _hapticIntensityStartValue,
                   std::max(_hapticIntensityStartValue, _hapticIntensityMaxValue));
}

void BaseDragInputHapticsController::CalculateHapticSharpness() {
    float t = std::clamp(_hapticDelta, 0.0f, 1.0f);
    _hapticSharpnessCurrentValue =
        std::clamp(Lerp(_hapticSharpnessStartValue, _hapticSharpnessMaxValue, t), _hapticSharpnessStartValue,
                   std::max(_hapticSharpnessStartValue, _hapticSharpnessMaxValue));
}
