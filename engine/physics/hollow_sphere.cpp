#include "engine/physics/hollow_sphere.h"

#include <cmath>

namespace eng::detail {

namespace {

// Bodies shot far from the ball still meet the wall: its bounds cover everything they can reach.
constexpr btScalar kReach = 1e4f;
// Contacts are also taken in directions tilted this far (radians) from the centre line, so that a flat face
// resting on the wall gets a stable patch of points rather than one.
constexpr btScalar kTilt = 0.12f;
// The wall reports points this close (units) before they touch; the solver uses them only to stop a body that
// would otherwise pass the wall within the step, so fast bodies are stopped at the glass, not inside it. A step
// of 1/60 s at 12 units a second covers 0.2.
constexpr btScalar kLookAhead = 0.25f;

class WallAlgorithm : public btCollisionAlgorithm {
  public:
    WallAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                  const btCollisionObjectWrapper* body1, bool wallFirst)
        : btCollisionAlgorithm(ci), _wallFirst(wallFirst) {
        _manifold = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
        _manifold->setContactBreakingThreshold(kLookAhead);
    }
    ~WallAlgorithm() override {
        if (_manifold) m_dispatcher->releaseManifold(_manifold);
    }

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        const btCollisionObjectWrapper* wall = _wallFirst ? body0 : body1;
        const btCollisionObjectWrapper* other = _wallFirst ? body1 : body0;
        const auto* sphere = static_cast<const HollowSphereShape*>(wall->getCollisionShape());
        const auto* convex = static_cast<const btConvexShape*>(other->getCollisionShape());
        result->setPersistentManifold(_manifold);

        const btVector3 centre = wall->getWorldTransform().getOrigin();
        const btTransform& t = other->getWorldTransform();
        const btScalar radius = sphere->Radius();
        const btScalar threshold = _manifold->getContactBreakingThreshold();
        btVector3 out = t.getOrigin() - centre;
        out = out.length2() > SIMD_EPSILON ? out.normalized() : btVector3(1, 0, 0);

        auto probe = [&](const btVector3& dir) {
            btVector3 p = t(convex->localGetSupportingVertex(dir * t.getBasis()));
            btVector3 rel = p - centre;
            btScalar dist = rel.length();
            btVector3 n = dist > SIMD_EPSILON ? rel / dist : out;
            btScalar depth = radius - dist;  // negative while the point is beyond the wall
            if (depth > threshold) return;
            if (_wallFirst)
                result->addContactPoint(n, p, depth);
            else
                result->addContactPoint(-n, centre + n * radius, depth);
        };
        probe(out);
        if (convex->getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
            btVector3 u, v;
            btPlaneSpace1(out, u, v);
            const btScalar c = std::cos(kTilt), s = std::sin(kTilt);
            probe(out * c + u * s);
            probe(out * c - u * s);
            probe(out * c + v * s);
            probe(out * c - v * s);
        }
        result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (_manifold) manifolds.push_back(_manifold);
    }

  private:
    btPersistentManifold* _manifold = nullptr;
    bool _wallFirst;
};

struct WallCreateFunc : btCollisionAlgorithmCreateFunc {
    explicit WallCreateFunc(bool wallFirst) : _wallFirst(wallFirst) {}
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(WallAlgorithm));
        return new (memory) WallAlgorithm(ci, body0, body1, _wallFirst);
    }
    bool _wallFirst;
};

}  // namespace

HollowSphereShape::HollowSphereShape(btScalar radius) : _radius(radius) { m_shapeType = CUSTOM_CONCAVE_SHAPE_TYPE; }

void HollowSphereShape::getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = t.getOrigin() - btVector3(kReach, kReach, kReach);
    aabbMax = t.getOrigin() + btVector3(kReach, kReach, kReach);
}

void RegisterHollowSphere(btCollisionDispatcher& dispatcher,
                          std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>>& owned) {
    btCollisionAlgorithmCreateFunc* wallFirst = owned.emplace_back(std::make_unique<WallCreateFunc>(true)).get();
    btCollisionAlgorithmCreateFunc* wallSecond = owned.emplace_back(std::make_unique<WallCreateFunc>(false)).get();
    // Compound shapes need nothing here: their children are dispatched one by one.
    for (int type = 0; type < CONCAVE_SHAPES_START_HERE; ++type) {
        dispatcher.registerCollisionCreateFunc(CUSTOM_CONCAVE_SHAPE_TYPE, type, wallFirst);
        dispatcher.registerCollisionCreateFunc(type, CUSTOM_CONCAVE_SHAPE_TYPE, wallSecond);
    }
}

}  // namespace eng::detail
