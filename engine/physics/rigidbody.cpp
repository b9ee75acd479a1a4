/*
 * Collects pushes until the next physics step and gives access to the velocities of the Bullet
 * body behind the component. The _actor pointer decides the path: with a dynamic actor, velocities
 * go straight to Bullet, turned between world axes and the space's axes; without an actor they are
 * kept in fields. Enabling and disabling mark the world dirty, and the actor itself is replaced at
 * the next Sync.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"

namespace eng {

Rigidbody::~Rigidbody() {
    // IfAny is used so that destroying a body after shutdown does not create a new world.
    if (_actor)
        if (auto* w = detail::PhysicsWorld::IfAny()) w->RemoveBody(*this);
}

void Rigidbody::OnEnable() { detail::PhysicsWorld::Get().MarkDirty(); }

void Rigidbody::OnDisable() {
    if (auto* w = detail::PhysicsWorld::IfAny()) w->RemoveBody(*this);
}

void Rigidbody::ClearPending() {
    _pendingLinear = _pendingForce = _pendingAcceleration = Vector3(0);
    _pendingAngular = _pendingTorqueImpulse = _pendingTorque = _pendingAngularAcceleration = Vector3(0);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            _pendingForce += force;
            break;
        case ForceMode::Impulse:
            // Divided by the mass at the time of the call, so a later change of mass does not
            // alter this push: 500 at mass 1000 adds 0.5. The floor prevents a division by zero.
            _pendingLinear += force / std::max(mass, 1e-3f);
            break;
        case ForceMode::VelocityChange:
            _pendingLinear += force;
            break;
        case ForceMode::Acceleration:
            _pendingAcceleration += force;
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            _pendingTorque += torque;
            break;
        case ForceMode::Impulse:
            // Kept apart from _pendingAngular because the resulting spin depends on the body's
            // inertia, not on mass alone.
            _pendingTorqueImpulse += torque;
            break;
        case ForceMode::VelocityChange:
            _pendingAngular += torque;
            break;
        case ForceMode::Acceleration:
            _pendingAngularAcceleration += torque;
            break;
    }
}

Vector3 Rigidbody::Velocity() const {
    // A kinematic body in the world reports zero; a body out of the world reports the velocity
    // stored for it.
    if (!_actor || !_actor->IsDynamic()) return _actor ? Vector3(0) : _velocity;
    return detail::PhysicsWorld::SpaceRotation(*_actor) * Vector3(_actor->Rigid()->getLinearVelocity().x(),
                                                                  _actor->Rigid()->getLinearVelocity().y(),
                                                                  _actor->Rigid()->getLinearVelocity().z());
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (isKinematic) return;
    if (!_actor || !_actor->IsDynamic()) {
        _velocity = velocity;
        return;
    }
    // Bullet simulates in the space's frame, so the world velocity is turned back by the space's
    // rotation; its scale is not applied.
    Vector3 v = glm::inverse(detail::PhysicsWorld::SpaceRotation(*_actor)) * velocity;
    _actor->Rigid()->setLinearVelocity(btVector3(v.x, v.y, v.z));
    // Setting a velocity does not wake a sleeping Bullet body, so it is activated explicitly.
    _actor->Rigid()->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    if (!_actor || !_actor->IsDynamic()) return _actor ? Vector3(0) : _angularVelocity;
    const btVector3& w = _actor->Rigid()->getAngularVelocity();
    return detail::PhysicsWorld::SpaceRotation(*_actor) * Vector3(w.x(), w.y(), w.z());
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (isKinematic) return;
    if (!_actor || !_actor->IsDynamic()) {
        _angularVelocity = velocity;
        return;
    }
    Vector3 w = glm::inverse(detail::PhysicsWorld::SpaceRotation(*_actor)) * velocity;
    _actor->Rigid()->setAngularVelocity(btVector3(w.x, w.y, w.z));
    _actor->Rigid()->activate(true);
}

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    // Drops queued pushes, so those made before the switch cannot act after it.
    ClearPending();
    _velocity = _angularVelocity = Vector3(0);
    // Compares with the actor's own flag, since isKinematic has already been overwritten.
    if (_actor && _actor->kinematic != kinematic) detail::PhysicsWorld::Get().ApplyKinematic(*_actor, kinematic);
}

bool Rigidbody::IsSleeping() const {
    return _actor && _actor->IsDynamic() && _actor->Rigid()->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (_actor && _actor->IsDynamic()) _actor->Rigid()->activate(true);
}

void Rigidbody::Sleep() {
    if (!_actor || !_actor->IsDynamic()) return;
    // Velocities are zeroed first, so the body does not resume its old motion when it wakes.
    _actor->Rigid()->setLinearVelocity(btVector3(0, 0, 0));
    _actor->Rigid()->setAngularVelocity(btVector3(0, 0, 0));
    _actor->Rigid()->setActivationState(ISLAND_SLEEPING);
}

}  // namespace eng
