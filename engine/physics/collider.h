#pragma once
// Shapes that bodies collide with and queries hit. A collider belongs to the nearest enabled Rigidbody on its node
// or above it; without one it is static. A disabled collider is out of the world. The node's layer filters
// collisions (Physics::IgnoreLayerCollision) and queries (layer masks). Sizes are in the node's units and follow
// its scale.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"

class btCollisionShape;

namespace eng {

class Rigidbody;
namespace detail {
class PhysicsWorld;
}

class Collider : public Component {
  public:
    ~Collider() override;

    // The body this collider moves with, or nullptr when it is static.
    Rigidbody* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    friend class detail::PhysicsWorld;
    // A new shape at unit scale, or nullptr when the settings describe none.
    virtual std::unique_ptr<btCollisionShape> CreateShape() const = 0;
    // Changes whenever a setting that shapes the collider changes.
    virtual uint64_t ShapeKey() const = 0;
};

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;
    ENG_FIELDS(radius)

  protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    uint64_t ShapeKey() const override;
};

// A capsule along the node's y axis; height includes the two caps.
class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2;
    ENG_FIELDS(radius, height)

  protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    uint64_t ShapeKey() const override;
};

class BoxCollider : public Collider {
  public:
    Vector3 size{1, 1, 1};
    ENG_FIELDS(size)

  protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    uint64_t ShapeKey() const override;
};

// The convex hull of a few points (up to a few dozen): a model's hull points, or points of its own.
class HullCollider : public Collider {
  public:
    std::shared_ptr<Model> model;  // when set, its hull points are used and `points` is ignored
    std::vector<Vector3> points;
    ENG_FIELDS(model, points)

    // Replaces the points, for example with those a model provides.
    void SetPoints(std::span<const Vector3> newPoints) { points.assign(newPoints.begin(), newPoints.end()); }

  protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    uint64_t ShapeKey() const override;
};

// The inside of a sphere: bodies of the same space are held within `radius` of the node's centre, however fast
// they move. It is a wall only: queries pass through it. Put it on a node without a Rigidbody, such as the
// PhysicsSpace node of the ball.
class HollowSphereCollider : public Collider {
  public:
    float radius = 3;
    ENG_FIELDS(radius)

  protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    uint64_t ShapeKey() const override;
};

}  // namespace eng
