#pragma once
// The states of an animator as data: parameters, states with their clips, and the transitions between them.
//   {"parameters": [{"name": "Pressed", "type": "Trigger"}, {"name": "Full", "type": "Bool"}],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": {"loop": true, "curves": [
//                   {"path": "Icon", "property": "scale", "keys": [{"time": 0, "value": 1},
//                                                                  {"time": 0.5, "value": 1.1}]}]},
//                "transitions": [{"to": "Press", "conditions": [{"parameter": "Pressed"}], "duration": 0.05}]},
//               {"name": "Press", "clip": {"curves": [{"path": "Icon", "property": "scale", "keys": [
//                   {"time": 0, "value": 1}, {"time": 0.1, "value": 0.9}]}]},
//                "transitions": [{"to": "Idle", "hasExitTime": true, "duration": 0.1}]}],
//    "anyState": [{"to": "Idle", "conditions": [{"parameter": "Full", "mode": "IfNot"}]}]}
// A curve's property is "position", "rotation" (Euler degrees), "scale" or "active" of the node at `path`
// (relative to the animator's node; "" is the node itself), or a named number of one of that node's
// components (see IAnimatedProperties). Keys hold three numbers, or one for a uniform scale or a number.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/reflect.h"

namespace eng {

enum class ParameterType { Trigger, Bool, Float, Int };
ENG_ENUM_NAMES(ParameterType, Trigger, Bool, Float, Int)

// If/IfNot test a trigger or a bool; the others compare a float or an int with the threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
ENG_ENUM_NAMES(ConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float value = 0;  // the starting value of a bool (0 or 1), float or int
    ENG_FIELDS(name, type, value)
    int hash = 0;
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    ENG_FIELDS(parameter, mode, threshold)
    int hash = 0;
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;                   // waits until the state has played `exitTime` of its clip
    float exitTime = 1;                         // share of the clip's length (1.5: one and a half plays)
    float duration = 0;                         // seconds of cross-fade
    ENG_FIELDS(to, conditions, hasExitTime, exitTime, duration)
    int target = -1;  // index of the state `to`
};

struct ClipKey {
    float time = 0;
    Vector3 value{0, 0, 0};
    ENG_FIELDS(time, value)
};

struct ClipCurve {
    std::string path;
    std::string property;
    std::vector<ClipKey> keys;  // in increasing time
    ENG_FIELDS(path, property, keys)
    // The value at `seconds`, linear between keys and held beyond the ends.
    Vector3 Sample(float seconds) const;
};

struct AnimationClip {
    float length = 0;  // seconds; 0: the time of the last key
    bool loop = false;
    std::vector<ClipCurve> curves;
    ENG_FIELDS(length, loop, curves)
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;  // tried in order
    ENG_FIELDS(name, clip, speed, transitions)
    int hash = 0;
};

class AnimatorController : public Asset {
  public:
    std::vector<AnimatorParameter> parameters;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;  // tried before the current state's own, from any state but the target
    ENG_FIELDS(parameters, defaultState, states, anyState)

    // Fills in hashes and state indices and checks every name; throws LoadError naming `file` on a wrong one.
    void Resolve(const std::string& file);
    // The index of the state with this name hash, or -1.
    int FindState(int hash) const;
    // The index of the parameter with this name hash, or -1.
    int FindParameter(int hash) const;
    int DefaultStateIndex() const { return _default; }
    // A controller read from JSON text, resolved (for code and tests that build one in place).
    static std::shared_ptr<AnimatorController> FromJson(const Json& json, const std::string& file);

  private:
    int _default = 0;
};

// The number that stands for a state or parameter name; compute it once and keep it.
int StringToHash(std::string_view name);

}  // namespace eng
