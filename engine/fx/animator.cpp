/*
 * Plays a controller's states on a node tree by moving clip times, choosing transitions and
 * writing the blended pose. Enabled animators register in a shared list that StepAll walks, and
 * each step goes through Advance, which ends in Apply. The setters merely store parameter values,
 * which the transitions test at the next step. Before any of this, EnsureBound resolves curves and
 * parameters to indices, so that a step looks up no nodes by path.
 */
#include "engine/fx/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/fx/animated_properties.h"
#include "engine/time/time.h"

namespace eng {

namespace {
// The list holds plain pointers, so an animator has to leave it both when disabled and when
// destroyed.
std::vector<Animator*>& Running() {
    static std::vector<Animator*> animators;
    return animators;
}
}  // namespace

Animator::~Animator() { std::erase(Running(), this); }

void Animator::OnEnable() {
    Running().push_back(this);
    // Parameter values survive a disable and enable, since this returns early while the controller
    // is the same. Play then resets the state and drops a running fade.
    EnsureBound();
    // Switched on again, it starts over from the default state, as a pooled or hidden object expects.
    // The pose follows at the next step, before the frame is drawn: switching nodes from inside an
    // activation would change the hierarchy while it is being walked.
    if (_bound) Play(_bound->states[static_cast<size_t>(_bound->DefaultStateIndex())].hash);
}

void Animator::OnDisable() { std::erase(Running(), this); }

// Rebuilds all that depends on the controller whenever a different one has been assigned. The
// public calls that need it come through here first, so a swap takes effect at the next of them.
// Rest values are taken from the nodes as they stand at that moment.
void Animator::EnsureBound() {
    if (_bound == controller) return;
    _bound = controller;
    _bindings.clear();
    _curveBindings.clear();
    _values.clear();
    _state = _next = -1;
    if (!_bound) return;
    // Each parameter is kept as a float at the same index as its declaration. Triggers start unset
    // whatever value was declared, bools become 0 or 1, and an int declared as 2.6 becomes 3.
    for (const auto& p : _bound->parameters)
        _values.push_back(p.type == ParameterType::Trigger ? 0.0f
                          : p.type == ParameterType::Bool  ? (p.value != 0 ? 1.0f : 0.0f)
                          : p.type == ParameterType::Int   ? std::round(p.value)
                                                           : p.value);
    // _curveBindings[state][curve] is an index into _bindings, or -1 for a curve that found
    // nothing to drive. Sample relies on both orders matching the controller's.
    for (const auto& s : _bound->states) {
        std::vector<int> indices;
        for (const auto& c : s.clip.curves) indices.push_back(Bind(c));
        _curveBindings.push_back(std::move(indices));
    }
    _state = _bound->DefaultStateIndex();
    _time = 0;
}

// Resolves a curve to the index of its binding, adding one if needed. An empty path or "." means
// the animator's own node. On failure it warns once per binding pass and returns -1, and the
// clip's other curves still play.
int Animator::Bind(const ClipCurve& curve) {
    Node* node = curve.path.empty() || curve.path == "." ? &GetNode() : GetNode().Find(curve.path);
    if (!node) {
        log::Warning("Animator on {}: no node '{}' to animate", GetNode().Path(), curve.path);
        return -1;
    }
    Binding b;
    b.node = node;
    b.name = curve.property;
    if (curve.property == "position") {
        b.target = Target::Position;
        b.rest = node->LocalPosition();
    } else if (curve.property == "rotation") {
        b.target = Target::Rotation;
        b.rest = node->LocalEulerAngles();
    } else if (curve.property == "scale") {
        b.target = Target::Scale;
        b.rest = node->LocalScale();
    } else if (curve.property == "active") {
        b.target = Target::Active;
        // Stored as 1 or 0 so that switches pass through the same vectors as every other value.
        b.rest = Vector3(node->ActiveSelf() ? 1.0f : 0.0f);
    } else {
        b.target = Target::Number;
        // The first component that answers for the name is the one driven.
        for (const auto& c : node->Components()) {
            auto* props = dynamic_cast<IAnimatedProperties*>(c.get());
            float v = 0;
            if (props && props->GetAnimatedFloat(curve.property, v)) {
                b.component = c.get();
                b.rest = Vector3(v);
                break;
            }
        }
        if (!b.component) {
            log::Warning("Animator on {}: nothing on '{}' has a property '{}'", GetNode().Path(), node->Path(),
                         curve.property);
            return -1;
        }
    }
    // Curves of different states on the same property share one binding, so that cross-fades blend them.
    for (size_t i = 0; i < _bindings.size(); ++i) {
        const Binding& o = _bindings[i];
        // The name takes part because all component numbers share the target Number. The first
        // curve's rest value is kept.
        if (o.node == b.node && o.target == b.target && o.name == b.name) return static_cast<int>(i);
    }
    _bindings.push_back(std::move(b));
    return static_cast<int>(_bindings.size() - 1);
}

// Finds the index of a parameter of the expected type, or warns and returns -1. The const_cast
// lets a getter be the first call that binds; `what` serves the message alone.
int Animator::Parameter(int hash, ParameterType type, const char* what) const {
    const_cast<Animator*>(this)->EnsureBound();
    int i = _bound ? _bound->FindParameter(hash) : -1;
    if (i < 0) {
        log::Warning("Animator on {}: {} of a parameter that does not exist ({})", GetNode().Path(), what, hash);
        return -1;
    }
    if (_bound->parameters[static_cast<size_t>(i)].type != type) {
        log::Warning("Animator on {}: {} of '{}', which is a {}", GetNode().Path(), what,
                     _bound->parameters[static_cast<size_t>(i)].name,
                     EnumName(_bound->parameters[static_cast<size_t>(i)].type));
        return -1;
    }
    return i;
}

// The trigger stays set until a transition that tests it starts, ResetTrigger clears it or another
// controller is bound.
void Animator::SetTrigger(int hash) {
    if (int i = Parameter(hash, ParameterType::Trigger, "SetTrigger"); i >= 0) _values[static_cast<size_t>(i)] = 1;
}
void Animator::ResetTrigger(int hash) {
    if (int i = Parameter(hash, ParameterType::Trigger, "ResetTrigger"); i >= 0) _values[static_cast<size_t>(i)] = 0;
}
void Animator::SetBool(int hash, bool value) {
    if (int i = Parameter(hash, ParameterType::Bool, "SetBool"); i >= 0)
        _values[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(int hash) const {
    int i = Parameter(hash, ParameterType::Bool, "GetBool");
    return i >= 0 && _values[static_cast<size_t>(i)] != 0;
}
void Animator::SetFloat(int hash, float value) {
    if (int i = Parameter(hash, ParameterType::Float, "SetFloat"); i >= 0) _values[static_cast<size_t>(i)] = value;
}
float Animator::GetFloat(int hash) const {
    int i = Parameter(hash, ParameterType::Float, "GetFloat");
    return i >= 0 ? _values[static_cast<size_t>(i)] : 0.0f;
}
void Animator::SetInteger(int hash, int value) {
    if (int i = Parameter(hash, ParameterType::Int, "SetInteger"); i >= 0)
        _values[static_cast<size_t>(i)] = static_cast<float>(value);
}
int Animator::GetInteger(int hash) const {
    int i = Parameter(hash, ParameterType::Int, "GetInteger");
    return i >= 0 ? static_cast<int>(_values[static_cast<size_t>(i)]) : 0;
}

// Jumps to a state without a fade, abandoning one in progress. The time is a share of the clip:
// 0.5 of a 2 second clip starts at 1 second. Nodes change at the next Apply.
void Animator::Play(int stateHash, float normalizedTime) {
    EnsureBound();
    int s = _bound ? _bound->FindState(stateHash) : -1;
    if (s < 0) {
        log::Warning("Animator on {}: Play of a state that does not exist ({})", GetNode().Path(), stateHash);
        return;
    }
    _state = s;
    _next = -1;
    _time = normalizedTime * _bound->states[static_cast<size_t>(s)].clip.length;
}

int Animator::CurrentStateHash() const { return _bound && _state >= 0 ? _bound->states[_state].hash : 0; }
int Animator::NextStateHash() const { return _bound && _next >= 0 ? _bound->states[_next].hash : 0; }
// Not wrapped for looping clips: 5 seconds into a 2 second clip gives 2.5.
float Animator::NormalizedTime() const { return _state >= 0 ? Normalized(_state, _time) : 0.0f; }

float Animator::Normalized(int state, float seconds) const {
    float length = _bound->states[static_cast<size_t>(state)].clip.length;
    // A clip without length is over as soon as it begins.
    return length > 0 ? seconds / length : (seconds > 0 ? 1e9f : 0.0f);
}

bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.hasExitTime && Normalized(_state, _time) < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        float v = _values[static_cast<size_t>(_bound->FindParameter(c.hash))];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v != 0;
                break;
            case ConditionMode::IfNot:
                ok = v == 0;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case ConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::StartTransition(const AnimatorTransition& t) {
    // The triggers it tested are used up, so that one SetTrigger moves the animator once.
    for (const auto& c : t.conditions) {
        size_t p = static_cast<size_t>(_bound->FindParameter(c.hash));
        if (_bound->parameters[p].type == ParameterType::Trigger) _values[p] = 0;
    }
    // Without a duration the state is replaced at once, and _next is already -1 because
    // transitions are tried only outside a fade.
    if (t.duration <= 0) {
        _state = t.target;
        _time = 0;
        return;
    }
    // _state remains the old state until Advance completes the fade, so CurrentStateHash keeps
    // reporting it meanwhile.
    _next = t.target;
    _nextTime = 0;
    _fade = 0;
    _fadeDuration = t.duration;
}

// The first transition that holds wins, so list order is priority, and those from any state come
// before the state's own.
void Animator::TryTransitions() {
    // Skipping the current state matters: a bool condition that stays true would otherwise restart
    // its target again and again.
    for (const auto& t : _bound->anyState)
        if (t.target != _state && Holds(t)) return StartTransition(t);
    for (const auto& t : _bound->states[static_cast<size_t>(_state)].transitions)
        if (Holds(t)) return StartTransition(t);
}

void Animator::Advance(float seconds) {
    EnsureBound();
    if (!_bound || _state < 0) return;
    // The animator's speed scales clips and fades alike, while a state's speed affects its clip
    // alone.
    seconds *= speed;
    _time += seconds * _bound->states[static_cast<size_t>(_state)].speed;
    if (_next >= 0) {
        _nextTime += seconds * _bound->states[static_cast<size_t>(_next)].speed;
        _fade += seconds;
        if (_fade >= _fadeDuration) {
            _state = _next;
            // The new state carries on from the time it reached during the fade, so its clip does
            // not jump back.
            _time = _nextTime;
            _next = -1;
        }
    }
    // One transition at most per step, and none while a cross-fade runs.
    if (_next < 0) TryTransitions();
    // Comes last so that a state entered without a fade in this step shows its first pose
    // immediately.
    Apply();
}

// Overwrites just the entries this state's curves drive, so the caller must fill `out` with rest
// values first.
void Animator::Sample(int state, float seconds, std::vector<Vector3>& out) const {
    const AnimatorState& s = _bound->states[static_cast<size_t>(state)];
    float t = seconds;
    // At 5 seconds a 2 second clip is read at 1 when it loops and at 2, its end, when it does not.
    if (s.clip.length > 0) t = s.clip.loop ? std::fmod(seconds, s.clip.length) : std::min(seconds, s.clip.length);
    const auto& indices = _curveBindings[static_cast<size_t>(state)];
    for (size_t i = 0; i < s.clip.curves.size(); ++i)
        if (indices[i] >= 0) out[static_cast<size_t>(indices[i])] = s.clip.curves[i].Sample(t);
}

void Animator::Apply() {
    if (!_bound || _state < 0 || _bindings.empty()) return;
    std::vector<Vector3> from(_bindings.size()), to;
    // Starting from rest lets a property that only one of the two states animates fade to or from
    // its rest value: rest 1, target 0 and weight 0.25 give 0.75.
    for (size_t i = 0; i < _bindings.size(); ++i) from[i] = _bindings[i].rest;
    Sample(_state, _time, from);
    float w = 0;
    if (_next >= 0) {
        to.resize(_bindings.size());
        for (size_t i = 0; i < _bindings.size(); ++i) to[i] = _bindings[i].rest;
        Sample(_next, _nextTime, to);
        w = _fadeDuration > 0 ? std::clamp(_fade / _fadeDuration, 0.0f, 1.0f) : 1.0f;
    }
    for (size_t i = 0; i < _bindings.size(); ++i) {
        const Binding& b = _bindings[i];
        Node* node = b.node.Get();
        // A node that is gone is passed over, and the remaining bindings are still written.
        if (!node) continue;
        Vector3 v = _next >= 0 ? from[i] + (to[i] - from[i]) * w : from[i];
        switch (b.target) {
            case Target::Position:
                // Setters are called only on a change, here and for the other node properties, so
                // a still pose does not touch the nodes.
                if (node->LocalPosition() != v) node->SetLocalPosition(v);
                break;
            case Target::Rotation:
                // Angles are blended one by one before conversion, so halfway from 350 to 10
                // degrees is 180, not 0.
                if (Quaternion q = EulerToQuat(v); node->LocalRotation() != q) node->SetLocalRotation(q);
                break;
            case Target::Scale:
                if (node->LocalScale() != v) node->SetLocalScale(v);
                break;
            case Target::Active: {
                // Switches follow the state being faded into from the start of the fade.
                bool on = (_next >= 0 ? to[i].x : from[i].x) != 0;
                if (node->ActiveSelf() != on) node->SetActive(on);
                break;
            }
            case Target::Number:
                if (auto* props = dynamic_cast<IAnimatedProperties*>(b.component.Get()))
                    props->SetAnimatedFloat(b.name, v.x);
                break;
        }
    }
}

void Animator::StepAll() {
    // Clips may switch nodes on and off, which enables and disables animators: step a copy of the list.
    std::vector<Handle<Animator>> animators(Running().begin(), Running().end());
    for (const auto& h : animators) {
        Animator* a = h.Get();
        // An animator destroyed or disabled by an earlier one in this pass is skipped; one enabled
        // during the pass is not in the copy and waits for the next.
        if (!a || !a->IsActiveAndEnabled()) continue;
        Guarded("animator", [a] { a->Advance(a->useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); });
    }
}

}  // namespace eng
