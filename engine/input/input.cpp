/*
 * Keeps the input state that game code polls. BeginFrame clears what lasts a single frame, then
 * the event functions add the new frame's changes, so it has to run before that frame's events are
 * fed in.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace eng {

void Input::BeginFrame() {
    for (int i = 0; i < 3; ++i) _pressed[i] = _released[i] = false;
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) _keysDown[i] = _keysUp[i] = false;
    _scroll = {0, 0};
    // Ended touches go; the rest hold still until they move.
    std::erase_if(_touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
}

// Pressed and released are set only when the state changes, and both can be set in one frame, so a
// quick click is not lost.
void Input::MouseButton(int button, bool down, Vector2 position) {
    if (!Valid(button)) return;
    _mouse = position;
    if (down) {
        if (!_buttons[button]) _pressed[button] = true;
    } else if (_buttons[button]) {
        _released[button] = true;
    }
    _buttons[button] = down;
}

void Input::MouseMove(Vector2 position) { _mouse = position; }

void Input::Finger(int id, TouchPhase phase, Vector2 position) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [id](const Touch& t) { return t.fingerId == id; });
    if (phase == TouchPhase::Began || it == _touches.end()) {
        // A finger id that begins again replaces its old touch, so an id appears once in the list.
        if (it != _touches.end()) _touches.erase(it);
        if (!_multiTouch && !_touches.empty() && phase == TouchPhase::Began) return;  // one finger at a time
        _touches.push_back({id, position, {0, 0}, TouchPhase::Began});
        return;
    }
    // Several moves in one frame add up: from x 10 to 14 and then 20 gives a delta of 10.
    it->deltaPosition += position - it->position;
    it->position = position;
    // A touch that began this frame stays Began until the next one, so that the press is never missed.
    if (it->phase != TouchPhase::Began || phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
        it->phase = phase;
}

// Repeated down events for a held key do not count as new presses.
void Input::KeyEvent(Key key, bool down) {
    int k = static_cast<int>(key);
    if (down && !_keys[k]) _keysDown[k] = true;
    if (!down && _keys[k]) _keysUp[k] = true;
    _keys[k] = down;
}

void Input::ReleaseAll() {
    for (int i = 0; i < 3; ++i) {
        if (_buttons[i]) _released[i] = true;
        _buttons[i] = false;
    }
    // Cancelled touches stay readable until the next BeginFrame removes them.
    for (auto& t : _touches) t.phase = TouchPhase::Canceled;
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) _keys[i] = false;
}

}  // namespace eng
