// PhysicsWorld, part two: actors built from the components and kept in step with their nodes.
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace eng::detail {

namespace {

// Bullet multiplies the values of the two touching objects by default, so two of these meet with
// friction 0.25 and restitution 0.01.
constexpr float kFriction = 0.5f;
constexpr float kRestitution = 0.1f;
// Below these speeds for two seconds, a body falls asleep.
constexpr float kSleepLinear = 0.3f, kSleepAngular = 0.5f;

}  // namespace

// Null stands for the world frame. An actor whose space has been destroyed also gives null,
// although its inWorldSpace is false.
Node* SpaceNode(const Actor& a) {
    if (a.inWorldSpace) return nullptr;
    PhysicsSpace* s = a.space.Get();
    return s ? &s->GetNode() : nullptr;
}

// The node's placement in its space's frame; exact for direct children of the space.
btTransform NodeToSpace(const Node& n, const Node* space) {
    // A collider can sit on the space's own node, as the wall of a ball does; it is then at the
    // origin of the frame.
    if (&n == space) return btTransform::getIdentity();
    // Local values are taken as they are, without a round trip through world space that would add
    // rounding. A root node in world space also lands here, since both pointers are null.
    if (n.Parent() == space) return btTransform(Bt(n.LocalRotation()), Bt(n.LocalPosition()));
    if (!space) return btTransform(Bt(n.Rotation()), Bt(n.Position()));
    return btTransform(Bt(glm::inverse(space->Rotation()) * n.Rotation()),
                       Bt(space->InverseTransformPoint(n.Position())));
}

// The reverse of NodeToSpace, with matching cases, so that a pose written here reads back as the
// same placement.
void SpaceToNode(Node& n, const Node* space, const btTransform& t) {
    Vector3 p = Glm(t.getOrigin());
    Quaternion q = Glm(t.getRotation());
    if (n.Parent() == space) {
        n.SetLocalPosition(p);
        n.SetLocalRotation(q);
    } else if (!space) {
        n.SetPosition(p);
        n.SetRotation(q);
    } else {
        n.SetPosition(space->TransformPoint(p));
        n.SetRotation(space->Rotation() * q);
    }
}

Vector3 RelativeScale(const Node& n, const Node* space) {
    if (&n == space) return Vector3(1);
    if (n.Parent() == space) return glm::abs(n.LocalScale());
    Vector3 s = glm::abs(n.LossyScale());
    // Divides out the space's own scale: a node at world scale 6 in a space at scale 2 gets 3. The
    // floor avoids dividing by zero when the space is flattened.
    return space ? s / glm::max(glm::abs(space->LossyScale()), Vector3(1e-6f)) : s;
}

// A limit of zero or less means no limit. The direction is kept: velocity (6, 8, 0) has length 10,
// so a limit of 5 scales it by 0.5 to (3, 4, 0).
void CapSpeeds(btRigidBody& rb, const Rigidbody& body) {
    if (body.maxSpeed > 0) {
        btVector3 v = rb.getLinearVelocity();
        if (v.length2() > body.maxSpeed * body.maxSpeed) rb.setLinearVelocity(v * (body.maxSpeed / v.length()));
    }
    if (body.maxAngularSpeed > 0) {
        btVector3 w = rb.getAngularVelocity();
        if (w.length2() > body.maxAngularSpeed * body.maxAngularSpeed)
            rb.setAngularVelocity(w * (body.maxAngularSpeed / w.length()));
    }
}

// Makes one actor from a node and its colliders: shapes first, then a compound if needed, then the
// scale, the Bullet object and its entry in the world. Returns null when no collider yields a
// shape. The actor owns the shapes and the object, which refer to each other by raw pointer and so
// must live and die together.
std::unique_ptr<Actor> PhysicsWorld::Build(Node& node, Rigidbody* body, PhysicsSpace* space,
                                           const std::vector<Collider*>& cols) {
    auto a = std::make_unique<Actor>();
    a->node = &node;
    a->parent = node.Parent();
    a->body = body;
    a->space = space;
    a->inWorldSpace = space == nullptr;
    // Packs slot and generation into one number: slot 1 with generation 2 gives 0x100000002. World
    // space gets 0.
    a->spaceId = space ? (static_cast<uint64_t>(space->Id().slot) << 32 | space->Id().generation) : 0;
    const Node* spaceNode = space ? &space->GetNode() : nullptr;

    std::vector<btTransform> offsets;
    for (Collider* c : cols) {
        auto shape = c->CreateShape();
        if (!shape) continue;
        if (body && shape->isConcave()) {
            log::Warning("{}: a hollow sphere cannot move with a Rigidbody; it is left out", c->GetNode().Path());
            continue;
        }
        Node& cn = c->GetNode();
        btTransform offset = btTransform::getIdentity();
        if (&cn != &node) {
            offset = btTransform(Bt(glm::inverse(node.Rotation()) * cn.Rotation()),
                                 Bt(node.InverseTransformPoint(cn.Position())));
            // Only the scale relative to the actor's node goes on the child, because the compound
            // multiplies its own scale in later: a child at 6 under a node at 2 gets 3 here.
            Vector3 rel = glm::abs(cn.LossyScale()) / glm::max(glm::abs(node.LossyScale()), Vector3(1e-6f));
            shape->setLocalScaling(Bt(rel));
        }
        // These lists and the offsets share one index per accepted collider; PullFromNode relies
        // on that to match keys to colliders. Skipped colliders enter none of them.
        a->colliders.emplace_back(c);
        a->shapeKeys.push_back(c->ShapeKey());
        a->shapes.push_back(std::move(shape));
        offsets.push_back(offset);
    }
    if (a->shapes.empty()) return nullptr;
    btCollisionShape* shape = a->shapes.front().get();
    // A lone shape on the actor's own node needs no offset and is used directly. A lone shape on a
    // child node still needs the compound to carry its offset.
    bool direct = a->shapes.size() == 1 && &a->colliders.front()->GetNode() == &node;
    if (!direct) {
        a->compound = std::make_unique<btCompoundShape>();
        for (size_t i = 0; i < a->shapes.size(); ++i) a->compound->addChildShape(offsets[i], a->shapes[i].get());
        shape = a->compound.get();
    }
    a->scale = RelativeScale(node, spaceNode);
    shape->setLocalScaling(Bt(a->scale));
    // An actor has a single layer, taken from its first accepted collider.
    a->layer = a->colliders.front()->GetNode().Layer();
    btTransform start = NodeToSpace(node, spaceNode);
    a->lastLocalPosition = node.LocalPosition();
    a->lastLocalRotation = node.LocalRotation();

    if (body) {
        a->kinematic = body->isKinematic;
        // The floor keeps a dynamic body's mass above 0, which Bullet would take to mean
        // immovable, and keeps the division in ApplyPending finite.
        a->mass = std::max(body->mass, 1e-3f);
        btVector3 inertia(0, 0, 0);
        if (!a->kinematic) shape->calculateLocalInertia(a->mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(a->kinematic ? 0 : a->mass, nullptr, shape, inertia);
        info.m_startWorldTransform = start;
        info.m_friction = kFriction;
        info.m_restitution = kRestitution;
        info.m_linearSleepingThreshold = kSleepLinear;
        info.m_angularSleepingThreshold = kSleepAngular;
        auto rb = std::make_unique<btRigidBody>(info);
        // The raw settings are remembered and only the values given to Bullet are clamped. A
        // damping of 1.5 therefore acts as 1 but does not look like a change on each pull.
        a->linearDamping = body->linearDamping;
        a->angularDamping = body->angularDamping;
        rb->setDamping(std::clamp(body->linearDamping, 0.0f, 1.0f), std::clamp(body->angularDamping, 0.0f, 1.0f));
        if (a->kinematic) {
            rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // A kinematic body must not fall asleep, or its node's motion would stop reaching the
            // bodies it touches.
            rb->setActivationState(DISABLE_DEACTIVATION);
        } else {
            // The component holds velocities in world axes, including those Destroy saved from an
            // earlier actor, while the body simulates in its space's axes.
            Quaternion toSpace = glm::inverse(SpaceRotation(*a));
            rb->setLinearVelocity(Bt(toSpace * body->_velocity));
            rb->setAngularVelocity(Bt(toSpace * body->_angularVelocity));
        }
        // From here on the Bullet body holds the velocity, so the stored copy is cleared for
        // kinematic bodies too.
        body->_velocity = body->_angularVelocity = Vector3(0);
        a->object = std::move(rb);
        body->_actor = a.get();
    } else {
        a->object = std::make_unique<btCollisionObject>();
        a->object->setCollisionShape(shape);
        a->object->setWorldTransform(start);
        a->object->setFriction(kFriction);
        a->object->setRestitution(kRestitution);
    }
    // Leads from a Bullet object back to its actor, and is set before the world can hand the
    // object out.
    a->object->setUserPointer(a.get());
    AddToWorld(*a);
    return a;
}

void PhysicsWorld::AddToWorld(Actor& a) {
    if (a.body.Get())
        _world->addRigidBody(a.Rigid());
    else
        _world->addCollisionObject(a.object.get());
}

void PhysicsWorld::RemoveFromWorld(Actor& a) {
    if (!a.object) return;
    // Asks the actor rather than the body handle, since the Rigidbody component may already be
    // gone while its Bullet body is still in the world.
    if (a.HasBody())
        _world->removeRigidBody(a.Rigid());
    else
        _world->removeCollisionObject(a.object.get());
}

// Saves a dynamic body's velocity to its component in world axes, so that a rebuild through Build
// carries the motion on. This and the unlinking of the component must come before the actor is
// freed.
void PhysicsWorld::Destroy(std::unique_ptr<Actor>& a) {
    if (Rigidbody* b = a->body.Get()) {
        if (a->IsDynamic()) {
            Quaternion toWorld = SpaceRotation(*a);
            b->_velocity = toWorld * Glm(a->Rigid()->getLinearVelocity());
            b->_angularVelocity = toWorld * Glm(a->Rigid()->getAngularVelocity());
        }
        b->_actor = nullptr;
    }
    RemoveFromWorld(*a);
    a.reset();
}

// Switches a live body between kinematic and dynamic without rebuilding it. The body leaves the
// world and enters again because Bullet chooses its collision group and its list of moving bodies
// when it is added. Its velocity is dropped either way.
void PhysicsWorld::ApplyKinematic(Actor& a, bool kinematic) {
    btRigidBody* rb = a.Rigid();
    RemoveFromWorld(a);
    a.kinematic = kinematic;
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    if (kinematic) {
        rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb->setMassProps(0, btVector3(0, 0, 0));
        rb->setActivationState(DISABLE_DEACTIVATION);
    } else {
        rb->setCollisionFlags(rb->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Must be forced: Bullet's setActivationState does not replace DISABLE_DEACTIVATION, so
        // the body could never sleep again.
        rb->forceActivationState(ACTIVE_TAG);
        // Gives back the mass and inertia that the kinematic state had set to 0.
        UpdateMassAndScale(a, a.scale);
    }
    // Bullet derives a kinematic body's velocity from the gap between this transform and the
    // current one; closing the gap prevents a false push.
    rb->setInterpolationWorldTransform(rb->getWorldTransform());
    rb->updateInertiaTensor();
    AddToWorld(a);
}

void PhysicsWorld::UpdateMassAndScale(Actor& a, const Vector3& scale) {
    a.scale = scale;
    btCollisionShape* shape = a.object->getCollisionShape();
    // Scaling comes before the inertia, which is computed from the scaled shape.
    shape->setLocalScaling(Bt(scale));
    if (a.IsDynamic()) {
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(a.mass, inertia);
        a.Rigid()->setMassProps(a.mass, inertia);
        a.Rigid()->updateInertiaTensor();
    }
    // The handle is null while the body is out of the world, as when ApplyKinematic calls this;
    // adding it again computes fresh bounds.
    if (a.object->getBroadphaseHandle()) _world->updateSingleAabb(a.object.get());
}

// Carries changes made to the node and components into the actor. A lost node, body or collider, a
// new parent or a changed shape key only marks the actor stale and the world dirty; lighter
// changes are applied in place.
void PhysicsWorld::PullFromNode(Actor& a) {
    if (a.stale) return;
    Node* n = a.node.Get();
    Rigidbody* body = a.body.Get();
    bool changed = !n || n->Parent() != a.parent || (a.HasBody() && !body);
    for (size_t i = 0; i < a.colliders.size() && !changed; ++i) {
        Collider* c = a.colliders[i].Get();
        changed = !c || c->ShapeKey() != a.shapeKeys[i];
    }
    if (changed) {
        a.stale = true;
        MarkDirty();
        return;
    }
    int layer = a.colliders.front()->GetNode().Layer();
    if (layer != a.layer) {
        a.layer = layer;
        // Bullet filters pairs when they form, so a new proxy is needed to drop the pairs made
        // under the old layer.
        _world->refreshBroadphaseProxy(a.object.get());
    }
    const Node* space = SpaceNode(a);
    if (body) {
        if (body->isKinematic != a.kinematic) ApplyKinematic(a, body->isKinematic);
        // Uses the same floor as Build; otherwise a mass of 0 would differ from the stored 0.001
        // on each pull.
        float mass = std::max(body->mass, 1e-3f);
        if (mass != a.mass) {
            a.mass = mass;
            UpdateMassAndScale(a, a.scale);
        }
        if (body->linearDamping != a.linearDamping || body->angularDamping != a.angularDamping) {
            a.linearDamping = body->linearDamping;
            a.angularDamping = body->angularDamping;
            a.Rigid()->setDamping(std::clamp(a.linearDamping, 0.0f, 1.0f), std::clamp(a.angularDamping, 0.0f, 1.0f));
        }
    }
    Vector3 scale = RelativeScale(*n, space);
    if (scale != a.scale) UpdateMassAndScale(a, scale);

    if (a.IsDynamic()) {
        // Compares with the pose last read back from the node, not with the body's own transform,
        // so rounding in the conversion does not pass for a move by hand.
        if (n->LocalPosition() == a.lastLocalPosition && n->LocalRotation() == a.lastLocalRotation) return;
        // Moved by hand: the body jumps there and keeps its velocity.
        btTransform t = NodeToSpace(*n, space);
        a.Rigid()->setWorldTransform(t);
        a.Rigid()->setInterpolationWorldTransform(t);
        // A sleeping body would otherwise stay asleep at its new place, even with nothing there to
        // rest on.
        a.Rigid()->activate(true);
        _world->updateSingleAabb(a.object.get());
        a.lastLocalPosition = n->LocalPosition();
        a.lastLocalRotation = n->LocalRotation();
        return;
    }
    // Kinematic bodies and static colliders follow their nodes; the solver sees a kinematic body's motion as
    // its velocity.
    btTransform t = NodeToSpace(*n, space);
    const btTransform& now = a.object->getWorldTransform();
    // Still walls and bodies stop here, which spares them the bounds update.
    if (t.getOrigin() == now.getOrigin() && t.getRotation() == now.getRotation()) return;
    // The interpolation transform is left alone, unlike for a jump, because its distance from the
    // new pose is what gives a kinematic body its velocity.
    a.object->setWorldTransform(t);
    _world->updateSingleAabb(a.object.get());
}

// Turns what has piled up on the component into velocity for one step of dt seconds. The actor
// must have a live Rigidbody and a Bullet body, as neither is checked.
void PhysicsWorld::ApplyPending(Actor& a, float dt) {
    Rigidbody& b = *a.body.Get();
    btRigidBody& rb = *a.Rigid();
    const bool linear =
        b._pendingLinear != Vector3(0) || b._pendingForce != Vector3(0) || b._pendingAcceleration != Vector3(0);
    const bool torque = b._pendingTorqueImpulse != Vector3(0) || b._pendingTorque != Vector3(0);
    const bool angular = b._pendingAngular != Vector3(0) || b._pendingAngularAcceleration != Vector3(0);
    const bool pushed = linear || torque || angular;
    // Most bodies have nothing pending in a step: the space's rotation is looked up only for those that do.
    const Quaternion toSpace = pushed ? glm::inverse(SpaceRotation(a)) : Quaternion(1, 0, 0, 0);
    if (linear) {
        // Only the force is divided by mass. With mass 2, force 4, acceleration 1, dt 0.02 and a
        // pending change of 1, the result is 1 + (4 / 2 + 1) * 0.02 = 1.06.
        Vector3 dv = b._pendingLinear + (b._pendingForce / a.mass + b._pendingAcceleration) * dt;
        rb.setLinearVelocity(rb.getLinearVelocity() + Bt(toSpace * dv));
    }
    // Torque goes through Bullet so that the inertia counts; the angular changes below are added
    // to the velocity directly and ignore it.
    if (torque) rb.applyTorqueImpulse(Bt(toSpace * (b._pendingTorqueImpulse + b._pendingTorque * dt)));
    if (angular) {
        Vector3 dw = b._pendingAngular + b._pendingAngularAcceleration * dt;
        rb.setAngularVelocity(rb.getAngularVelocity() + Bt(toSpace * dw));
    }
    b.ClearPending();
    if (pushed) rb.activate(true);
    // Comes after the pending amounts so that they are capped too, and runs with nothing pending
    // because contacts can also speed a body up.
    CapSpeeds(rb, b);
}

void PhysicsWorld::PushToNode(Actor& a) {
    btRigidBody* rb = a.Rigid();
    Node* n = a.node.Get();
    // A sleeping body has not moved, so its node is left untouched.
    if (!n || rb->getActivationState() == ISLAND_SLEEPING) return;
    SpaceToNode(*n, SpaceNode(a), rb->getWorldTransform());
    // Read back from the node after the write, so that the next PullFromNode sees no difference
    // unless something else moves the node.
    a.lastLocalPosition = n->LocalPosition();
    a.lastLocalRotation = n->LocalRotation();
}

}  // namespace eng::detail
