/*
 * Owns the one OpenAL device and context, kept in a single shared state, and ties them to the
 * application's lifecycle. Both ways of opening end in Start, which makes the context current and
 * gives the device a fresh id. Clips and sources hand in the names they create through Track, and
 * Close deletes them together with the device.
 */
#include "engine/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/app/application.h"
#include "engine/app/systems.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace eng {

namespace {

struct State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    bool tried = false;  // the default device was asked for once since start
    int rate = 44100;
    float master = 1;
    bool muted = false;
    // nextId is not reset by Close, so ids do not repeat: the first device gets 1, the next one 2,
    // and a buffer remembered for 1 is known to be stale.
    uint64_t id = 0, nextId = 1;
    std::vector<ALuint> buffers, sources;
    LPALCRENDERSAMPLESSOFT render = nullptr;
};

State& S() {
    static State s;
    return s;
}

// Muting leaves master alone: with a master of 0.5, a pause sets the listener to 0 and a resume
// brings back 0.5, or whatever was set meanwhile.
void ApplyGain() {
    if (S().context) alListenerf(AL_GAIN, S().muted ? 0.0f : S().master);
}

// Runs at every opening; Systems::Add replaces steps by name, so they do not pile up.
void Install() {
    // Silent while in the background, as a phone game is.
    Systems::Add(Phase::Pause, "audio", [] {
        S().muted = true;
        ApplyGain();
    });
    Systems::Add(Phase::Resume, "audio", [] {
        S().muted = false;
        ApplyGain();
    });
    Systems::Add(Phase::Shutdown, "audio", [] {
        Audio::Close();
        S().tried = false;
        S().master = 1;
    });
}

// Takes over the device: on failure it is closed here, and the caller has nothing to release.
bool Start(ALCdevice* device, const ALCint* attributes, bool loopback) {
    if (!device) return false;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    S().device = device;
    S().context = context;
    S().loopback = loopback;
    S().id = S().nextId++;
    // A device opened while in the background must start silent, since the Pause step has already
    // run.
    S().muted = Application::IsPaused();
    // Sounds are flat effects: no distance fading, every source at the listener.
    alDistanceModel(AL_NONE);
    ApplyGain();
    Install();
    AudioClip::RegisterLoader();
    return true;
}

}  // namespace

bool Audio::Open() {
    if (S().device) return true;
    S().tried = true;
    if (Start(alcOpenDevice(nullptr), nullptr, false)) return true;
    log::Info("audio: no sound device; the game plays on in silence");
    // Needed without a device too: the Shutdown step clears `tried`, so that the next start looks
    // for a device again.
    Install();
    AudioClip::RegisterLoader();
    return false;
}

bool Audio::OpenLoopback(int sampleRate) {
    Close();
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    S().render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !S().render) return false;
    S().rate = sampleRate;
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    // Set even if opening fails, so that HasDevice does not then open the speaker instead.
    S().tried = true;
    return Start(open(nullptr), attributes, true);
}

void Audio::Close() {
    State& s = S();
    if (!s.device) return;
    // OpenAL refuses to delete a buffer that is still attached to a source, so the sources let go
    // of theirs first.
    for (ALuint src : s.sources) {
        alSourceStop(src);
        alSourcei(src, AL_BUFFER, 0);
    }
    if (!s.sources.empty()) alDeleteSources(static_cast<ALsizei>(s.sources.size()), s.sources.data());
    if (!s.buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(s.buffers.size()), s.buffers.data());
    s.sources.clear();
    s.buffers.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(s.context);
    alcCloseDevice(s.device);
    s.device = nullptr;
    s.context = nullptr;
    s.loopback = false;
    s.id = 0;
}

bool Audio::HasDevice() {
    if (!S().device && !S().tried) Open();
    return S().device != nullptr;
}

void Audio::SetMasterGain(float gain) {
    S().master = std::max(0.0f, gain);
    ApplyGain();
}
float Audio::MasterGain() { return S().master; }

std::vector<float> Audio::Render(int frames) {
    // Two floats per frame, so 100 frames give 200 values; without a loopback device they stay
    // zero.
    std::vector<float> out(static_cast<size_t>(std::max(0, frames)) * 2, 0.0f);
    if (S().device && S().loopback && frames > 0) S().render(S().device, out.data(), frames);
    return out;
}

int Audio::SampleRate() { return S().rate; }
uint64_t Audio::DeviceId() { return S().device ? S().id : 0; }

void Audio::Track(unsigned name, bool isSource) { (isSource ? S().sources : S().buffers).push_back(name); }

}  // namespace eng
