/*
 * Turns controller data read from JSON into a checked graph with names resolved to indices, and
 * samples the curves of its clips. FromJson reads the fields and then calls Resolve, which hashes
 * names, fills in clip lengths and points each transition at its state. Lookups compare the stored
 * hashes, so a state or parameter renamed afterwards is not found by its new name until Resolve
 * runs again.
 */
#include "engine/fx/animator_controller.h"

#include <algorithm>

namespace eng {

int StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms, so hashes may be kept in code and data.
    uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would give another hash on another platform.
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

Vector3 ClipCurve::Sample(float seconds) const {
    if (keys.empty()) return {0, 0, 0};
    if (seconds <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const ClipKey& a = keys[i - 1];
        const ClipKey& b = keys[i];
        // Getting here means that seconds lies after a and no later than b. With 1 at 0 s and 1.1
        // at 0.5 s, sampling at 0.25 s gives t = 0.5 and the value 1.05. Two keys at one time make
        // a jump: that exact time yields the earlier key, anything later starts from the second.
        if (seconds <= b.time) {
            float span = b.time - a.time;
            float t = span > 0 ? (seconds - a.time) / span : 1.0f;
            return a.value + (b.value - a.value) * t;
        }
    }
    return keys.back().value;
}

int AnimatorController::FindState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

void AnimatorController::Resolve(const std::string& file) {
    auto fail = [&](const std::string& where, const std::string& why) {
        throw LoadError(file + ": " + where + ": " + why);
    };
    if (states.empty()) fail("states", "a controller needs at least one state");
    for (auto& p : parameters) {
        p.hash = StringToHash(p.name);
        if (std::count_if(parameters.begin(), parameters.end(), [&](auto& q) { return q.name == p.name; }) > 1)
            fail("parameters", "'" + p.name + "' is declared twice");
    }
    for (auto& s : states) {
        s.hash = StringToHash(s.name);
        if (std::count_if(states.begin(), states.end(), [&](auto& q) { return q.name == s.name; }) > 1)
            fail("states", "'" + s.name + "' is declared twice");
        // A clip without a length lasts as long as its longest curve: curves ending at 0.1 and 0.5
        // s make it 0.5 s.
        if (s.clip.length <= 0)
            for (const auto& c : s.clip.curves)
                if (!c.keys.empty()) s.clip.length = std::max(s.clip.length, c.keys.back().time);
        // Equal times pass and only a step backwards fails, because Sample scans forward and takes
        // the last key as the end.
        for (const auto& c : s.clip.curves)
            if (!std::is_sorted(c.keys.begin(), c.keys.end(),
                                [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; }))
                fail("states." + s.name, "the keys of '" + c.path + ":" + c.property + "' are out of order");
    }
    _default = 0;
    if (!defaultState.empty()) {
        _default = FindState(StringToHash(defaultState));
        if (_default < 0) fail("defaultState", "no state '" + defaultState + "'");
    }
    auto resolve = [&](AnimatorTransition& t, const std::string& where) {
        t.target = FindState(StringToHash(t.to));
        if (t.target < 0) fail(where, "no state '" + t.to + "'");
        if (t.conditions.empty() && !t.hasExitTime)
            fail(where, "a transition needs a condition or an exit time, or it would fire every frame");
        for (auto& c : t.conditions) {
            c.hash = StringToHash(c.parameter);
            int p = FindParameter(c.hash);
            if (p < 0) fail(where, "no parameter '" + c.parameter + "'");
            ParameterType type = parameters[static_cast<size_t>(p)].type;
            bool flag = type == ParameterType::Trigger || type == ParameterType::Bool;
            bool test = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
            // Flags go with If and IfNot, numbers with the comparisons. A Bool tested with Greater
            // has flag true and test false, so it fails.
            if (flag != test)
                fail(where,
                     "'" + c.parameter + "' is a " + EnumName(type) + " and cannot be tested with " + EnumName(c.mode));
        }
    };
    // Transitions wait until all states are hashed, since one may lead to a state further down the
    // list.
    for (auto& s : states)
        for (size_t i = 0; i < s.transitions.size(); ++i)
            resolve(s.transitions[i], "states." + s.name + ".transitions[" + std::to_string(i) + "]");
    for (size_t i = 0; i < anyState.size(); ++i) resolve(anyState[i], "anyState[" + std::to_string(i) + "]");
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json, const std::string& file) {
    auto c = std::make_shared<AnimatorController>();
    ReadJson(json, *c, file);
    c->Resolve(file);
    return c;
}

}  // namespace eng
