/*
 * Turns each request into two closures on a new engine record: capture reads the start value, and
 * apply blends from it towards the end value and writes the result. Make does this for plain
 * values and OnNode builds on it for node properties, while JumpOn and RotateOn fill in the record
 * themselves because their paths are not plain blends. The closures share the start value through
 * a shared pointer, so capture has to run before the first apply. Node closures hold a handle and
 * write nothing once the node is gone. Callers get a Tween made from the record's id.
 */
#include "engine/tweens/tweens.h"

#include <memory>

#include "engine/tweens/tween_core.h"

namespace eng::tween {

namespace {

// Values blend as float vectors; whole numbers round on the way out.
template <class T>
struct Blend {
    // `t` is not clamped, so an ease that overshoots carries the value past `b`.
    static T Mix(const T& a, const T& b, float t) { return a + (b - a) * t; }
    // How far whole rounds have moved the value: from 2 to 5 in round 2, the step is 6.
    static T Step(const T& a, const T& b, int round) { return (b - a) * static_cast<float>(round); }
};
template <>
struct Blend<int> {
    // Works in double so that `b - a` cannot overflow an int. Halves round away from zero: 0 to 5
    // at t = 0.5 gives 2.5, written as 3.
    static int Mix(int a, int b, float t) {
        return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
    }
    static int Step(int a, int b, int round) { return (b - a) * round; }
};
template <>
struct Blend<eng::Color> {
    // All four channels blend alike, alpha included, and none is clamped here.
    static eng::Color Mix(const eng::Color& a, const eng::Color& b, float t) {
        Vector4 v = a.ToVec4() + (b.ToVec4() - a.ToVec4()) * t;
        return {v.x, v.y, v.z, v.w};
    }
    static eng::Color Step(const eng::Color& a, const eng::Color& b, int round) {
        Vector4 v = (b.ToVec4() - a.ToVec4()) * static_cast<float>(round);
        return {v.x, v.y, v.z, v.w};
    }
};
// Make adds a shift to colours with `+`. This has to stand above Make, since lookup by argument
// type searches eng and not this namespace.
inline eng::Color operator+(const eng::Color& a, const eng::Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

template <class T>
Tween Make(const Object* target, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    auto& c = detail::NewTween(target, duration);
    // Shared because the two closures are separate objects: a plain captured copy in `apply` would
    // never see what `capture` read.
    auto start = std::make_shared<T>();
    c.capture = [start, get = std::move(get)] { *start = get(); };
    // Both ends move by the same shift, so a round keeps its length. From 2 to 5 in round 2, the
    // value runs from 8 to 11; in round 0 the shift is zero.
    c.apply = [start, set = std::move(set), to](float t, int round) {
        T shift = Blend<T>::Step(*start, to, round);
        set(Blend<T>::Mix(*start + shift, to + shift, t));
    };
    return Tween(c.id);
}

// A setter for a callback that may be empty.
template <class T>
std::function<void(T)> Quiet(std::function<void(T)> f) {
    // Calling an empty std::function throws, so the check lets a tween run with no callback.
    return [f = std::move(f)](T v) {
        if (f) f(v);
    };
}

// The node's value through a getter and setter that go quiet once the node is gone.
template <class T, class Get, class Set>
Tween OnNode(Node* node, Get get, Set set, T to, float duration) {
    Handle<Node> h(node);
    return Make<T>(
        node, [h, get] { return h ? get(*h) : T{}; },
        [h, set](T v) {
            if (Node* n = h.Get()) set(*n, v);
        },
        to, duration);
}

Tween JumpOn(Node* node, const Vector3& to, float power, int jumps, float duration, bool local) {
    Handle<Node> h(node);
    auto& c = detail::NewTween(node, duration);
    auto start = std::make_shared<Vector3>();
    // With 0 jumps, `hop` would stay 0 and the path would have no arc.
    jumps = std::max(1, jumps);
    c.capture = [h, start, local] {
        if (Node* n = h.Get()) *start = local ? n->LocalPosition() : n->Position();
    };
    // The path eases; each hop is a parabola over its share of the path.
    c.apply = [h, start, to, power, jumps, local](float t, int) {
        Node* n = h.Get();
        if (!n) return;
        Vector3 p = *start + (to - *start) * t;
        // The whole part of `hop` counts finished hops and the fraction is the place within the
        // current one. With 2 jumps, t = 0.25 gives f = 0.5, the top of the first hop, and t = 0.5
        // gives f = 0, a landing.
        float hop = t * static_cast<float>(jumps);
        float f = hop - std::floor(hop);
        // An ease that overshoots would otherwise begin another hop: 2 jumps at t = 1.05 give f =
        // 0.1 and lift the node by 0.36 of `power`.
        if (t >= 1) f = 0;
        // 4f(1 - f) is 0 at both ends of a hop and 1 in the middle, so `power` is the exact height
        // of the peak.
        p.y += power * 4 * f * (1 - f);
        local ? n->SetLocalPosition(p) : n->SetPosition(p);
    };
    return Tween(c.id);
}

Tween RotateOn(Node* node, const Vector3& degrees, float duration, RotateMode mode, bool local) {
    Handle<Node> h(node);
    auto& c = detail::NewTween(node, duration);
    auto from = std::make_shared<Quaternion>(1, 0, 0, 0);
    auto fromEuler = std::make_shared<Vector3>();
    // Whole turns vanish in a quaternion, so this end serves only the shortest way; full turns
    // work from `degrees`.
    Quaternion target = EulerToQuat(degrees);
    c.capture = [h, from, fromEuler, local] {
        if (Node* n = h.Get()) {
            *from = local ? n->LocalRotation() : n->Rotation();
            *fromEuler = QuatToEuler(*from);
        }
    };
    c.apply = [h, from, fromEuler, target, degrees, mode, local](float t, int) {
        Node* n = h.Get();
        if (!n) return;
        Quaternion q;
        if (mode == RotateMode::Shortest) {
            // Slerp also carries ease overshoot (back, elastic) past the end on the same great circle.
            q = t == 1.0f ? target : glm::normalize(glm::slerp(*from, target, t));
        } else {
            // Blends the angles themselves, which keeps whole turns: from 0 to 720 degrees, t =
            // 0.25 stands at 180.
            q = EulerToQuat(*fromEuler + (degrees - *fromEuler) * t);
        }
        local ? n->SetLocalRotation(q) : n->SetRotation(q);
    };
    return Tween(c.id);
}

}  // namespace

Tween Scale(Node* node, const Vector3& to, float duration) {
    return OnNode<Vector3>(
        node, [](Node& n) { return n.LocalScale(); }, [](Node& n, Vector3 v) { n.SetLocalScale(v); }, to, duration);
}
// The same factor goes to all three axes.
Tween Scale(Node* node, float to, float duration) { return Scale(node, Vector3(to), duration); }

Tween Move(Node* node, const Vector3& to, float duration) {
    return OnNode<Vector3>(
        node, [](Node& n) { return n.Position(); }, [](Node& n, Vector3 v) { n.SetPosition(v); }, to, duration);
}
Tween LocalMove(Node* node, const Vector3& to, float duration) {
    return OnNode<Vector3>(
        node, [](Node& n) { return n.LocalPosition(); }, [](Node& n, Vector3 v) { n.SetLocalPosition(v); }, to,
        duration);
}
Tween LocalMoveX(Node* node, float x, float duration) {
    return OnNode<float>(
        node, [](Node& n) { return n.LocalPosition().x; },
        [](Node& n, float v) {
            // Read again at each step, so that only x is overwritten and another tween can move y
            // or z meanwhile.
            Vector3 p = n.LocalPosition();
            n.SetLocalPosition({v, p.y, p.z});
        },
        x, duration);
}
Tween LocalMoveY(Node* node, float y, float duration) {
    return OnNode<float>(
        node, [](Node& n) { return n.LocalPosition().y; },
        [](Node& n, float v) {
            Vector3 p = n.LocalPosition();
            n.SetLocalPosition({p.x, v, p.z});
        },
        y, duration);
}
Tween AnchorPos(Node* node, const Vector2& to, float duration) {
    return OnNode<Vector2>(
        node, [](Node& n) { return n.Rect().anchoredPosition; },
        [](Node& n, Vector2 v) { n.Rect().anchoredPosition = v; }, to, duration);
}

Tween Jump(Node* node, const Vector3& to, float power, int jumps, float duration) {
    return JumpOn(node, to, power, jumps, duration, false);
}
Tween LocalJump(Node* node, const Vector3& to, float power, int jumps, float duration) {
    return JumpOn(node, to, power, jumps, duration, true);
}
// `degrees` are the angles to end at, not an amount to turn by.
Tween Rotate(Node* node, const Vector3& degrees, float duration, RotateMode mode) {
    return RotateOn(node, degrees, duration, mode, false);
}
Tween LocalRotate(Node* node, const Vector3& degrees, float duration, RotateMode mode) {
    return RotateOn(node, degrees, duration, mode, true);
}

// There is no target, so the tween does not stop by itself when something its closures use goes
// away, unless SetTarget is called. Both functions are called unchecked and must not be empty.
Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return Make<float>(nullptr, std::move(get), std::move(set), to, duration);
}
Tween To(std::function<int()> get, std::function<void(int)> set, int to, float duration) {
    return Make<int>(nullptr, std::move(get), std::move(set), to, duration);
}
Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, const Vector2& to, float duration) {
    return Make<Vector2>(nullptr, std::move(get), std::move(set), to, duration);
}
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, const Vector3& to, float duration) {
    return Make<Vector3>(nullptr, std::move(get), std::move(set), to, duration);
}
Tween To(std::function<eng::Color()> get, std::function<void(eng::Color)> set, const eng::Color& to, float duration) {
    return Make<eng::Color>(nullptr, std::move(get), std::move(set), to, duration);
}

// The getter returns the stored `from`, so the start does not depend on when the tween starts. An
// empty `onUpdate` is allowed.
Tween Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return Make<float>(
        nullptr, [from] { return from; }, Quiet(std::move(onUpdate)), to, duration);
}
// The callback runs on each step, not on each change, so it can get the same whole number several
// times in a row.
Tween Value(int from, int to, float duration, std::function<void(int)> onUpdate) {
    return Make<int>(
        nullptr, [from] { return from; }, Quiet(std::move(onUpdate)), to, duration);
}
Tween Value(const Vector2& from, const Vector2& to, float duration, std::function<void(Vector2)> onUpdate) {
    return Make<Vector2>(
        nullptr, [from] { return from; }, Quiet(std::move(onUpdate)), to, duration);
}
Tween Value(const Vector3& from, const Vector3& to, float duration, std::function<void(Vector3)> onUpdate) {
    return Make<Vector3>(
        nullptr, [from] { return from; }, Quiet(std::move(onUpdate)), to, duration);
}

}  // namespace eng::tween
