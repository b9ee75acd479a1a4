/*
 * Turns collider settings into Bullet shapes and keeps the physics world's list of enabled
 * colliders. Enabling, disabling or destroying a collider edits that list and marks the world
 * dirty. PhysicsWorld::Build calls CreateShape and stores ShapeKey beside the shape; PullFromNode
 * later compares a fresh key and marks the actor stale when it differs, so a setting that affects
 * CreateShape must feed the key too.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cstring>

#include "engine/physics/hollow_sphere.h"
#include "engine/physics/physics_world.h"

namespace eng {

namespace {

constexpr float kHullMargin = 0.02f;

uint64_t HashFloats(const float* f, size_t n) {
    uint64_t h = 14695981039346656037ull;
    auto* p = reinterpret_cast<const unsigned char*>(f);
    for (size_t i = 0; i < n * sizeof(float); ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

}  // namespace

Collider::~Collider() {
    if (auto* w = detail::PhysicsWorld::IfAny()) {
        // Erasing does nothing when OnDisable has already taken the pointer out.
        std::erase(w->colliders, this);
        w->MarkDirty();
    }
}

void Collider::OnEnable() {
    auto& w = detail::PhysicsWorld::Get();
    w.colliders.push_back(this);
    w.MarkDirty();
}

void Collider::OnDisable() {
    if (auto* w = detail::PhysicsWorld::IfAny()) {
        std::erase(w->colliders, this);
        w->MarkDirty();
    }
}

Rigidbody* Collider::AttachedRigidbody() const {
    for (Node* n = &GetNode(); n; n = n->Parent())
        for (auto* b : n->GetComponents<Rigidbody>())
            if (b->IsActiveAndEnabled()) return b;
    return nullptr;
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape() const {
    return std::make_unique<btSphereShape>(std::max(radius, 1e-3f));
}
uint64_t SphereCollider::ShapeKey() const { return HashFloats(&radius, 1); }

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape() const {
    float r = std::max(radius, 1e-3f);
    // Bullet measures a capsule between the cap centres: radius 0.5 and height 2 give 1. A height
    // below two radii gives 0, which is a sphere.
    return std::make_unique<btCapsuleShape>(r, std::max(height - 2 * r, 0.0f));
}
uint64_t CapsuleCollider::ShapeKey() const {
    float f[2] = {radius, height};
    return HashFloats(f, 2);
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape() const {
    Vector3 half = glm::max(glm::abs(size) * 0.5f, Vector3(1e-3f));
    return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
}
uint64_t BoxCollider::ShapeKey() const { return HashFloats(&size.x, 3); }

std::unique_ptr<btCollisionShape> HullCollider::CreateShape() const {
    const std::vector<Vector3>& source = model ? model->HullPoints() : points;
    if (source.empty()) return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update, so recalcLocalAabb must follow the loop.
    for (const Vector3& p : source) hull->addPoint(btVector3(p.x, p.y, p.z), false);
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    return hull;
}
uint64_t HullCollider::ShapeKey() const {
    // The model's address stands in for its points, so swapping the model changes the key.
    if (model) return reinterpret_cast<uintptr_t>(model.get());
    return points.empty() ? 0 : HashFloats(&points.front().x, points.size() * 3);
}

std::unique_ptr<btCollisionShape> HollowSphereCollider::CreateShape() const {
    return std::make_unique<detail::HollowSphereShape>(std::max(radius, 1e-3f));
}
uint64_t HollowSphereCollider::ShapeKey() const { return HashFloats(&radius, 1); }

}  // namespace eng
