#include "engine/physics/physics_world.h"

#include <array>
#include <cstring>

#include "engine/app/systems.h"
#include "engine/core/log.h"
#include "engine/physics/hollow_sphere.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace eng::detail {

namespace {

std::unique_ptr<PhysicsWorld> instance;
std::array<uint32_t, 32> ignoredLayers{};  // bit b of entry a: layers a and b pass through each other

// A frame that took too long runs at most this many steps; the rest of its time is dropped, not owed.
constexpr int kMaxStepsPerFrame = 5;
// Queries without a limit still need an end point.
constexpr float kFar = 1e4f;
constexpr float kFriction = 0.5f;
constexpr float kRestitution = 0.1f;
// Below these speeds for two seconds, a body falls asleep.
constexpr float kSleepLinear = 0.3f, kSleepAngular = 0.5f;

btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion Bt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion Glm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

Node* SpaceNode(const Actor& a) {
    if (a.inWorldSpace) return nullptr;
    PhysicsSpace* s = a.space.Get();
    return s ? &s->GetNode() : nullptr;
}

// The node's placement in its space's frame; exact for direct children of the space.
btTransform NodeToSpace(const Node& n, const Node* space) {
    if (&n == space) return btTransform::getIdentity();
    if (n.Parent() == space) return btTransform(Bt(n.LocalRotation()), Bt(n.LocalPosition()));
    if (!space) return btTransform(Bt(n.Rotation()), Bt(n.Position()));
    return btTransform(Bt(glm::inverse(space->Rotation()) * n.Rotation()),
                       Bt(space->InverseTransformPoint(n.Position())));
}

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
    return space ? s / glm::max(glm::abs(space->LossyScale()), Vector3(1e-6f)) : s;
}

PhysicsSpace* EnabledSpaceAbove(Node& n) {
    for (Node* p = &n; p; p = p->Parent())
        for (auto* s : p->GetComponents<PhysicsSpace>())
            if (s->IsActiveAndEnabled()) return s;
    return nullptr;
}

Rigidbody* EnabledBodyAbove(Node& n) {
    for (Node* p = &n; p; p = p->Parent())
        for (auto* b : p->GetComponents<Rigidbody>())
            if (b->IsActiveAndEnabled()) return b;
    return nullptr;
}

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

// Keeps apart the bodies of different spaces, static pairs and layers told to ignore each other.
struct Filter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        auto* a0 = static_cast<Actor*>(o0->getUserPointer());
        auto* a1 = static_cast<Actor*>(o1->getUserPointer());
        if (!a0 || !a1 || a0->spaceId != a1->spaceId) return false;
        if (o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject()) return false;
        return LayersCollide(a0->layer, a1->layer);
    }
};

// Collects hits of one space into the caller's buffer, nearest first.
struct HitSink {
    std::span<RaycastHit> hits;
    int count = 0;
    uint32_t layerMask = kAllLayers;
    uint64_t spaceId = 0;
    const Node* space = nullptr;
    Vector3 origin{0};
    float length = 0;  // world length of the swept segment

    bool Wants(const btBroadphaseProxy* proxy) const {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* a = static_cast<Actor*>(o->getUserPointer());
        return a && a->spaceId == spaceId;
    }
    // Adds a hit; returns the fraction beyond which nothing more is wanted.
    btScalar Add(const btCollisionObject* o, int childIndex, btScalar fraction, const btVector3& point,
                 const btVector3& normal) {
        auto* a = static_cast<Actor*>(o->getUserPointer());
        Collider* c = a ? a->ColliderAt(childIndex) : nullptr;
        if (!c || !((layerMask >> c->GetNode().Layer()) & 1u)) return Limit();
        RaycastHit h;
        h.collider = c;
        h.node = &c->GetNode();
        h.distance = fraction * length;
        h.point = space ? space->TransformPoint(Glm(point)) : Glm(point);
        h.normal = Normalized(space ? space->Rotation() * Glm(normal) : Glm(normal));
        int at = count;
        while (at > 0 && hits[at - 1].distance > h.distance) --at;
        if (at >= static_cast<int>(hits.size())) return Limit();
        int last = std::min(count, static_cast<int>(hits.size()) - 1);
        for (int i = last; i > at; --i) hits[i] = hits[i - 1];
        hits[at] = h;
        if (count < static_cast<int>(hits.size())) ++count;
        return Limit();
    }
    btScalar Limit() const {
        if (count < static_cast<int>(hits.size()) || length <= 0) return 1;
        return hits[count - 1].distance / length;
    }
};

