#pragma once
// A sound described as a few layers of oscillators, each with its own pitch and amplitude envelope and an
// optional filter. Recipes live in content/sounds/*.json and become AudioClips when loaded:
//   {"duration": 0.18, "gain": 0.8,
//    "layers": [{"wave": "Triangle", "frequency": 660, "pitch": {"start": 1.5, "end": 1, "time": 0.04},
//                "amplitude": {"attack": 0.004, "decay": 0.12}, "filter": {"type": "LowPass", "cutoff": 2500}}]}
#include <vector>

#include "engine/core/reflect.h"

namespace eng {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
ENG_ENUM_NAMES(Wave, Sine, Triangle, Square, Saw, Noise)

enum class FilterType { None, LowPass, HighPass };
ENG_ENUM_NAMES(FilterType, None, LowPass, HighPass)

// Loudness over a layer's time: rises over `attack`, stays for `hold`, falls over `decay` to `sustain`
// (0..1) and fades out over `release` at the layer's end.
struct AmplitudeEnvelope {
    float attack = 0.005f;
    float hold = 0;
    float decay = 0.1f;
    float sustain = 0;
    float release = 0.01f;
    ENG_FIELDS(attack, hold, decay, sustain, release)
};

// A factor on the frequency that glides from `start` to `end` over `time` seconds (evenly in pitch).
struct PitchEnvelope {
    float start = 1;
    float end = 1;
    float time = 0;
    ENG_FIELDS(start, end, time)
};

// A gentle one-pole filter; low-pass takes the edge off bright waves.
struct SoundFilter {
    FilterType type = FilterType::None;
    float cutoff = 2000;  // Hz
    ENG_FIELDS(type, cutoff)
};

struct SoundLayer {
    Wave wave = Wave::Sine;
    float frequency = 440;  // Hz
    float gain = 1;
    float start = 0;      // seconds after the sound begins
    float duration = -1;  // seconds; -1: to the end of the sound
    AmplitudeEnvelope amplitude;
    PitchEnvelope pitch;
    SoundFilter filter;
    ENG_FIELDS(wave, frequency, gain, start, duration, amplitude, pitch, filter)
};

struct SoundRecipe {
    float duration = 0.2f;  // seconds
    float gain = 1;
    int sampleRate = 44100;
    std::vector<SoundLayer> layers;
    ENG_FIELDS(duration, gain, sampleRate, layers)
};

// Renders a recipe to mono samples in -1..1; the same recipe always gives the same samples.
std::vector<float> Synthesise(const SoundRecipe& recipe);
// How many samples Synthesise gives for the recipe.
size_t SampleCount(const SoundRecipe& recipe);

}  // namespace eng
