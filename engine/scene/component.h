#pragma once
// Behaviour attached to a node. The engine calls the steps below the way a phone engine does:
// Awake once when the node first becomes active, OnEnable/OnDisable as it turns on and off, Start before the
// first Update, Update and LateUpdate every frame while active and enabled, OnDestroy once at the end.
#include <string>

#include "engine/scene/object.h"

namespace eng {

class Node;
class Routine;
class RoutineHandle;
struct TypeInfo;
class Component;
namespace detail {
void SetUpdateFlags(Component& c, bool update, bool lateUpdate);
}

class Component : public Object {
  public:
    ~Component() override;

    // The node this component is attached to.
    Node& GetNode() const { return *_node; }
    // Shortcut for GetNode(), named after what most callers use it for.
    Node& Transform() const { return *_node; }
    const std::string& Name() const;

    // The component's own switch; it runs only while enabled and its node is active in the hierarchy.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component: it stops when the node is deactivated or the component destroyed.
    // It runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    // Stops one routine of this component (does nothing for a finished or foreign one).
    void StopRoutine(RoutineHandle& handle);
    // Stops every routine this component started.
    void StopAllRoutines();

    // The registered type of this component, or nullptr for an unregistered type.
    const TypeInfo* Type() const { return _type; }

    // Lifecycle steps; override the ones you need.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class Node;
    friend class ComponentRunner;
    friend class DestroyQueue;
    friend struct TypeInfo;
    friend void detail::SetUpdateFlags(Component& c, bool update, bool lateUpdate);

    Node* _node = nullptr;
    const TypeInfo* _type = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _running = false;  // OnEnable has been called and OnDisable not yet
    bool _started = false;
    bool _destroyed = false;  // OnDestroy has been called
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
    bool _inUpdates = false;
    bool _inLateUpdates = false;
};

}  // namespace eng
