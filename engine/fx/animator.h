#pragma once
// Plays the states of an AnimatorController on a node and its children: parameters set by code choose the
// transitions, clips move, turn, scale and switch nodes and drive named numbers of components. Stepped
// after LateUpdate. While enabled it holds every property its clips name: a state that leaves one out
// puts it back to the value it had when the animator first bound to the controller.
//   static const int kPressed = Animator::StringToHash("Pressed");
//   animator->SetTrigger(kPressed);
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fx/animator_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace eng {

class Animator : public Component {
  public:
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;
    bool useUnscaledTime = false;  // keeps playing while the game is paused
    ENG_FIELDS(controller, speed, useUnscaledTime)

    // The number that stands for a parameter or state name; compute it once and keep it.
    static int StringToHash(std::string_view name) { return eng::StringToHash(name); }

    // Sets a trigger; it stays set until a transition that tests it fires, or ResetTrigger.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    // Clears a trigger that no transition has taken yet.
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;

    // Jumps to a state at once (no cross-fade), at a share of its clip.
    void Play(std::string_view state, float normalizedTime = 0) { Play(StringToHash(state), normalizedTime); }
    void Play(int stateHash, float normalizedTime = 0);
    // Whether the current state (the one being left, during a cross-fade) has this name.
    bool IsInState(std::string_view state) const { return CurrentStateHash() == StringToHash(state); }
    int CurrentStateHash() const;
    // The name hash of the state being faded into, or 0.
    int NextStateHash() const;
    bool IsInTransition() const { return _next >= 0; }
    // How many times the current state's clip has played (0.5: half way through the first play).
    float NormalizedTime() const;

    // Advances by `seconds` of its own clock (times `speed`) and applies the clips.
    void Advance(float seconds);
    // Advances every enabled animator; a step of the frame loop.
    static void StepAll();

    ~Animator() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    enum class Target { Position, Rotation, Scale, Active, Number };
    struct Binding {
        Handle<Node> node;
        Handle<Component> component;  // for Number: the component answering to `name`
        Target target = Target::Position;
        std::string name;
        Vector3 rest{0, 0, 0};  // the value before any clip touched it
    };

    void EnsureBound();
    int Bind(const ClipCurve& curve);
    int Parameter(int hash, ParameterType type, const char* what) const;
    void TryTransitions();
    void StartTransition(const AnimatorTransition& t);
    bool Holds(const AnimatorTransition& t) const;
    float Normalized(int state, float seconds) const;
    void Sample(int state, float seconds, std::vector<Vector3>& out) const;
    void Apply();

    std::shared_ptr<AnimatorController> _bound;  // the controller the bindings were made for
    std::vector<Binding> _bindings;
    std::vector<std::vector<int>> _curveBindings;  // per state, per curve: index into _bindings or -1
    std::vector<float> _values;                    // per parameter; triggers and bools are 0 or 1
    int _state = -1, _next = -1;
    float _time = 0, _nextTime = 0;  // seconds into the current and the next state
    float _fade = 0, _fadeDuration = 0;
};

}  // namespace eng
