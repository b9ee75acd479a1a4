#pragma once
// The wall of a ball: the inside of a sphere as a Bullet shape, and the collision algorithm that hands its
// contacts with convex shapes to the solver. Internal to engine/physics.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace eng::detail {

// Holds bodies within `radius` of its centre. It has no triangles, so rays and sweeps pass through it.
class HollowSphereShape : public btConcaveShape {
  public:
    explicit HollowSphereShape(btScalar radius);
    btScalar Radius() const { return _radius * _scaling.x(); }

    void getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const override;
    void processAllTriangles(btTriangleCallback*, const btVector3&, const btVector3&) const override {}
    void setLocalScaling(const btVector3& scaling) override { _scaling = scaling; }
    const btVector3& getLocalScaling() const override { return _scaling; }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "HollowSphere"; }

  private:
    btScalar _radius;
    btVector3 _scaling{1, 1, 1};
};

// Registers the wall's collision algorithm with every convex shape type; the create functions live in `owned`.
void RegisterHollowSphere(btCollisionDispatcher& dispatcher,
                          std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>>& owned);

}  // namespace eng::detail
