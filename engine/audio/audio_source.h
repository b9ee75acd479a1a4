#pragma once
// Plays a clip on its node. Without a sound device it still keeps time, so IsPlaying answers as it would
// with one and the game behaves the same in silence.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace eng {

class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // 0..1, times the master gain
    float pitch = 1;   // speed factor; 2 plays an octave up in half the time
    bool loop = false;
    bool playOnAwake = false;  // plays whenever the source is enabled
    ENG_FIELDS(clip, volume, pitch, loop, playOnAwake)

    ~AudioSource() override;

    // Plays the clip from its start (restarting it when it already plays).
    void Play();
    void Stop();
    // True from Play until the clip ends (never for a looping clip) or Stop.
    bool IsPlaying() const;

    // Plays when enabled with playOnAwake, passes changed fields to the device, and stops when disabled.
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    unsigned Source();
    void Release();

    unsigned _source = 0;
    uint64_t _device = 0;
    double _silentEnd = -1;  // real time at which a clip played without a device ends
};

}  // namespace eng