int ChildIndex(const Actor* a, const btCollisionWorld::LocalShapeInfo* info) {
    return a && a->compound && info ? info->m_triangleIndex : 0;
}

struct RaySink : btCollisionWorld::RayResultCallback {
    HitSink& sink;
    explicit RaySink(HitSink& s) : sink(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return sink.Wants(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        auto* a = static_cast<const Actor*>(r.m_collisionObject->getUserPointer());
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        btVector3 p = from.lerp(to, r.m_hitFraction);
        m_closestHitFraction = sink.Add(r.m_collisionObject, ChildIndex(a, r.m_localShapeInfo), r.m_hitFraction, p, n);
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;
    }
    btVector3 from, to;
};

struct SweepSink : btCollisionWorld::ConvexResultCallback {
    HitSink& sink;
    explicit SweepSink(HitSink& s) : sink(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return sink.Wants(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        auto* a = static_cast<const Actor*>(r.m_hitCollisionObject->getUserPointer());
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_closestHitFraction =
            sink.Add(r.m_hitCollisionObject, ChildIndex(a, r.m_localShapeInfo), r.m_hitFraction, r.m_hitPointLocal, n);
        return m_closestHitFraction;
    }
};

void HashBytes(uint64_t& h, const void* data, size_t size) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
}

void HashVector(uint64_t& h, const btVector3& v) {
    float f[3] = {v.x(), v.y(), v.z()};
    HashBytes(h, f, sizeof f);
}

}  // namespace

bool LayersCollide(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return !((ignoredLayers[a] >> b) & 1u);
}

void SetLayersIgnored(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (ignore) {
        ignoredLayers[a] |= 1u << b;
        ignoredLayers[b] |= 1u << a;
    } else {
        ignoredLayers[a] &= ~(1u << b);
        ignoredLayers[b] &= ~(1u << a);
    }
}

Collider* Actor::ColliderAt(int childIndex) const {
    if (childIndex < 0 || childIndex >= static_cast<int>(colliders.size())) return nullptr;
    return colliders[childIndex].Get();
}

PhysicsWorld::PhysicsWorld() {
    _config = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_config.get());
    RegisterHollowSphere(*_dispatcher, _wallFuncs);
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world =
        std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(), _config.get());
    _world->setGravity(btVector3(0, 0, 0));
    _world->setForceUpdateAllAabbs(false);
    // Bodies born inside each other are pushed apart in position only, so they do not fly off.
    _world->getSolverInfo().m_splitImpulse = true;
    _filter = std::make_unique<Filter>();
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& a : _actors) {
        if (Rigidbody* b = a->body.Get()) b->_actor = nullptr;
        RemoveFromWorld(*a);
    }
    _actors.clear();
    _world.reset();
}

PhysicsWorld& PhysicsWorld::Get() {
    if (!instance) {
        instance = std::make_unique<PhysicsWorld>();
        Systems::Add(Phase::Physics, "physics", [] {
            if (instance) instance->FrameStep();
        });
        Systems::Add(Phase::Shutdown, "physics", [] {
            instance.reset();
            ignoredLayers.fill(0);
        });
    }
    return *instance;
}

PhysicsWorld* PhysicsWorld::IfAny() { return instance.get(); }

Quaternion PhysicsWorld::SpaceRotation(const Actor& a) {
    Node* s = SpaceNode(a);
    return s ? s->Rotation() : Quaternion(1, 0, 0, 0);
}

void PhysicsWorld::FrameStep() {
    const float fixed = Time::FixedDeltaTime();
    if (fixed <= 0) return;
    _accumulator += Time::DeltaTime();
    int steps = 0;
    while (_accumulator >= fixed * 0.999f && steps < kMaxStepsPerFrame) {
        Step(fixed);
        _accumulator -= fixed;
        ++steps;
    }
    if (steps == kMaxStepsPerFrame) _accumulator = std::min(_accumulator, fixed);
    if (steps == 0) return;
    for (auto& a : _actors)
        if (a->IsDynamic()) PushToNode(*a);
}

