#pragma once
// Polled input: the mouse (or touches) and a few keys, as they stand this frame. Screen points are pixels
// from the bottom left. The platform loop feeds it; game code only reads.
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

// The letters run A to Z in order, so a letter's key is Key::A plus its place in the alphabet.
// clang-format off
enum class Key {
    Escape, Back, Space, Enter, Left, Right, Up, Down, Tab, Backquote, F1, F2, F3, F4,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count
};
// clang-format on

class Input {
  public:
    // Whether the device reports touches (else the mouse stands in for the finger). False on the desktop, where
    // SDL also turns touches into mouse events, so that a touch screen and a mouse both work.
    static bool TouchSupported() { return _touchSupported; }
    static int TouchCount() { return static_cast<int>(_touches.size()); }
    static const Touch& GetTouch(int index) { return _touches.at(index); }
    static bool MultiTouchEnabled() { return _multiTouch; }
    static void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

    // Mouse buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button) { return Valid(button) && _buttons[button]; }
    static bool GetMouseButtonDown(int button) { return Valid(button) && _pressed[button]; }
    static bool GetMouseButtonUp(int button) { return Valid(button) && _released[button]; }
    static Vector2 MousePosition() { return _mouse; }
    static Vector2 MouseScrollDelta() { return _scroll; }

    static bool GetKey(Key k) { return _keys[static_cast<int>(k)]; }
    static bool GetKeyDown(Key k) { return _keysDown[static_cast<int>(k)]; }
    static bool GetKeyUp(Key k) { return _keysUp[static_cast<int>(k)]; }

    // Size of the drawable screen in pixels.
    static int ScreenWidth() { return _screenW; }
    static int ScreenHeight() { return _screenH; }

    // Fed by the platform loop.
    static void BeginFrame();
    static void SetScreenSize(int w, int h) {
        _screenW = w;
        _screenH = h;
    }
    static void SetTouchSupported(bool s) { _touchSupported = s; }
    static void MouseButton(int button, bool down, Vector2 position);
    static void MouseMove(Vector2 position);
    static void Scroll(Vector2 delta) { _scroll += delta; }
    static void Finger(int id, TouchPhase phase, Vector2 position);
    static void KeyEvent(Key key, bool down);
    // Lifts everything that is held (focus lost, relaunch).
    static void ReleaseAll();

  private:
    static bool Valid(int b) { return b >= 0 && b < 3; }
    static inline bool _touchSupported = false, _multiTouch = true;
    static inline std::vector<Touch> _touches;
    static inline bool _buttons[3] = {}, _pressed[3] = {}, _released[3] = {};
    static inline Vector2 _mouse{0, 0}, _scroll{0, 0};
    static inline bool _keys[static_cast<int>(Key::Count)] = {}, _keysDown[static_cast<int>(Key::Count)] = {},
                       _keysUp[static_cast<int>(Key::Count)] = {};
    static inline int _screenW = 540, _screenH = 960;
};

}  // namespace eng
