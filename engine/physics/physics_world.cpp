/*
 * Keeps the single Bullet world in line with the components and advances it in fixed steps.
 * Component changes just set a dirty flag; the next Sync compares the wanted actors with the
 * existing ones, keeps those that match and replaces the rest. A step syncs, pulls node
 * transforms, syncs again, applies pending pushes, runs Bullet and caps speeds. Dynamic bodies are
 * written back to their nodes once, after the frame's last step.
 */
#include "engine/physics/physics_world.h"

#include <array>
#include <chrono>

#include "engine/app/systems.h"
#include "engine/physics/hollow_sphere.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace eng::detail {

namespace {

std::unique_ptr<PhysicsWorld> instance;
// Wall seconds spent inside the library's own step of the world, over the process; see Physics::LibrarySeconds.
double librarySeconds = 0;
std::array<uint32_t, 32> ignoredLayers{};  // bit b of entry a: layers a and b pass through each other

// A frame that took too long runs at most this many steps; the rest of its time is dropped, not owed.
constexpr int kMaxStepsPerFrame = 5;

// The search starts at the node itself and goes up, so the nearest enabled space wins when spaces
// are nested.
PhysicsSpace* EnabledSpaceAbove(Node& n) {
    for (Node* p = &n; p; p = p->Parent())
        for (auto* s : p->GetComponents<PhysicsSpace>())
            if (s->IsActiveAndEnabled()) return s;
    return nullptr;
}

// A disabled body is passed over, so its colliders go to an enabled body farther up or become
// static.
Rigidbody* EnabledBodyAbove(Node& n) {
    for (Node* p = &n; p; p = p->Parent())
        for (auto* b : p->GetComponents<Rigidbody>())
            if (b->IsActiveAndEnabled()) return b;
    return nullptr;
}

// Keeps apart the bodies of different spaces, static pairs and layers told to ignore each other.
struct Filter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        auto* a0 = static_cast<Actor*>(o0->getUserPointer());
        auto* a1 = static_cast<Actor*>(o1->getUserPointer());
        if (!a0 || !a1 || a0->spaceId != a1->spaceId) return false;
        // Neither object can be moved by a contact, so such a pair would only cost time.
        if (o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject()) return false;
        return LayersCollide(a0->layer, a1->layer);
    }
};

// Folds bytes in with the FNV-1a step, xor and then multiply, so the order of the calls affects
// the result.
void HashBytes(uint64_t& h, const void* data, size_t size) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
}

void HashVector(uint64_t& h, const btVector3& v) {
    // Copies the three meaningful components, since btVector3 also stores a fourth float that must
    // not affect the hash.
    float f[3] = {v.x(), v.y(), v.z()};
    HashBytes(h, f, sizeof f);
}

}  // namespace

bool LayersCollide(int a, int b) {
    // Layers outside 0 to 31 collide with everything; the check also keeps the index and the shift
    // in range.
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return !((ignoredLayers[a] >> b) & 1u);
}

void SetLayersIgnored(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (ignore) {
        // Both entries are written so that a lookup gives the same answer in either order:
        // ignoring 3 and 5 sets bit 5 of entry 3 and bit 3 of entry 5.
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
    // The world keeps raw pointers to these parts, so they are made first and must outlive it.
    _world =
        std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(), _config.get());
    Configure(*_world);
    _filter = std::make_unique<Filter>();
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
}

void PhysicsWorld::Configure(btDiscreteDynamicsWorld& world) {
    world.setGravity(btVector3(0, 0, 0));
    world.setForceUpdateAllAabbs(false);
    // Bodies born inside each other are pushed apart in position only, so they do not fly off.
    world.getSolverInfo().m_splitImpulse = true;
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& a : _actors) {
        // Clears the back pointer, because the component may outlive this world and its actors.
        if (Rigidbody* b = a->body.Get()) b->_actor = nullptr;
        RemoveFromWorld(*a);
    }
    _actors.clear();
    // Destroyed by hand because _filter is declared after _world and would otherwise go first,
    // while the pair cache still points to it.
    _world.reset();
}

