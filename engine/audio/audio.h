#pragma once
// The sound device. The game plays on in silence when there is none. A loopback device renders the mix to
// memory instead of a speaker, so that a test can measure what would be heard.
#include <cstdint>
#include <vector>

namespace eng {

class Audio {
  public:
    // Opens the default output device; false (and silence from then on) when there is none.
    // Playing a sound opens it when nothing is open yet.
    static bool Open();
    // Opens a device that mixes to memory at `sampleRate`, read with Render.
    static bool OpenLoopback(int sampleRate = 44100);
    // Stops every sound and closes the device.
    static void Close();
    // True while a device (speaker or loopback) is open; opens the default one when none was tried yet.
    static bool HasDevice();

    // The gain applied to the whole mix, on top of each source's volume (default 1).
    static void SetMasterGain(float gain);
    static float MasterGain();

    // Mixes the next `frames` sample frames on a loopback device, as interleaved stereo in -1..1.
    static std::vector<float> Render(int frames);
    static int SampleRate();

    // An id that changes whenever a device is opened; 0 without a device. Buffers and sources made for
    // one device are remade for the next.
    static uint64_t DeviceId();
    // Called by clips and sources: remembers a buffer or a source of the current device for Close.
    static void Track(unsigned name, bool isSource);
};

}  // namespace eng
