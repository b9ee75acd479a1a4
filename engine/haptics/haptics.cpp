/*
 * Turns haptic requests into rumble on one SDL joystick. Public calls go through Note, which
 * registers the frame hooks on first use and records the request, then change the shared State and
 * run Step. Step also runs in each Update: it advances the pattern, expires the continuous
 * vibration and hands the stronger of the two to Motors, the one place that sets a strength above
 * zero. Pausing silences both sources; shutdown closes the device and resets the state.
 */
#include "engine/haptics/haptics.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/app/systems.h"
#include "engine/time/time.h"

namespace eng {

namespace {

struct State {
    bool installed = false;
    bool probed = false;
    SDL_Joystick* joystick = nullptr;
    std::vector<HapticStep> pattern;
    size_t step = 0;
    double stepEnd = 0;
    bool continuous = false;
    float intensity = 0, sharpness = 0;
    double continuousEnd = 0;
    // Negative values match no real request, so the first call to Motors gets past the check for
    // an unchanged one.
    float sentLow = -1, sentHigh = -1;
    float amplitude = 0;
    double sentAt = -1;
    std::vector<HapticEvent> record;
};

State& S() {
    static State s;
    return s;
}

// Step ends, the continuous deadline, rumble renewal and recorded times share this clock, so they
// can be compared directly.
double Now() { return Time::UnscaledElapsed(); }

// At amplitude 1, sharpness 0 gives low 1 and high 0.3, while sharpness 1 gives low 0.4 and high
// 1. The amplitude is stored before the device check, so CurrentAmplitude works without a
// controller.
void Motors(float amplitude, float sharpness) {
    State& s = S();
    s.amplitude = amplitude;
    // The slow motor carries the weight and the fast one the sharpness.
    float low = amplitude * (1 - 0.6f * sharpness), high = amplitude * (0.3f + 0.7f * sharpness);
    // Each request lasts 100 ms, so an unchanged one is renewed well before it runs out.
    if (low == s.sentLow && high == s.sentHigh && (amplitude == 0 || Now() - s.sentAt < 0.05)) return;
    s.sentLow = low;
    s.sentHigh = high;
    s.sentAt = Now();
    if (!s.joystick) return;
    SDL_JoystickRumble(s.joystick, static_cast<Uint16>(Clamp01(low) * 0xFFFF),
                       static_cast<Uint16>(Clamp01(high) * 0xFFFF), amplitude > 0 ? 100 : 0);
}

void Step() {
    State& s = S();
    double now = Now();
    // Adding to stepEnd instead of restarting from now keeps a pattern on schedule when a frame is
    // late. Success has steps ending at 0.03, 0.09 and 0.13 s, so a frame at 0.10 s passes two of
    // them and lands in the third.
    while (s.step < s.pattern.size() && now >= s.stepEnd) {
        if (++s.step < s.pattern.size()) s.stepEnd += s.pattern[s.step].seconds;
    }
    if (s.continuous && now >= s.continuousEnd) s.continuous = false;
    float pattern = s.step < s.pattern.size() ? s.pattern[s.step].amplitude : 0;
    float cont = s.continuous ? s.intensity : 0;
    // The two sources do not add up: the stronger one sets the amplitude, and a tie takes the
    // continuous sharpness. Pattern steps carry no sharpness, so they use the middle value.
    Motors(std::max(pattern, cont), cont >= pattern ? s.sharpness : 0.5f);
}

// Probing and hook registration each happen once, under separate flags. The first joystick that
// can rumble is kept open, and those tried before it are closed again.
void Install() {
    State& s = S();
    if (!s.probed) {
        s.probed = true;
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
            for (int i = 0; i < SDL_NumJoysticks() && !s.joystick; ++i) {
                SDL_Joystick* j = SDL_JoystickOpen(i);
                if (j && SDL_JoystickHasRumble(j)) {
                    s.joystick = j;
                } else if (j) {
                    SDL_JoystickClose(j);
                }
            }
        }
    }
    if (s.installed) return;
    s.installed = true;
    Systems::Add(Phase::Update, "haptics", Step);
    // Nothing keeps shaking while the game is in the background.
    Systems::Add(Phase::Pause, "haptics", [] {
        // Step is called directly so that the zero request goes out now, without waiting for
        // another Update.
        S().continuous = false;
        S().pattern.clear();
        Step();
    });
    Systems::Add(Phase::Shutdown, "haptics", [] {
        State& st = S();
        if (st.joystick) {
            SDL_JoystickRumble(st.joystick, 0, 0, 0);
            SDL_JoystickClose(st.joystick);
            SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        }
        // This also clears installed and probed, so a request after shutdown looks for a device
        // and registers the hooks again.
        st = State{};
    });
}

// Takes its own copy, so clamping leaves the recorded steps as they were requested. A running
// continuous vibration is not touched.
void StartPattern(std::vector<HapticStep> steps) {
    State& s = S();
    s.pattern = std::move(steps);
    for (auto& st : s.pattern) {
        st.seconds = std::max(0.0f, st.seconds);
        st.amplitude = Clamp01(st.amplitude);
    }
    s.step = 0;
    s.stepEnd = Now() + (s.pattern.empty() ? 0 : s.pattern[0].seconds);
    // Starts the motors without waiting for the next Update and skips leading steps of zero
    // length. An empty pattern silences the previous one.
    Step();
}

// The reference points into the record vector, so fill it in before anything else is recorded or
// the record is cleared.
HapticEvent& Note(HapticEvent::Kind kind) {
    Install();
    S().record.push_back(HapticEvent{kind});
    S().record.back().time = Now();
    return S().record.back();
}

}  // namespace