void PhysicsWorld::Step(float dt) {
    Sync();
    for (auto& a : _actors) PullFromNode(*a, dt);
    Sync();
    for (auto& a : _actors)
        if (a->IsDynamic()) ApplyPending(*a, dt);
    _world->stepSimulation(dt, 0, dt);
    for (auto& a : _actors)
        if (a->IsDynamic()) CapSpeeds(*a->Rigid(), *a->body.Get());
}

void PhysicsWorld::Sync() {
    if (_dirty) Rebuild();
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    for (auto& a : _actors)
        if (a->body.Get() == &body) a->colliders.clear();  // no longer matches anything: rebuilt as static
    MarkDirty();
}

void PhysicsWorld::Rebuild() {
    _dirty = false;
    struct Want {
        Node* node;
        Rigidbody* body;
        PhysicsSpace* space;
        std::vector<Collider*> colliders;
        bool taken = false;
    };
    std::vector<Want> wants;
    for (Collider* c : colliders) {
        if (!c->IsActiveAndEnabled()) continue;
        Rigidbody* body = EnabledBodyAbove(c->GetNode());
        Want* w = nullptr;
        if (body)
            for (auto& x : wants)
                if (x.body == body) w = &x;
        if (!w) {
            Node* n = body ? &body->GetNode() : &c->GetNode();
            w = &wants.emplace_back(Want{n, body, EnabledSpaceAbove(*n), {}});
        }
        w->colliders.push_back(c);
    }
    auto matches = [](const Actor& a, const Want& w) {
        if (a.node.Get() != w.node || a.body.Get() != w.body || a.space.Get() != w.space) return false;
        if (a.inWorldSpace != (w.space == nullptr) || a.colliders.size() != w.colliders.size()) return false;
        for (size_t i = 0; i < w.colliders.size(); ++i)
            if (a.colliders[i].Get() != w.colliders[i] || a.shapeKeys[i] != w.colliders[i]->ShapeKey()) return false;
        return w.node->Parent() == a.parent;
    };
    std::vector<std::unique_ptr<Actor>> kept;
    for (auto& a : _actors) {
        Want* found = nullptr;
        for (auto& w : wants)
            if (!w.taken && matches(*a, w)) found = &w;
        if (found) {
            found->taken = true;
            kept.push_back(std::move(a));
        } else {
            Destroy(a);
        }
    }
    _actors = std::move(kept);
    for (auto& w : wants)
        if (!w.taken)
            if (auto a = Build(*w.node, w.body, w.space, w.colliders)) _actors.push_back(std::move(a));
}

