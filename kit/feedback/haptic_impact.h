#pragma once
// One-call haptic presets used all over the game, and authored patterns (the heartbeat of a level in
// danger). All are silent while the vibration switch is off.
#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/haptics/haptics.h"

class HapticImpact {
  public:
    // Plays the preset `kind` when vibration is on.
    static void Impact(eng::HapticPreset kind);
    // Every button of every screen.
    static void MediumHapticImpact() { Impact(eng::HapticPreset::Medium); }
    // Props picked, rewards arriving, bursts.
    static void SoftImpact() { Impact(eng::HapticPreset::Soft); }
    // A merge in the tray.
    static void SuccessImpact() { Impact(eng::HapticPreset::Success); }
    // An action that cannot happen yet.
    static void FailureImpact() { Impact(eng::HapticPreset::Failure); }
    static void LowHapticImpact() { Impact(eng::HapticPreset::Light); }
    static void HeavyHapticImpact() { Impact(eng::HapticPreset::Heavy); }
};

// A rumble waveform: step lengths in milliseconds, with the strength (0..1) of the slow and the fast motor
// for each step.
struct RumbleWaveForm {
    std::vector<int> pattern;
    std::vector<float> lowAmplitudes;
    std::vector<float> highAmplitudes;
    ENG_FIELDS(pattern, lowAmplitudes, highAmplitudes)
};

// An authored haptic pattern, content/haptics/*.json.
class HapticPatternPreset : public eng::Asset {
  public:
    RumbleWaveForm RumbleWaveFormAsset;
    ENG_FIELDS(RumbleWaveFormAsset)

    // The waveform as steps for the device; a step takes the stronger of its two motors.
    std::vector<eng::HapticStep> Steps() const;
    // Makes Assets::Load<HapticPatternPreset> read patterns ("haptics/heartbeat"); callable again.
    static void RegisterLoader();
};

class AdvanceHapticImpact {
  public:
    // Plays `hapticPattern` once when vibration is on; a new pattern replaces one still playing.
    static void PlayHaptic(const std::shared_ptr<HapticPatternPreset>& hapticPattern);
    // Stops every haptic that plays.
    static void StopHaptic();
};
