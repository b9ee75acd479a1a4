// PhysicsWorld, part three: ray and sphere casts through every space.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace eng::detail {

namespace {

// Queries without a limit still need an end point.
constexpr float kFar = 1e4f;

// Collects hits of one space into the caller's buffer, nearest first.
struct HitSink {
    std::span<RaycastHit> hits;
    int count = 0;
    uint32_t layerMask = kAllLayers;
    uint64_t spaceId = 0;
    const Node* space = nullptr;
    float length = 0;  // world length of the swept segment

    // Filters by space before the exact shape test, because actors of other spaces hold
    // coordinates in a different frame. Layers wait until Add, since one actor may hold colliders
    // on different layers.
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
        // A masked collider is passed over without shortening the search, so what lies behind it
        // can still be found.
        if (!c || !((layerMask >> c->GetNode().Layer()) & 1u)) return Limit();
        RaycastHit h;
        h.collider = c;
        h.node = &c->GetNode();
        // The fraction is the same in a space's frame as in the world, so distances from different
        // spaces sort together.
        h.distance = fraction * length;
        h.point = space ? space->TransformPoint(Glm(point)) : Glm(point);
        h.normal = Normalized(space ? space->Rotation() * Glm(normal) : Glm(normal));
        int at = count;
        while (at > 0 && hits[at - 1].distance > h.distance) --at;
        if (at >= static_cast<int>(hits.size())) return Limit();
        // In a full buffer of 4 with at = 1, last is 3: slots 2 and 1 move to 3 and 2, and the old
        // farthest hit drops out.
        int last = std::min(count, static_cast<int>(hits.size()) - 1);
        for (int i = last; i > at; --i) hits[i] = hits[i - 1];
        hits[at] = h;
        if (count < static_cast<int>(hits.size())) ++count;
        return Limit();
    }
    // Until the buffer is full the whole segment stays open; after that a hit must beat the
    // farthest one kept. With length 10 and two slots holding distances 3 and 6, the limit is 0.6.
    // A zero length returns 1, which avoids the division.
    btScalar Limit() const {
        if (count < static_cast<int>(hits.size()) || length <= 0) return 1;
        return hits[count - 1].distance / length;
    }
};

int ChildIndex(const Actor* a, const btCollisionWorld::LocalShapeInfo* info) {
    // Bullet reports a compound's child in m_triangleIndex; without a compound there is one
    // collider, at index 0.
    return a && a->compound && info ? info->m_triangleIndex : 0;
}

// A hit's normal in world space; Bullet reports some in the object's own frame.
btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool normalInWorld) {
    return normalInWorld ? normal : object->getWorldTransform().getBasis() * normal;
}

struct RaySink : btCollisionWorld::RayResultCallback {
    HitSink& sink;
    explicit RaySink(HitSink& s) : sink(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return sink.Wants(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        auto* a = static_cast<const Actor*>(r.m_collisionObject->getUserPointer());
        btVector3 n = WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorld);
        // Bullet's ray result carries no hit point, so it is interpolated; from and to must be set
        // before rayTest runs.
        btVector3 p = from.lerp(to, r.m_hitFraction);
        // Passing on the sink's limit instead of this hit's own fraction lets Bullet go on
        // reporting farther hits that still fit.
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
        btVector3 n = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld);
        m_closestHitFraction =
            sink.Add(r.m_hitCollisionObject, ChildIndex(a, r.m_localShapeInfo), r.m_hitFraction, r.m_hitPointLocal, n);
        return m_closestHitFraction;
    }
};

}  // namespace

int PhysicsWorld::Query(const Ray& ray, float radius, std::span<RaycastHit> hits, float maxDistance,
                        uint32_t layerMask) {
    Sync();
    if (hits.empty()) return 0;
    HitSink sink{hits};
    sink.layerMask = layerMask;
    Vector3 dir = Normalized(ray.direction);
    if (dir == Vector3(0)) return 0;
    // An infinite or NaN limit becomes kFar, and a negative one becomes 0.
    sink.length = std::isfinite(maxDistance) ? std::max(maxDistance, 0.0f) : kFar;
    Vector3 end = ray.origin + dir * sink.length;
    // Each space is searched once, in its own frame.
    _spaces.clear();
    // These raw pointers hold just for this query, because a later Rebuild may destroy the actors.
    for (auto& a : _actors)
        if (std::none_of(_spaces.begin(), _spaces.end(), [&](const Actor* s) { return s->spaceId == a->spaceId; }))
            _spaces.push_back(a.get());
    for (const Actor* first : _spaces) {
        const Actor& a = *first;
        const Node* space = SpaceNode(a);
        // An actor built inside a space that no longer has a node offers no frame to search in.
        if (!a.inWorldSpace && !space) continue;
        sink.spaceId = a.spaceId;
        sink.space = space;
        btVector3 from = Bt(space ? space->InverseTransformPoint(ray.origin) : ray.origin);
        btVector3 to = Bt(space ? space->InverseTransformPoint(end) : end);
        if (radius > 0) {
            // Brings the world radius into the space's units: 0.5 in a space scaled by 2 becomes
            // 0.25. The x scale stands for all three axes, so this presumes uniform scaling; the
            // floor prevents a division by zero.
            float scale = space ? std::max(std::fabs(space->LossyScale().x), 1e-6f) : 1;
            btSphereShape sphere(radius / scale);
            SweepSink cb(sink);
            // Carries over the limit from spaces already searched, so a buffer they filled
            // shortens this sweep too.
            cb.m_closestHitFraction = sink.Limit();
            _world->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), cb);
        } else {
            RaySink cb(sink);
            cb.m_closestHitFraction = sink.Limit();
            cb.from = from;
            cb.to = to;
            _world->rayTest(from, to, cb);
        }
    }
    return sink.count;
}

}  // namespace eng::detail