std::unique_ptr<Actor> PhysicsWorld::Build(Node& node, Rigidbody* body, PhysicsSpace* space,
                                           const std::vector<Collider*>& cols) {
    auto a = std::make_unique<Actor>();
    a->node = &node;
    a->parent = node.Parent();
    a->body = body;
    a->space = space;
    a->inWorldSpace = space == nullptr;
    a->spaceId = space ? (static_cast<uint64_t>(space->Id().slot) << 32 | space->Id().generation) : 0;
    const Node* spaceNode = space ? &space->GetNode() : nullptr;

    std::vector<btTransform> offsets;
    for (Collider* c : cols) {
        auto shape = c->CreateShape();
        if (!shape) continue;
        if (body && shape->isConcave()) {
            log::Warning("{}: a {} cannot move with a Rigidbody; it is left out", c->GetNode().Path(), c->Name());
            continue;
        }
        Node& cn = c->GetNode();
        btTransform offset = btTransform::getIdentity();
        if (&cn != &node) {
            offset = btTransform(Bt(glm::inverse(node.Rotation()) * cn.Rotation()),
                                 Bt(node.InverseTransformPoint(cn.Position())));
            Vector3 rel = glm::abs(cn.LossyScale()) / glm::max(glm::abs(node.LossyScale()), Vector3(1e-6f));
            shape->setLocalScaling(Bt(rel));
        }
        a->colliders.emplace_back(c);
        a->shapeKeys.push_back(c->ShapeKey());
        a->shapes.push_back(std::move(shape));
        offsets.push_back(offset);
    }
    if (a->shapes.empty()) return nullptr;
    btCollisionShape* shape = a->shapes.front().get();
    bool direct = a->shapes.size() == 1 && &a->colliders.front()->GetNode() == &node;
    if (!direct) {
        a->compound = std::make_unique<btCompoundShape>();
        for (size_t i = 0; i < a->shapes.size(); ++i) a->compound->addChildShape(offsets[i], a->shapes[i].get());
        shape = a->compound.get();
    }
    a->scale = RelativeScale(node, spaceNode);
    shape->setLocalScaling(Bt(a->scale));
    a->layer = a->colliders.front()->GetNode().Layer();
    btTransform start = NodeToSpace(node, spaceNode);
    a->lastLocalPosition = node.LocalPosition();
    a->lastLocalRotation = node.LocalRotation();

    if (body) {
        a->kinematic = body->isKinematic;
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
        a->linearDamping = body->linearDamping;
        a->angularDamping = body->angularDamping;
        rb->setDamping(std::clamp(body->linearDamping, 0.0f, 1.0f), std::clamp(body->angularDamping, 0.0f, 1.0f));
        if (a->kinematic) {
            rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            rb->setActivationState(DISABLE_DEACTIVATION);
        } else {
            Quaternion toSpace = glm::inverse(SpaceRotation(*a));
            rb->setLinearVelocity(Bt(toSpace * body->_velocity));
            rb->setAngularVelocity(Bt(toSpace * body->_angularVelocity));
        }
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
    if (a.HasBody())
        _world->removeRigidBody(a.Rigid());
    else
        _world->removeCollisionObject(a.object.get());
}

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
        rb->forceActivationState(ACTIVE_TAG);
        UpdateMassAndScale(a, a.scale);
    }
    rb->setInterpolationWorldTransform(rb->getWorldTransform());
    rb->updateInertiaTensor();
    AddToWorld(a);
}

void PhysicsWorld::UpdateMassAndScale(Actor& a, const Vector3& scale) {
    a.scale = scale;
    btCollisionShape* shape = a.object->getCollisionShape();
    shape->setLocalScaling(Bt(scale));
    if (a.IsDynamic()) {
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(a.mass, inertia);
        a.Rigid()->setMassProps(a.mass, inertia);
        a.Rigid()->updateInertiaTensor();
    }
    if (a.object->getBroadphaseHandle()) _world->updateSingleAabb(a.object.get());
}

