#pragma once
// A sound ready to play: mono samples synthesised from a recipe ("sounds/click" loads
// content/sounds/click.json). A recipe's samples are made when first wanted (with no sound device, never) and
// let go once the device holds its copy, which it gets when the clip is first played.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/sound_recipe.h"

namespace eng {

class AudioClip : public Asset {
  public:
    // A clip from samples in -1..1.
    static std::shared_ptr<AudioClip> FromSamples(std::vector<float> samples, int sampleRate);
    static std::shared_ptr<AudioClip> FromRecipe(const SoundRecipe& recipe);
    // Makes Assets::Load<AudioClip> read recipes; done when audio is first used, callable again.
    static void RegisterLoader();

    // Seconds of sound at normal pitch.
    float Length() const;
    // The largest absolute sample.
    float Peak() const;
    int SampleRate() const { return _rate; }
    // The samples, in -1..1 (a recipe's made again when they were let go).
    const std::vector<float>& Samples() const;

    // The device's buffer holding this clip (made on first use for the current device); 0 without a device.
    unsigned Buffer();

  private:
    mutable std::vector<float> _samples;
    std::unique_ptr<SoundRecipe> _recipe;  // for a clip made from one
    size_t _count = 0;
    int _rate = 44100;
    unsigned _buffer = 0;
    uint64_t _device = 0;
};

}  // namespace eng
