/*
 * Holds a mono sound either as given samples or as a recipe that is turned into samples only when
 * they are needed. Buffer uploads them as 16-bit data once per device, comparing Audio's device id
 * with the one it last uploaded for.
 */
#include "engine/audio/audio_clip.h"

#include <AL/al.h>

#include <cmath>

#include "engine/audio/audio.h"

namespace eng {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> samples, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->_samples = std::move(samples);
    clip->_count = clip->_samples.size();
    clip->_rate = std::max(1, sampleRate);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromRecipe(const SoundRecipe& recipe) {
    auto clip = std::make_shared<AudioClip>();
    clip->_recipe = std::make_unique<SoundRecipe>(recipe);
    // The count is known before any synthesis, so Length costs nothing.
    clip->_count = SampleCount(recipe);
    clip->_rate = std::clamp(recipe.sampleRate, 8000, 96000);
    return clip;
}

// A reference from here does not outlast Buffer for a recipe clip, as the upload empties the
// vector.
const std::vector<float>& AudioClip::Samples() const {
    if (_recipe && _samples.size() != _count) _samples = Synthesise(*_recipe);
    return _samples;
}

void AudioClip::RegisterLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    Assets::RegisterLoader<AudioClip>({".json"}, [](const std::string& file, const std::string&) {
        // Cuts the root off again, because Load adds it: with root "content",
        // "content/sfx/tap.json" becomes "sfx/tap.json".
        auto json = Assets::Load<JsonAsset>(file.substr(Assets::Root().size() + 1));
        SoundRecipe recipe;
        ReadJson(json->json, recipe, file);
        return FromRecipe(recipe);
    });
}

float AudioClip::Length() const { return static_cast<float>(_count) / static_cast<float>(_rate); }

float AudioClip::Peak() const {
    float peak = 0;
    for (float s : Samples()) peak = std::max(peak, std::fabs(s));
    return peak;
}

unsigned AudioClip::Buffer() {
    uint64_t device = Audio::DeviceId();
    if (device == 0) return 0;
    if (_device == device) return _buffer;
    const std::vector<float>& samples = Samples();
    std::vector<int16_t> pcm(samples.size());
    // Clamping first keeps loud samples from wrapping around; 0.5 becomes 16384 and 1.5 becomes
    // 32767.
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // _device is still unchanged here, so the next call tries again.
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), _rate);
    Audio::Track(buffer, false);
    _buffer = buffer;
    _device = device;
    // The device plays its own copy; a recipe makes the samples again should they be asked for.
    if (_recipe) std::vector<float>().swap(_samples);
    return _buffer;
}

}  // namespace eng
