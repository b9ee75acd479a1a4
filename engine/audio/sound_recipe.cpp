/*
 * Renders each layer in turn and adds it into one shared buffer: oscillator, filter, layer gain,
 * then amplitude envelope. A last pass over the sum applies the recipe's gain, the closing fade
 * and the clamp. Noise starts from fixed constants, which keeps the output repeatable.
 */
#include "engine/audio/sound_recipe.h"

#include <cmath>

namespace eng {

namespace {

constexpr double kTau = 6.283185307179586;

// The phase counts whole cycles and only its fraction matters. The triangle runs from -1 at 0 up
// to 1 at 0.5 and back. Noise ignores the phase and advances the caller's state by one step per
// sample.
float Oscillate(Wave wave, double phase, uint32_t& noise) {
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTau * p));
        case Wave::Triangle:
            return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case Wave::Square:
            return p < 0.5 ? 1.0f : -1.0f;
        case Wave::Saw:
            return static_cast<float>(2 * p - 1);
        case Wave::Noise:
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise) / 2147483648.0f - 1;
    }
    return 0;
}

// The decay is exponential: exp(-4.6) is about 0.01, so after `decay` seconds 1% of the drop is
// left (about 0.505 for a sustain of 0.5). An attack of 0 skips the first branch and its division.
float Envelope(const AmplitudeEnvelope& e, float t, float length) {
    float level;
    if (t < e.attack)
        level = t / e.attack;
    else if (t < e.attack + e.hold)
        level = 1;
    else if (e.decay > 0)
        level = e.sustain + (1 - e.sustain) * std::exp(-4.6f * (t - e.attack - e.hold) / e.decay);
    else
        level = e.sustain;
    float left = length - t;
    // The release scales whichever stage is running, so it also shortens a layer still in its
    // attack or hold.
    if (e.release > 0 && left < e.release) level *= std::max(0.0f, left / e.release);
    return level;
}

// Interpolates by ratio, so equal times give equal musical intervals: from 4 to 1, the halfway
// factor is 2. With time 0 the factor is `end` throughout and `start` has no effect.
float PitchFactor(const PitchEnvelope& p, float t) {
    if (p.time <= 0 || t >= p.time) return p.end;
    float u = t / p.time;
    return p.start * std::pow(p.end / std::max(p.start, 1e-4f), u);
}

}  // namespace

size_t SampleCount(const SoundRecipe& recipe) {
    // Synthesise clamps the rate the same way; the two must agree or the count would not fit the
    // duration.
    int rate = std::clamp(recipe.sampleRate, 8000, 96000);
    return static_cast<size_t>(std::max(0.0f, recipe.duration) * static_cast<float>(rate));
}

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    int rate = std::clamp(recipe.sampleRate, 8000, 96000);
    size_t count = SampleCount(recipe);
    std::vector<float> out(count, 0.0f);
    uint32_t seed = 0x9E3779B9u;
    for (const SoundLayer& layer : recipe.layers) {
        // Moves the seed on for each layer, so that two noise layers do not repeat each other.
        uint32_t noise = seed += 0x6D2B79F5u;
        size_t first = static_cast<size_t>(std::max(0.0f, layer.start) * static_cast<float>(rate));
        // In a 0.2 s sound, a layer starting at 0.05 with duration -1 gets 0.15 s. A start past
        // the end makes this negative, and the loop below then does not run.
        float length = layer.duration >= 0 ? layer.duration : recipe.duration - layer.start;
        size_t last = std::min(count, first + static_cast<size_t>(std::max(0.0f, length) * static_cast<float>(rate)));
        double phase = 0;
        float low = 0;
        // Smoothing factor of the one-pole filter: a cutoff of 2000 Hz at 44100 gives about 0.25.
        float a = layer.filter.type == FilterType::None
                      ? 1.0f
                      : 1.0f - std::exp(static_cast<float>(-kTau) * layer.filter.cutoff / static_cast<float>(rate));
        for (size_t i = first; i < last; ++i) {
            float t = static_cast<float>(i - first) / static_cast<float>(rate);
            float x = Oscillate(layer.wave, phase, noise);
            // The phase is accumulated instead of computed from t, so a gliding pitch causes no
            // jumps in the wave.
            phase += layer.frequency * PitchFactor(layer.pitch, t) / rate;
            low += a * (x - low);
            float y = layer.filter.type == FilterType::LowPass    ? low
                      : layer.filter.type == FilterType::HighPass ? x - low
                                                                  : x;
            out[i] += y * layer.gain * Envelope(layer.amplitude, t, length);
        }
    }
    // A few milliseconds of fade at the very end, so that no recipe ends in a click.
    size_t fade = std::min(count, static_cast<size_t>(rate / 200));
    for (size_t i = 0; i < count; ++i) {
        float v = out[i] * recipe.gain;
        // At 44100 the fade is 220 samples long: the factor falls from 1 to 1/220 on the last
        // sample.
        if (i + fade >= count && fade > 0) v *= static_cast<float>(count - i) / static_cast<float>(fade);
        out[i] = std::clamp(v, -1.0f, 1.0f);
    }
    return out;
}

}  // namespace eng
