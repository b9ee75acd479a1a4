#pragma once
// The one Bullet world behind the physics components. Internal to engine/physics: nothing outside includes it.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_space.h"
#include "engine/physics/rigidbody.h"

namespace eng::detail {

// A body or a static collider in the world, with the colliders that make up its shape.
struct Actor {
    Handle<Node> node;
    Node* parent = nullptr;  // the node's parent when built: a move to another parent rebuilds the actor
    Handle<Rigidbody> body;  // unset for a static collider
    Handle<PhysicsSpace> space;
    bool inWorldSpace = true;  // no PhysicsSpace above: simulated in world space
    uint64_t spaceId = 0;
    std::vector<Handle<Collider>> colliders;
    std::vector<uint64_t> shapeKeys;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound;  // when there is more than one collider or one off the node
    std::unique_ptr<btCollisionObject> object;
    int layer = 0;
    bool stale = false;  // to be rebuilt (or dropped) by the next Sync
    bool kinematic = false;
    float mass = 0, linearDamping = -1, angularDamping = -1;
    Vector3 scale{1, 1, 1};
    // The node's local transform as physics last wrote or read it; anything else means it was moved by hand.
    Vector3 lastLocalPosition{0, 0, 0};
    Quaternion lastLocalRotation{1, 0, 0, 0};

    btRigidBody* Rigid() const { return static_cast<btRigidBody*>(object.get()); }
    bool HasBody() const { return static_cast<bool>(body.Id()); }
    bool IsDynamic() const { return HasBody() && !kinematic; }
    Collider* ColliderAt(int childIndex) const;
};

class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();

    // The world, made (and hooked into the frame loop) on first use.
    static PhysicsWorld& Get();
    // The world if one exists.
    static PhysicsWorld* IfAny();

    // Something that decides which actors exist changed; they are rebuilt before the next step or query.
    void MarkDirty() { _dirty = true; }
    void RemoveBody(Rigidbody& body);
    // Runs the fixed steps that this frame's time calls for.
    void FrameStep();
    void Step(float dt);
    // Brings the actors up to date with the components.
    void Sync();

    int Query(const Ray& ray, float radius, std::span<RaycastHit> hits, float maxDistance, uint32_t layerMask);
    uint64_t StateHash() const;
    int ObjectCount() const { return static_cast<int>(_actors.size()); }
    void RefreshFilters();
    // See Physics::LibrarySeconds.
    static double LibrarySeconds();

    // Rotation and scale between an actor's space and the world.
    static Quaternion SpaceRotation(const Actor& a);
    void ApplyKinematic(Actor& a, bool kinematic);

  private:
    // The settings every world of ours steps with.
    static void Configure(btDiscreteDynamicsWorld& world);
    void Rebuild();
    std::unique_ptr<Actor> Build(Node& node, Rigidbody* body, PhysicsSpace* space, const std::vector<Collider*>& cols);
    void AddToWorld(Actor& a);
    void RemoveFromWorld(Actor& a);
    void Destroy(std::unique_ptr<Actor>& a);
    void PullFromNode(Actor& a);
    void ApplyPending(Actor& a, float dt);
    void PushToNode(Actor& a);
    void UpdateMassAndScale(Actor& a, const Vector3& scale);

    std::unique_ptr<btDefaultCollisionConfiguration> _config;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<btOverlapFilterCallback> _filter;
    std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> _wallFuncs;
    std::vector<std::unique_ptr<Actor>> _actors;
    std::vector<const Actor*> _spaces;  // one actor of each space, reused by queries
    float _accumulator = 0;
    bool _dirty = true;

  public:
    // Registered colliders in the order they were enabled.
    std::vector<Collider*> colliders;
};

// Conversions between the engine's maths and Bullet's.
inline btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion Bt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion Glm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// The node of an actor's space, or nullptr for world space.
Node* SpaceNode(const Actor& a);
// A node's placement in a space's frame (world space when null), exact for the space's direct children.
btTransform NodeToSpace(const Node& n, const Node* space);
void SpaceToNode(Node& n, const Node* space, const btTransform& t);
// A node's scale relative to a space.
Vector3 RelativeScale(const Node& n, const Node* space);
void CapSpeeds(btRigidBody& rb, const Rigidbody& body);

// Whether layers a and b collide.
bool LayersCollide(int a, int b);
void SetLayersIgnored(int a, int b, bool ignore);

}  // namespace eng::detail