void PhysicsWorld::PullFromNode(Actor& a, float) {
    Node* n = a.node.Get();
    Rigidbody* body = a.body.Get();
    if (!n || n->Parent() != a.parent || (a.HasBody() && !body)) {
        a.shapeKeys.assign(a.shapeKeys.size(), ~0ull);  // stale: rebuilt by the next Sync
        MarkDirty();
        return;
    }
    for (size_t i = 0; i < a.colliders.size(); ++i) {
        Collider* c = a.colliders[i].Get();
        if (!c || c->ShapeKey() != a.shapeKeys[i]) {
            MarkDirty();
            return;
        }
    }
    int layer = a.colliders.front()->GetNode().Layer();
    if (layer != a.layer) {
        a.layer = layer;
        _world->refreshBroadphaseProxy(a.object.get());
    }
    const Node* space = SpaceNode(a);
    if (body) {
        if (body->isKinematic != a.kinematic) ApplyKinematic(a, body->isKinematic);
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
        if (n->LocalPosition() == a.lastLocalPosition && n->LocalRotation() == a.lastLocalRotation) return;
        // Moved by hand: the body jumps there and keeps its velocity.
        btTransform t = NodeToSpace(*n, space);
        a.Rigid()->setWorldTransform(t);
        a.Rigid()->setInterpolationWorldTransform(t);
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
    if (t.getOrigin() == now.getOrigin() && t.getRotation() == now.getRotation()) return;
    a.object->setWorldTransform(t);
    _world->updateSingleAabb(a.object.get());
}

void PhysicsWorld::ApplyPending(Actor& a, float dt) {
    Rigidbody& b = *a.body.Get();
    btRigidBody& rb = *a.Rigid();
    Quaternion toSpace = glm::inverse(SpaceRotation(a));
    bool pushed = false;
    if (b._pendingLinear != Vector3(0) || b._pendingForce != Vector3(0) || b._pendingAcceleration != Vector3(0)) {
        Vector3 dv = b._pendingLinear + (b._pendingForce / a.mass + b._pendingAcceleration) * dt;
        rb.setLinearVelocity(rb.getLinearVelocity() + Bt(toSpace * dv));
        pushed = true;
    }
    if (b._pendingTorqueImpulse != Vector3(0) || b._pendingTorque != Vector3(0)) {
        rb.applyTorqueImpulse(Bt(toSpace * (b._pendingTorqueImpulse + b._pendingTorque * dt)));
        pushed = true;
    }
    if (b._pendingAngular != Vector3(0) || b._pendingAngularAcceleration != Vector3(0)) {
        Vector3 dw = b._pendingAngular + b._pendingAngularAcceleration * dt;
        rb.setAngularVelocity(rb.getAngularVelocity() + Bt(toSpace * dw));
        pushed = true;
    }
    b.ClearPending();
    if (pushed) rb.activate(true);
    CapSpeeds(rb, b);
}

void PhysicsWorld::PushToNode(Actor& a) {
    btRigidBody* rb = a.Rigid();
    Node* n = a.node.Get();
    if (!n || rb->getActivationState() == ISLAND_SLEEPING) return;
    SpaceToNode(*n, SpaceNode(a), rb->getWorldTransform());
    a.lastLocalPosition = n->LocalPosition();
    a.lastLocalRotation = n->LocalRotation();
}

int PhysicsWorld::Query(const Ray& ray, float radius, std::span<RaycastHit> hits, float maxDistance,
                        uint32_t layerMask) {
    Sync();
    if (hits.empty()) return 0;
    HitSink sink{hits};
    sink.layerMask = layerMask;
    sink.origin = ray.origin;
    Vector3 dir = Normalized(ray.direction);
    if (dir == Vector3(0)) return 0;
    sink.length = std::isfinite(maxDistance) ? std::max(maxDistance, 0.0f) : kFar;
    Vector3 end = ray.origin + dir * sink.length;
    // Each space is searched in its own frame; a space is searched once, at its first actor.
    for (size_t i = 0; i < _actors.size(); ++i) {
        const Actor& a = *_actors[i];
        bool seen = false;
        for (size_t j = 0; j < i && !seen; ++j) seen = _actors[j]->spaceId == a.spaceId;
        if (seen) continue;
        const Node* space = SpaceNode(a);
        if (!a.inWorldSpace && !space) continue;
        sink.spaceId = a.spaceId;
        sink.space = space;
        btVector3 from = Bt(space ? space->InverseTransformPoint(ray.origin) : ray.origin);
        btVector3 to = Bt(space ? space->InverseTransformPoint(end) : end);
        if (radius > 0) {
            float scale = space ? std::max(std::fabs(space->LossyScale().x), 1e-6f) : 1;
            btSphereShape sphere(radius / scale);
            SweepSink cb(sink);
            _world->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), cb);
        } else {
            RaySink cb(sink);
            cb.from = from;
            cb.to = to;
            _world->rayTest(from, to, cb);
        }
    }
    return sink.count;
}

uint64_t PhysicsWorld::StateHash() const {
    uint64_t h = 14695981039346656037ull;
    for (auto& a : _actors) {
        if (!a->HasBody()) continue;
        const btRigidBody* rb = a->Rigid();
        const btTransform& t = rb->getWorldTransform();
        HashVector(h, t.getOrigin());
        btQuaternion q = t.getRotation();
        float f[4] = {q.x(), q.y(), q.z(), q.w()};
        HashBytes(h, f, sizeof f);
        HashVector(h, rb->getLinearVelocity());
        HashVector(h, rb->getAngularVelocity());
    }
    return h;
}

void PhysicsWorld::RefreshFilters() {
    for (auto& a : _actors)
        if (a->object->getBroadphaseHandle()) _world->refreshBroadphaseProxy(a->object.get());
}

}  // namespace eng::detail
