/*
 * Checks the vibration switch before playing a preset or an authored pattern, and converts a
 * pattern's waveform into device steps. Patterns are read from JSON by a loader that
 * RegisterLoader installs.
 */
#include "kit/feedback/haptic_impact.h"

#include <algorithm>

#include "kit/feedback/haptic_state.h"

void HapticImpact::Impact(eng::HapticPreset kind) {
    if (HapticState::GetHapticState()) eng::Haptics::Play(kind);
}

// Uses the shortest of the three lists, so surplus entries are dropped and an empty list gives no
// steps. A 250 ms entry with amplitudes 0.2 and 0.6 becomes 0.25 seconds at 0.6.
std::vector<eng::HapticStep> HapticPatternPreset::Steps() const {
    const RumbleWaveForm& w = RumbleWaveFormAsset;
    size_t n = std::min({w.pattern.size(), w.lowAmplitudes.size(), w.highAmplitudes.size()});
    std::vector<eng::HapticStep> steps;
    steps.reserve(n);
    for (size_t i = 0; i < n; ++i)
        steps.push_back(
            {static_cast<float>(w.pattern[i]) / 1000.0f, std::max(w.lowAmplitudes[i], w.highAmplitudes[i])});
    return steps;
}

void HapticPatternPreset::RegisterLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::Assets::RegisterLoader<HapticPatternPreset>({".json"}, [](const std::string& file, const std::string&) {
        auto preset = std::make_shared<HapticPatternPreset>();
        eng::ReadJson(eng::Assets::ParseJsonFile(file), *preset, file);
        return preset;
    });
}

void AdvanceHapticImpact::PlayHaptic(const std::shared_ptr<HapticPatternPreset>& hapticPattern) {
    if (hapticPattern && HapticState::GetHapticState()) eng::Haptics::PlayPattern(hapticPattern->Steps());
}

// Ignores the switch, so haptics can be stopped after vibration is turned off.
void AdvanceHapticImpact::StopHaptic() { eng::Haptics::StopAll(); }