// Each pair is seconds, then amplitude; a zero amplitude is the gap between two pulses.
std::vector<HapticStep> Haptics::PresetSteps(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Light:
            return {{0.015f, 0.3f}};
        case HapticPreset::Medium:
            return {{0.02f, 0.55f}};
        case HapticPreset::Heavy:
            return {{0.03f, 1.0f}};
        case HapticPreset::Soft:
            return {{0.04f, 0.35f}};
        case HapticPreset::Rigid:
            return {{0.01f, 0.8f}};
        case HapticPreset::Success:
            return {{0.03f, 0.5f}, {0.06f, 0}, {0.04f, 0.85f}};
        case HapticPreset::Warning:
            return {{0.04f, 0.7f}, {0.08f, 0}, {0.04f, 0.7f}};
        case HapticPreset::Failure:
            return {{0.04f, 0.8f}, {0.05f, 0}, {0.04f, 0.8f}, {0.05f, 0}, {0.06f, 1.0f}};
        case HapticPreset::Selection:
            return {{0.008f, 0.25f}};
    }
    return {};
}

void Haptics::Play(HapticPreset preset) {
    auto& e = Note(HapticEvent::Kind::Preset);
    e.preset = preset;
    e.steps = PresetSteps(preset);
    StartPattern(e.steps);
}

void Haptics::PlayPattern(const std::vector<HapticStep>& steps) {
    Note(HapticEvent::Kind::Pattern).steps = steps;
    StartPattern(steps);
}

void Haptics::PlayTransient(float intensity, float sharpness) {
    auto& e = Note(HapticEvent::Kind::Transient);
    e.intensity = Clamp01(intensity);
    e.sharpness = Clamp01(sharpness);
    // Sharpness shortens the tap: 30 ms at 0, 20 ms at 0.5 and 10 ms at 1.
    StartPattern({{0.03f - 0.02f * e.sharpness, e.intensity}});
}

void Haptics::StartContinuous(float intensity, float sharpness, float seconds) {
    auto& e = Note(HapticEvent::Kind::ContinuousStart);
    State& s = S();
    s.continuous = true;
    s.intensity = e.intensity = Clamp01(intensity);
    s.sharpness = e.sharpness = Clamp01(sharpness);
    // A negative length counts as zero, so the Step below ends the vibration at once.
    s.continuousEnd = Now() + std::max(0.0f, seconds);
    Step();
}

// The end time set by StartContinuous stays as it was; calls made when nothing runs are not
// recorded.
void Haptics::UpdateContinuous(float intensity, float sharpness) {
    if (!IsContinuousActive()) return;
    auto& e = Note(HapticEvent::Kind::ContinuousUpdate);
    S().intensity = e.intensity = Clamp01(intensity);
    S().sharpness = e.sharpness = Clamp01(sharpness);
    Step();
}

void Haptics::StopContinuous() {
    if (!S().continuous) return;
    Note(HapticEvent::Kind::ContinuousStop);
    S().continuous = false;
    Step();
}

// The flag is cleared only when Step runs, so the deadline is checked too.
bool Haptics::IsContinuousActive() { return S().continuous && Now() < S().continuousEnd; }

void Haptics::StopAll() {
    Note(HapticEvent::Kind::StopAll);
    S().continuous = false;
    S().pattern.clear();
    S().step = 0;
    Step();
}

bool Haptics::HasDevice() {
    Install();
    return S().joystick != nullptr;
}

float Haptics::CurrentAmplitude() { return S().amplitude; }

const std::vector<HapticEvent>& Haptics::Record() { return S().record; }
void Haptics::ClearRecord() { S().record.clear(); }

}  // namespace eng
