#pragma once
// Components that drive one continuous vibration whose intensity and sharpness follow time held
// (BaseContinuousHapticsController) or a drag amount (BaseDragInputHapticsController). Values are in percent
// of the device's range: intensity 50..100 and sharpness 0..30 unless Initialize says otherwise. Silent while
// the vibration switch is off; turning it off stops new haptics, not one already running.
#include "engine/scene/component.h"

class BaseHapticsController : public eng::Component {
  public:
    // Sets the tuning, resets the current values to the start values and marks the haptic inactive.
    void Initialize(float intensityStart, float intensityMax, float intensitySpeedMultiplier, float sharpnessStart,
                    float sharpnessMax, float sharpnessSpeedMultiplier);
    // Starts the haptic at the start values, or moves a running one on to its next values.
    void GiveHapticImpact();
    // Starts a 100-second haptic at the start values.
    void StartHaptic();
    // Computes the next values and hands them to the running haptic.
    void UpdateHaptic();
    // Stops a running haptic and resets the values; does nothing while inactive.
    void StopHaptic();
    // Resets the values and forgets the running haptic without stopping it.
    void ResetHapticState();
    // Sets both maxima, or one of them.
    void ChangeImpactValue(float intensity, float sharpness);
    void ChangeMaxIntensity(float intensity);
    void ChangeMaxSharpness(float sharpness);
    // One short tap of the given intensity and sharpness.
    void PlayTransientImpact(float intensity, float sharpness);
    // A haptic of `duration` seconds that glides from the start to the end values (easing in), then stops.
    void PlayCustomImpact(float startIntensity, float endIntensity, float startSharpness, float endSharpness,
                          float duration);

    float HapticIntensityCurrentValue() const { return _hapticIntensityCurrentValue; }
    float HapticSharpnessCurrentValue() const { return _hapticSharpnessCurrentValue; }
    bool IsHapticActive() const { return _isHapticActive; }

  protected:
    // Each moves its current value on.
    virtual void CalculateHapticIntensity() = 0;
    virtual void CalculateHapticSharpness() = 0;

    float _hapticIntensityStartValue = 50;
    float _hapticIntensityMaxValue = 100;
    float _hapticIntesitySpeedMultiplier = 1;
    float _hapticIntensityCurrentValue = 0;
    float _hapticSharpnessStartValue = 0;
    float _hapticSharpnessMaxValue = 30;
    float _hapticSharpnessSpeedMultiplier = 0.5f;
    float _hapticSharpnessCurrentValue = 0;
    bool _isHapticActive = false;
};

// Values rise by their speed per second while the haptic is given, up to the maxima.
class BaseContinuousHapticsController : public BaseHapticsController {
  public:
    // Gives the haptic; call it every frame it should be felt.
    void PlayHaptic() { GiveHapticImpact(); }

  protected:
    void CalculateHapticIntensity() override;
    void CalculateHapticSharpness() override;
};

// Values sit between start and maximum by the drag amount (0..1).
class BaseDragInputHapticsController : public BaseHapticsController {
  public:
    // Gives the haptic for a drag of `inputMovement` (0..1).
    void PlayHaptic(float inputMovement);

  protected:
    void CalculateHapticIntensity() override;
    void CalculateHapticSharpness() override;

    float _hapticDelta = 0;
};
