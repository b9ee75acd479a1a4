// Shakes and punches: a short path of offsets from the start value, drawn when the tween is made so that the
// same seed gives the same shake, and walked through by the tween's eased progress.
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/tweens/tween_core.h"
#include "engine/tweens/tweens.h"

namespace eng::tween {

namespace {

// Tells Walk which part of the node's local transform to remember at the start and write on each
// step.
enum class What { Position, Scale, Rotation };

// Offsets at evenly spaced points in time; the first and last are zero, so the value ends where it began.
using Path = std::vector<Vector3>;

// Interpolates linearly between the two points around `t`. With 5 points, t = 0.6 gives x = 2.4,
// so the result lies 0.4 of the way from point 2 to point 3.
Vector3 Sample(const Path& path, float t) {
    // Without this check, `size() - 2` would wrap around to a huge unsigned index.
    if (path.size() < 2) return Vector3(0);
    float x = Clamp01(t) * static_cast<float>(path.size() - 1);
    // The cap makes t = 1 use the last segment with f = 1 instead of reading one point past the
    // end.
    size_t i = std::min(static_cast<size_t>(x), path.size() - 2);
    float f = x - static_cast<float>(i);
    return path[i] + (path[i + 1] - path[i]) * f;
}

Path ShakePath(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
    // Here vibrato counts shakes per second, with at least two in all: vibrato 10 over 0.5 seconds
    // gives 5 shakes, so 7 points with the two zero ends.
    int shakes = std::max(2, static_cast<int>(static_cast<float>(std::max(1, vibrato)) * duration));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    Path path{Vector3(0)};
    Rng& rng = Random::Shared();
    // Each shake turns from the last by up to `randomness`, and flips to the other side, so it never drifts.
    float angle = rng.Range(0.0f, 360.0f);
    float tilt = rng.Range(-randomness, randomness);
    for (int i = 0; i < shakes; ++i) {
        // With 5 shakes the strengths are 1, 0.8, 0.6, 0.4 and 0.2, and the closing zero point
        // follows.
        float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(shakes) : 1;
        angle += 180 + rng.Range(-randomness, randomness);
        tilt = std::clamp(tilt + rng.Range(-randomness, randomness) * 0.5f, -90.0f, 90.0f);
        float a = angle * kDegToRad, b = tilt * kDegToRad;
        // A unit direction from turn and tilt. Strength multiplies it per axis, so a zero
        // component keeps that axis still.
        Vector3 dir(std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b));
        path.push_back(dir * strength * fade);
    }
    path.push_back(Vector3(0));
    return path;
}

// Unlike in ShakePath, vibrato is the total number of swings, whatever the duration. Vibrato 4
// with elasticity 0.5 gives 0, 1, -0.375, 0.5, -0.125 and 0 times the punch; elasticity 0 never
// swings past the start.
Path PunchPath(const Vector3& punch, int vibrato, float elasticity) {
    int swings = std::max(1, vibrato);
    elasticity = Clamp01(elasticity);
    Path path{Vector3(0), punch};
    for (int i = 1; i < swings; ++i) {
        float fade = 1 - static_cast<float>(i) / static_cast<float>(swings);
        float side = i % 2 == 1 ? -elasticity : 1.0f;
        path.push_back(punch * side * fade);
    }
    path.push_back(Vector3(0));
    return path;
}

Tween Walk(Node* node, float duration, Path path, What what, bool snapping) {
    // The lambdas below run in later frames, so they look the node up through the handle each time
    // and do nothing once it is gone.
    Handle<Node> h(node);
    auto& c = detail::NewTween(node, duration);
    // Replaces the default curve so that the path's points stay evenly spaced in time.
    c.ease = Ease::Linear;
    struct Start {
        Vector3 v{0};
        Quaternion q{1, 0, 0, 0};
    };
    // Both lambdas share this one object: capture fills it and apply reads it.
    auto start = std::make_shared<Start>();
    // Render calls this once, after the delay, so the offsets are relative to where the node is
    // then, not where it was when the tween was made.
    c.capture = [h, start, what] {
        Node* n = h.Get();
        if (!n) return;
        if (what == What::Rotation)
            start->q = n->LocalRotation();
        else
            start->v = what == What::Position ? n->LocalPosition() : n->LocalScale();
    };
    c.apply = [h, start, what, snapping, path = std::move(path)](float t, int) {
        Node* n = h.Get();
        if (!n) return;
        Vector3 offset = Sample(path, t);
        switch (what) {
            case What::Position: {
                Vector3 p = start->v + offset;
                // Rounds the sum rather than the offset, so the node lands on whole units: start
                // 2.3 plus offset 0.4 gives 3.
                n->SetLocalPosition(snapping ? glm::round(p) : p);
                break;
            }
            case What::Scale:
                n->SetLocalScale(start->v + offset);
                break;
            case What::Rotation:
                // The offset is read as Euler angles and multiplied on the right, so it turns the
                // node about its own starting axes.
                n->SetLocalRotation(start->q * EulerToQuat(offset));
                break;
        }
    };
    return Tween(c.id);
}

}  // namespace

Tween ShakePosition(Node* node, float duration, const Vector3& strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut) {
    return Walk(node, duration, ShakePath(duration, strength, vibrato, randomness, fadeOut), What::Position, snapping);
}
Tween ShakeRotation(Node* node, float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
    return Walk(node, duration, ShakePath(duration, strength, vibrato, randomness, fadeOut), What::Rotation, false);
}
Tween PunchPosition(Node* node, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Walk(node, duration, PunchPath(punch, vibrato, elasticity), What::Position, false);
}
Tween PunchScale(Node* node, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Walk(node, duration, PunchPath(punch, vibrato, elasticity), What::Scale, false);
}
Tween PunchRotation(Node* node, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Walk(node, duration, PunchPath(punch, vibrato, elasticity), What::Rotation, false);
}

}  // namespace eng::tween
