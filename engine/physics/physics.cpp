/*
 * Forwards the public queries and settings to the physics world. When there is no world, queries
 * find nothing and the hash and count are 0, while layer settings are still recorded because they
 * are kept apart from it.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace eng {

Collider* RaycastHit::Collider() const { return collider.Get(); }

Rigidbody* RaycastHit::AttachedRigidbody() const {
    eng::Collider* c = collider.Get();
    return c ? c->AttachedRigidbody() : nullptr;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    return RaycastAll(ray, std::span<RaycastHit>(&hit, 1), maxDistance, layerMask) > 0;
}

int Physics::RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, uint32_t layerMask) {
    auto* w = detail::PhysicsWorld::IfAny();
    return w ? w->Query(ray, 0, hits, maxDistance, layerMask) : 0;
}

int Physics::SphereCast(const Ray& ray, float radius, std::span<RaycastHit> hits, float maxDistance,
                        uint32_t layerMask) {
    auto* w = detail::PhysicsWorld::IfAny();
    // RaycastAll passes radius 0 for a plain ray, so the floor keeps a sweep of zero or negative
    // radius a sweep.
    return w ? w->Query(ray, std::max(radius, 1e-4f), hits, maxDistance, layerMask) : 0;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Nothing to do when the pair is already in the wanted state, which spares the world a filter
    // refresh.
    if (detail::LayersCollide(a, b) == !ignore) return;
    detail::SetLayersIgnored(a, b, ignore);
    if (auto* w = detail::PhysicsWorld::IfAny()) w->RefreshFilters();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) { return !detail::LayersCollide(a, b); }

uint64_t Physics::StateHash() {
    auto* w = detail::PhysicsWorld::IfAny();
    return w ? w->StateHash() : 0;
}

int Physics::ObjectCount() {
    auto* w = detail::PhysicsWorld::IfAny();
    if (!w) return 0;
    w->Sync();
    return w->ObjectCount();
}

double Physics::LibrarySeconds() { return detail::PhysicsWorld::LibrarySeconds(); }

}  // namespace eng
