#pragma once
// Vibration through the controller's rumble motors: preset impacts, authored patterns, transients and a
// continuous vibration whose intensity and sharpness can change while it runs. Without a device nothing
// is felt, but every request is still recorded, so tests can see what would have been played.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/reflect.h"

namespace eng {

enum class HapticPreset { Light, Medium, Heavy, Soft, Rigid, Success, Warning, Failure, Selection };
ENG_ENUM_NAMES(HapticPreset, Light, Medium, Heavy, Soft, Rigid, Success, Warning, Failure, Selection)

// One step of a pattern: `seconds` long at `amplitude` (0..1; 0 is a pause).
struct HapticStep {
    float seconds = 0;
    float amplitude = 0;
    ENG_FIELDS(seconds, amplitude)
};

// What was asked for, in order, with the real time of the request.
struct HapticEvent {
    enum class Kind { Preset, Pattern, Transient, ContinuousStart, ContinuousUpdate, ContinuousStop, StopAll };
    Kind kind;
    HapticPreset preset = HapticPreset::Light;  // Preset only
    std::vector<HapticStep> steps;              // Preset and Pattern
    float intensity = 0, sharpness = 0;         // Transient and continuous
    double time = 0;
};

class Haptics {
  public:
    // Plays a preset impact.
    static void Play(HapticPreset preset);
    // Plays steps one after another; a new pattern replaces one still playing.
    static void PlayPattern(const std::vector<HapticStep>& steps);
    // One short tap; intensity and sharpness 0..1 (sharper taps are shorter and use the fast motor).
    static void PlayTransient(float intensity, float sharpness);
    // Starts a vibration that lasts `seconds` unless stopped; intensity and sharpness 0..1.
    static void StartContinuous(float intensity, float sharpness, float seconds);
    // Changes a running continuous vibration; does nothing when none runs.
    static void UpdateContinuous(float intensity, float sharpness);
    static void StopContinuous();
    static bool IsContinuousActive();
    // Stops the pattern, the continuous vibration and the motors.
    static void StopAll();

    // True when a device with rumble motors was found.
    static bool HasDevice();
    // The steps a preset plays.
    static std::vector<HapticStep> PresetSteps(HapticPreset preset);
    // The motor strength (0..1) being asked for now.
    static float CurrentAmplitude();

    // Everything requested since start or the last ClearRecord.
    static const std::vector<HapticEvent>& Record();
    static void ClearRecord();
};

}  // namespace eng
