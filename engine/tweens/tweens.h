#pragma once
// Making tweens. Each returns a handle whose settings chain (see tween.h):
//   tween::Scale(node, 1.5f, 0.2f).Ease(Ease::OutQuad).OnComplete(fn);
//   auto seq = tween::Sequence();
//   seq.Append(tween::Move(node, to, 0.3f)).Join(tween::Fade(group, 0, 0.3f)).Insert(0.3f, tween::Scale(node, 1,
//   0.1f)); tween::Kill(node);
// Start values are read when a tween starts (after its delay), so a tween added after another in a sequence
// starts from where the first one left the value.
#include <functional>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tweens/tween.h"

namespace eng {

// How a rotation tween reads its end angles: the shortest way there, or turning through every degree between
// the start and end angles (so (0, 720, 0) turns twice).
enum class RotateMode { Shortest, FullTurns };
ENG_ENUM_NAMES(RotateMode, Shortest, FullTurns)

namespace tween {

// Local scale to `to`.
Tween Scale(Node* node, const Vector3& to, float duration);
Tween Scale(Node* node, float to, float duration);
// World position to `to`.
Tween Move(Node* node, const Vector3& to, float duration);
// Local position to `to`, or only its x or y.
Tween LocalMove(Node* node, const Vector3& to, float duration);
Tween LocalMoveX(Node* node, float x, float duration);
Tween LocalMoveY(Node* node, float y, float duration);
// The interface rectangle's anchored position to `to`.
Tween AnchorPos(Node* node, const Vector2& to, float duration);
// World position to `to` in `jumps` hops that rise `power` above the straight line (negative power dips).
Tween Jump(Node* node, const Vector3& to, float power, int jumps, float duration);
Tween LocalJump(Node* node, const Vector3& to, float power, int jumps, float duration);
// World or local rotation to Euler angles in degrees.
Tween Rotate(Node* node, const Vector3& degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Node* node, const Vector3& degrees, float duration, RotateMode mode = RotateMode::Shortest);

// Shakes the local position (strength in units) or local rotation (in degrees) and comes back to the start.
// `vibrato` is shakes per second, `randomness` (0..180 degrees) how far each shake may turn from the last,
// `snapping` rounds positions to whole units, `fadeOut` lets the shakes die down.
Tween ShakePosition(Node* node, float duration, const Vector3& strength = Vector3(1), int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween ShakeRotation(Node* node, float duration, const Vector3& strength = Vector3(90), int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
// Pushes the local position, scale or rotation (degrees) by `punch` and springs back; `vibrato` is the
// number of swings, `elasticity` (0..1) how far each swing goes past the start.
Tween PunchPosition(Node* node, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Node* node, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node* node, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);

// Any value reached through a getter and a setter; set a target with SetTarget so that it dies with it.
Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
Tween To(std::function<int()> get, std::function<void(int)> set, int to, float duration);
Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, const Vector2& to, float duration);
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, const Vector3& to, float duration);
Tween To(std::function<Color()> get, std::function<void(Color)> set, const Color& to, float duration);

// A value of the tween's own from `from` to `to`, handed to `onUpdate` after every step (counters, timers).
Tween Value(float from, float to, float duration, std::function<void(float)> onUpdate);
Tween Value(int from, int to, float duration, std::function<void(int)> onUpdate);
Tween Value(const Vector2& from, const Vector2& to, float duration, std::function<void(Vector2)> onUpdate);
Tween Value(const Vector3& from, const Vector3& to, float duration, std::function<void(Vector3)> onUpdate);

// Alpha to `alpha`, for anything with GetAlpha/SetAlpha (a canvas group) or GetColor/SetColor (a graphic).
template <class G>
Tween Fade(G* target, float alpha, float duration) {
    Handle<G> h(target);
    if constexpr (requires(G & g) { g.SetAlpha(0.0f); }) {
        return To([h] { return h ? h->GetAlpha() : 0.0f; },
                  [h](float a) {
                      if (G* g = h.Get()) g->SetAlpha(a);
                  },
                  alpha, duration)
            .SetTarget(target);
    } else {
        return To([h] { return h ? h->GetColor().a : 0.0f; },
                  [h](float a) {
                      if (G* g = h.Get()) g->SetColor(g->GetColor().WithAlpha(a));
                  },
                  alpha, duration)
            .SetTarget(target);
    }
}
// Colour to `to`, for anything with GetColor/SetColor.
template <class G>
Tween Color(G* target, const eng::Color& to, float duration) {
    Handle<G> h(target);
    return To([h] { return h ? h->GetColor() : eng::Color(); },
              [h](eng::Color c) {
                  if (G* g = h.Get()) g->SetColor(c);
              },
              to, duration)
        .SetTarget(target);
}

// A sequence to fill with Append, Join and Insert in the frame that makes it.
eng::Sequence Sequence();
// Runs `callback` after `seconds` of game time, or of real time.
Tween DelayedCall(float seconds, std::function<void()> callback, bool realTime = false);
// Stops every tween that belongs to `target` (optionally jumping each to its end); answers how many.
// Tweens inside a sequence follow their sequence.
int Kill(const Object* target, bool complete = false);
void KillAll(bool complete = false);
// Tweens and sequences running at the top level.
size_t ActiveCount();
// How many tweens and sequences to make room for; more still run, after one warning.
void SetCapacity(size_t tweens, size_t sequences);

}  // namespace tween
}  // namespace eng
