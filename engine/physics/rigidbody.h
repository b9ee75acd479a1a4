#pragma once
// A body that physics moves. Its colliders are the enabled colliders on its node and below it (down to the next
// body). A dynamic body writes its transform to the node after each step; moving the node by hand teleports the
// body (keeping its velocity). A kinematic body follows its node, so tweens move it, and pushes dynamic ones.
//
// Suggested settings for toys about 1 unit across in a ball of radius 3, pushed with impulses of 200 to 20,000:
// mass 1000, linearDamping 0.6, angularDamping 0.8, maxSpeed 12, maxAngularSpeed 12. An impulse of 200 then
// nudges a toy at 0.2 units a second, 8,000 pushes it at 8, and a blast of 20,000 sends it at the cap; a full
// ball (135 toys, about 35 % of its volume) comes to rest 2 seconds after a blast, and 3.5 seconds after a
// nudge, whose spin takes longer to die down.
#include "engine/core/reflect.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace eng {

namespace detail {
struct Actor;
class PhysicsWorld;
}  // namespace detail

class Rigidbody : public Component {
  public:
    float mass = 1;
    float linearDamping = 0;       // fraction of linear velocity lost per second, 0..1
    float angularDamping = 0.05f;  // fraction of angular velocity lost per second, 0..1
    bool isKinematic = false;
    float maxSpeed = 0;         // units per second, 0 for no cap
    float maxAngularSpeed = 0;  // radians per second, 0 for no cap
    ENG_FIELDS(mass, linearDamping, angularDamping, isKinematic, maxSpeed, maxAngularSpeed)

    ~Rigidbody() override;

    // Pushes the body through its centre, in world axes, at the next step; ignored while kinematic.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Turns the body about world axes, at the next step; ignored while kinematic.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // Velocity relative to the body's space, in world axes (units per second).
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Angular velocity relative to the body's space, in world axes (radians per second).
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    // Switches between moved by physics and moved by its node; either switch stops the body.
    void SetKinematic(bool kinematic);
    bool IsKinematic() const { return isKinematic; }

    // Whether the body rests and is skipped by the simulation until something touches or wakes it.
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();
    // Whether the body currently takes part in the simulation (enabled, active, with an enabled collider).
    bool IsSimulated() const { return _actor != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class detail::PhysicsWorld;
    detail::Actor* _actor = nullptr;
    void ClearPending();
    // Pushes waiting for the next step, in world axes: velocity changes, and forces and accelerations that act
    // over the step.
    Vector3 _pendingLinear{0}, _pendingForce{0}, _pendingAcceleration{0};
    Vector3 _pendingAngular{0}, _pendingTorqueImpulse{0}, _pendingTorque{0}, _pendingAngularAcceleration{0};
    // Velocities set while the body was out of the world, in world axes.
    Vector3 _velocity{0}, _angularVelocity{0};
};

}  // namespace eng
