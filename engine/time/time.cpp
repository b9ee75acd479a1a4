#include "engine/time/time.h"

#include <algorithm>

namespace eng {

void Time::BeginFrame(float realSeconds) {
    // A long stall (a debugger, a slow load) must not make the game jump ahead.
    realSeconds = std::clamp(realSeconds, 0.0f, 1.0f / 3.0f);
    _unscaledDelta = realSeconds;
    _delta = realSeconds * _scale;
    _unscaledElapsed += _unscaledDelta;
    _elapsed += _delta;
    ++_frame;
}

void Time::Reset() {
    _delta = _unscaledDelta = 0;
    _scale = 1;
    _elapsed = _unscaledElapsed = 0;
    _frame = 0;
    _targetFrameRate = 60;
}

}  // namespace eng