PhysicsWorld& PhysicsWorld::Get() {
    if (!instance) {
        instance = std::make_unique<PhysicsWorld>();
        Systems::Add(Phase::Physics, "physics", [] {
            // Reads the global instead of capturing a pointer, so a frame that runs after shutdown
            // does nothing.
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

double PhysicsWorld::LibrarySeconds() { return librarySeconds; }

Quaternion PhysicsWorld::SpaceRotation(const Actor& a) {
    Node* s = SpaceNode(a);
    return s ? s->Rotation() : Quaternion(1, 0, 0, 0);
}

void PhysicsWorld::FrameStep() {
    const float fixed = Time::FixedDeltaTime();
    if (fixed <= 0) return;
    _accumulator += Time::DeltaTime();
    int steps = 0;
    // The small tolerance absorbs rounding: with a fixed step of 0.02, a frame of 0.01999 still
    // gets its step and leaves -0.00001 in the accumulator.
    while (_accumulator >= fixed * 0.999f && steps < kMaxStepsPerFrame) {
        Step(fixed);
        _accumulator -= fixed;
        ++steps;
    }
    // With a fixed step of 0.02, a frame of 0.5 runs five steps, and the 0.4 left over is cut to
    // 0.02.
    if (steps == kMaxStepsPerFrame) _accumulator = std::min(_accumulator, fixed);
    if (steps == 0) return;
    for (auto& a : _actors)
        if (a->IsDynamic()) PushToNode(*a);
}

void PhysicsWorld::Step(float dt) {
    Sync();
    for (auto& a : _actors) PullFromNode(*a);
    // Rebuilds whatever the pull marked dirty before Bullet sees it; when nothing was marked this
    // costs one test.
    Sync();
    for (auto& a : _actors)
        if (a->IsDynamic()) ApplyPending(*a, dt);
    const auto start = std::chrono::steady_clock::now();
    // With zero substeps Bullet advances by exactly dt in one go, without its own time
    // accumulator, which FrameStep already provides.
    _world->stepSimulation(dt, 0, dt);
    librarySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (auto& a : _actors)
        if (a->IsDynamic()) CapSpeeds(*a->Rigid(), *a->body.Get());
}

void PhysicsWorld::Sync() {
    if (_dirty) Rebuild();
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    for (auto& a : _actors)
        if (a->body.Get() == &body) a->stale = true;
    // The stale flag set above forces a rebuild even if the body is enabled again before the next
    // Sync and would otherwise match.
    MarkDirty();
}

void PhysicsWorld::Rebuild() {
    // Cleared first, so that a MarkDirty during the rebuild is kept for the next Sync.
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
        // Colliders under the same body share one entry; a collider without a body gets an entry
        // of its own and becomes a separate static actor.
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
        if (a.stale || a.node.Get() != w.node || a.body.Get() != w.body || a.space.Get() != w.space) return false;
        // A space handle that resolves to null looks the same as having no space, and inWorldSpace
        // tells the two apart.
        if (a.inWorldSpace != (w.space == nullptr) || a.colliders.size() != w.colliders.size()) return false;
        // Colliders are compared in order because a hit's child index is used to look up the
        // collider at that position.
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
    // Kept actors stay in their earlier order and new ones are appended after them.
    _actors = std::move(kept);
    for (auto& w : wants)
        if (!w.taken)
            if (auto a = Build(*w.node, w.body, w.space, w.colliders)) _actors.push_back(std::move(a));
}

// Covers kinematic and dynamic bodies and skips static colliders. The order of the actors counts,
// so equal states in a different order give different hashes.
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
    // Bullet recreates the proxy, which makes the filter judge its pairs again under the current
    // layer rules; an object without a proxy has no pairs to refresh.
    for (auto& a : _actors)
        if (a->object->getBroadphaseHandle()) _world->refreshBroadphaseProxy(a->object.get());
}

}  // namespace eng::detail
