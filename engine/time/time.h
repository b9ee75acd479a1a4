#pragma once
// Frame time. Game time is scaled by the time scale; real (unscaled) time keeps running while it is 0.
// The frame loop is the only writer, so the same inputs give the same times.
#include <cstdint>

namespace eng {

class Time {
  public:
    // Seconds of game time since the last frame (0 while the time scale is 0).
    static float DeltaTime() { return _delta; }
    // Seconds of real time since the last frame.
    static float UnscaledDeltaTime() { return _unscaledDelta; }
    // Game seconds since start.
    static double Elapsed() { return _elapsed; }
    // Real seconds since start.
    static double UnscaledElapsed() { return _unscaledElapsed; }
    static float TimeScale() { return _scale; }
    static void SetTimeScale(float scale) { _scale = scale < 0 ? 0 : scale; }
    // Number of frames begun since start.
    static uint64_t FrameCount() { return _frame; }
    // The fixed physics step in seconds.
    static float FixedDeltaTime() { return _fixedDelta; }
    static void SetFixedDeltaTime(float seconds) { _fixedDelta = seconds; }
    // The frame rate the loop aims for (60 unless set).
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Called once per frame by the loop with the real seconds that passed (clamped to a third of a second).
    static void BeginFrame(float realSeconds);
    static void Reset();

  private:
    static inline float _delta = 0, _unscaledDelta = 0, _scale = 1, _fixedDelta = 1.0f / 60;
    static inline double _elapsed = 0, _unscaledElapsed = 0;
    static inline uint64_t _frame = 0;
    static inline int _targetFrameRate = 60;
};

}  // namespace eng
