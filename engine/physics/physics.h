#pragma once
// World-space queries and settings of the physics world. Bodies simulate at the fixed step (Time::FixedDeltaTime)
// without gravity; those below a PhysicsSpace simulate in that node's frame. Queries look through every space,
// so a ray in world space finds the bodies of a ball however it is turned.
//
//   std::array<eng::RaycastHit, 5> hits;
//   int n = eng::Physics::SphereCast(ray, 0.3f, hits, 100, eng::layers::Mask({"Prop"}));
#include <cstdint>
#include <limits>
#include <span>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace eng {

class Collider;
class Node;
class Rigidbody;

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// How AddForce and AddTorque read their amount.
enum class ForceMode {
    Force,           // newtons, over the next step (mass counts)
    Impulse,         // newton-seconds, at once (mass counts)
    VelocityChange,  // units per second, at once (mass ignored)
    Acceleration,    // units per second squared, over the next step (mass ignored)
};

struct RaycastHit {
    Handle<eng::Collider> collider;
    Handle<eng::Node> node;  // the collider's node
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;  // from the query's origin along its direction, in world units

    // The hit collider, or nullptr when it has been destroyed since.
    eng::Collider* Collider() const;
    // The body the hit collider belongs to, or nullptr for a static collider.
    Rigidbody* AttachedRigidbody() const;
};

class Physics {
  public:
    // The nearest hit along the ray within maxDistance on the masked layers; false when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kNoLimit, uint32_t layerMask = kAllLayers);
    // Writes the nearest hits, nearest first, into `hits` and returns how many; hits beyond its size are dropped.
    // A ray that starts inside a collider does not hit that collider.
    static int RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = kNoLimit,
                          uint32_t layerMask = kAllLayers);
    // Sweeps a sphere along the ray; like RaycastAll, nearest first. Colliders that the sphere already overlaps
    // at its start are reported at distance 0.
    static int SphereCast(const Ray& ray, float radius, std::span<RaycastHit> hits, float maxDistance = kNoLimit,
                          uint32_t layerMask = kAllLayers);

    // Whether bodies on layers a and b pass through each other (they collide unless told otherwise).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    // A hash of every body's position, rotation and velocities: equal hashes mean equal simulations.
    static uint64_t StateHash();
    // Number of bodies and static colliders in the world.
    static int ObjectCount();
    // Wall seconds spent inside the physics library's step calls since the process started: the library alone,
    // on the game's own bodies as the game moves, pushes and taps them, without the components' work around the
    // steps (reading and writing nodes, pending forces, speed caps). Take the difference over a stretch of play.
    // For benchmarks.
    static double LibrarySeconds();
};

}  // namespace eng
