#include "engine/audio/audio_clip.h"

#include <AL/al.h>

#include <cmath>

#include "engine/audio/audio.h"

namespace eng {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> samples, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->_samples = std::move(samples);
    clip->_rate = std::max(1, sampleRate);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromRecipe(const SoundRecipe& recipe) {
    return FromSamples(Synthesise(recipe), std::clamp(recipe.sampleRate, 8000, 96000));
}

void AudioClip::RegisterLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    Assets::RegisterLoader<AudioClip>({".json"}, [](const std::string& file, const std::string&) {
        auto json = Assets::Load<JsonAsset>(file.substr(Assets::Root().size() + 1));
        SoundRecipe recipe;
        ReadJson(json->json, recipe, file);
        return FromRecipe(recipe);
    });
}

float AudioClip::Length() const { return static_cast<float>(_samples.size()) / static_cast<float>(_rate); }

float AudioClip::Peak() const {
    float peak = 0;
    for (float s : _samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

unsigned AudioClip::Buffer() {
    uint64_t device = Audio::DeviceId();
    if (device == 0) return 0;
    if (_device == device) return _buffer;
    std::vector<int16_t> pcm(_samples.size());
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(_samples[i], -1.0f, 1.0f) * 32767.0f));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), _rate);
    Audio::Track(buffer, false);
    _buffer = buffer;
    _device = device;
    return _buffer;
}

}  // namespace eng
