/*
 * Gives the component one OpenAL source, made when Play first needs it and refreshed with the
 * current fields by Update. The stored id counts only while _device matches the current device id.
 * Play also notes an end time on the unscaled clock, which IsPlaying falls back on when there is
 * no source for the current device.
 */
#include "engine/audio/audio_source.h"

#include <AL/al.h>

#include "engine/audio/audio.h"
#include "engine/time/time.h"

namespace eng {

AudioSource::~AudioSource() { Release(); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

unsigned AudioSource::Source() {
    uint64_t device = Audio::DeviceId();
    if (device == 0) return 0;
    if (_device != device) {
        // A source of a device that was closed is gone with it.
        _source = 0;
        ALuint s = 0;
        alGenSources(1, &s);
        // _device is still the old value here, so the next call tries again.
        if (alGetError() != AL_NO_ERROR) return 0;
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        Audio::Track(s, true);
        _source = s;
        _device = device;
    }
    return _source;
}

void AudioSource::Release() {
    if (_source && _device == Audio::DeviceId()) {
        alSourceStop(_source);
        // OpenAL refuses to delete a buffer that is still attached to a source.
        alSourcei(_source, AL_BUFFER, 0);
    }
}

void AudioSource::Play() {
    if (!clip) return;
    Audio::HasDevice();
    // -2 marks an endless loop and -1 a stopped source. A 2 s clip at pitch 2 ends 1 s from now;
    // the floor on pitch prevents a division by zero.
    _silentEnd = loop ? -2 : Time::UnscaledElapsed() + clip->Length() / std::max(pitch, 0.01f);
    ALuint s = Source();
    if (!s) return;
    // OpenAL rejects a change of buffer while the source plays.
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, static_cast<ALint>(clip->Buffer()));
    // Sends volume, pitch and looping before the first sample is heard.
    Update();
    alSourcePlay(s);
}

void AudioSource::Stop() {
    _silentEnd = -1;
    if (_source && _device == Audio::DeviceId()) alSourceStop(_source);
}

bool AudioSource::IsPlaying() const {
    if (_source && _device == Audio::DeviceId()) {
        ALint state = 0;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING || state == AL_PAUSED;
    }
    return _silentEnd == -2 || Time::UnscaledElapsed() < _silentEnd;
}

void AudioSource::Update() {
    // Fields may be changed directly (by data or game code), so they reach the device every frame.
    if (!_source || _device != Audio::DeviceId()) return;
    alSourcef(_source, AL_GAIN, std::max(0.0f, volume));
    alSourcef(_source, AL_PITCH, std::clamp(pitch, 0.01f, 4.0f));
    alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

}  // namespace eng
