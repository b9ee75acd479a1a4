/*
 * Runs the physics world through nodes, bodies, colliders and casts, and checks where things end
 * up. MakeBall gives a node with its own PhysicsSpace and a hollow wall; toys placed under it are
 * simulated in its coordinates, which is why tests read local positions. FillBall and Shake build
 * on that for a long stress run that checks containment, rest and exact replay, while
 * PhysicsQueryTest lays out a fixed row of props for sphere casts and pointer picking. Other tests
 * change one thing, such as a parent, layer, enabled state or velocity, and then let frames pass
 * or cast a ray.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_raycaster.h"
#include "engine/physics/physics_space.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/tweens/tweens.h"
#include "tests/engine/fixture.h"

namespace {

using eng::Vector3;

// Shared by the wall that MakeBall builds and the containment limits, so the two stay in step.
constexpr float kBallRadius = 3;

// A lumpy toy about a unit across: 24 points on a squashed sphere.
std::vector<Vector3> ToyHull() {
    std::vector<Vector3> points;
    for (int ring = 0; ring < 4; ++ring) {
        // Rings sit at y = -0.45, -0.15, 0.15 and 0.45. All lie within the half-height 0.55, so
        // the square root below never sees a negative number; the ring radii come to about 0.29,
        // 0.48, 0.48 and 0.29.
        float y = -0.45f + 0.3f * ring;
        float r = 0.5f * std::sqrt(1 - (y / 0.55f) * (y / 0.55f));
        for (int i = 0; i < 6; ++i) {
            // Six steps of 60 degrees make a full turn, and each ring is shifted half a step from
            // the one below so that their points interleave.
            float a = (i + 0.5f * ring) * 1.0471976f;
            points.push_back({r * std::cos(a), y, r * std::sin(a) * 0.8f});
        }
    }
    return points;
}

// Even indices get a hull and odd ones a capsule, so tests that rely on a capsule's exact size
// pass 1 or 3.
eng::Rigidbody* AddToy(eng::Node* parent, int index, const Vector3& at = Vector3(0)) {
    eng::Node* n = eng::Node::Create("Toy" + std::to_string(index), parent);
    n->SetLocalPosition(at);
    if (index % 2 == 0) {
        n->AddComponent<eng::HullCollider>()->SetPoints(ToyHull());
    } else {
        auto* c = n->AddComponent<eng::CapsuleCollider>();
        c->radius = 0.3f;
        c->height = 1;
    }
    auto* b = n->AddComponent<eng::Rigidbody>();
    // Impulses and forces below are chosen against this mass: an impulse of 2000 changes the speed
    // by 2.
    b->mass = 1000;
    b->linearDamping = 0.6f;
    b->angularDamping = 0.8f;
    // In a step of 1/60 s this allows at most 0.2 units of travel, less than the capsule's radius
    // of 0.3.
    b->maxSpeed = 12;
    b->maxAngularSpeed = 12;
    return b;
}

eng::Node* MakeBall() {
    eng::Node* ball = eng::Node::Create("Ball");
    // With its own space, the ball carries its toys along when it turns, leaving their local
    // positions alone.
    ball->AddComponent<eng::PhysicsSpace>();
    ball->AddComponent<eng::HollowSphereCollider>()->radius = kBallRadius;
    return ball;
}

Vector3 RandomVector(float range) {
    // The three draws happen in a fixed order. As arguments of one function call their order would
    // be up to the compiler, and the same seed could give different vectors.
    float x = eng::Random::Range(-range, range), y = eng::Random::Range(-range, range);
    return {x, y, eng::Random::Range(-range, range)};
}

// Pushes every toy away from a point, as a blast does.
void Blast(const std::vector<eng::Rigidbody*>& toys, const Vector3& from, float strength) {
    for (auto* t : toys) {
        // Only the direction depends on where the toy is, not the strength. Against a mass of
        // 1000, 20000 asks for a speed of 20 and runs into the cap of 12, while 200 gives a nudge
        // of 0.2. The same vector serves as torque, so a toy spins about its line of flight.
        Vector3 v = eng::Normalized(t->GetNode().Position() - from) * strength;
        t->AddForce(v, eng::ForceMode::Impulse);
        t->AddTorque(v, eng::ForceMode::Impulse);
    }
}

class PhysicsTest : public test::EngineTest {
  protected:
    // The game's spawn: toys born at the ball's centre at a tenth of their size, two a frame, each pushed at
    // random, growing to full size in half a second.
    std::vector<eng::Rigidbody*> FillBall(eng::Node* ball, int count) {
        std::vector<eng::Rigidbody*> toys;
        while (static_cast<int>(toys.size()) < count) {
            // The count is tested here too, so an odd number such as 135 ends with a single toy in
            // the last frame.
            for (int k = 0; k < 2 && static_cast<int>(toys.size()) < count; ++k) {
                auto* t = AddToy(ball, static_cast<int>(toys.size()));
                t->GetNode().SetLocalScale(0.1f);
                eng::tween::Scale(&t->GetNode(), 1.0f, 0.5f);
                t->AddForce(RandomVector(200), eng::ForceMode::Impulse);
                t->AddTorque(RandomVector(200), eng::ForceMode::Impulse);
                toys.push_back(t);
            }
            Frames(1);
        }
        // The last toys still need their half second of growth; callers get them at full size.
        Run(0.5f);
        return toys;
    }
    // How far from the ball's centre the outermost point of any toy reaches.
    static float FarthestFromCentre(const std::vector<eng::Rigidbody*>& toys) {
        // Built once, since this is called after every frame of a long run.
        static const std::vector<Vector3> hull = ToyHull();
        float far = 0;
        for (auto* t : toys) {
            const eng::Node& n = t->GetNode();
            // Leaves out the node's scale and any parent between toy and ball, so the toys must be
            // fully grown direct children of the ball.
            auto reach = [&](const Vector3& p) { return eng::Magnitude(n.LocalPosition() + n.LocalRotation() * p); };
            if (auto* capsule = n.GetComponent<eng::CapsuleCollider>()) {
                // The capsule's height includes its caps, so the centres of its end spheres lie at
                // 1 / 2 - 0.3 = 0.2 either side of the middle. The radius is added after rotation,
                // as a sphere reaches equally far in every direction.
                Vector3 end{0, capsule->height / 2 - capsule->radius, 0};
                far = std::max(far, std::max(reach(end), reach(-end)) + capsule->radius);
            } else {
                for (const Vector3& p : hull) far = std::max(far, reach(p));
            }
        }
        return far;
    }
    static int Awake(const std::vector<eng::Rigidbody*>& toys) {
        int n = 0;
        for (auto* t : toys) n += !t->IsSleeping();
        return n;
    }
    struct Outcome {
        uint64_t hash = 0;
        float farthestWhileShaken = 0, farthestAtRest = 0;
        int awakeAtEnd = 0;
    };
    // Fills a ball, spins it hard with blasts for `seconds`, then lets it settle.
    Outcome Shake(float seconds) {
        eng::Node* ball = MakeBall();
        auto toys = FillBall(ball, 135);
        float far = 0;
        int frames = static_cast<int>(seconds * 60);
        for (int f = 0; f < frames; ++f) {
            // Degrees per frame, applied about the world's axes.
            ball->Rotate({7, 11, -5}, eng::Space::World);
            // Blasts come every two seconds from the centre. Midway between them each toy is
            // pushed towards the point at z = -10, which piles them up on one side at a speed
            // change of 8.
            if (f % 120 == 0) Blast(toys, ball->Position(), 20000);
            if (f % 120 == 60) {
                for (auto* t : toys)
                    t->AddForce(eng::Normalized(Vector3(0, 0, -10) - t->GetNode().Position()) * 8000.0f,
                                eng::ForceMode::Impulse);
            }
            Frames(1);
            // Measured after every frame, so a toy that leaves and comes back is still noticed.
            far = std::max(far, FarthestFromCentre(toys));
        }
        Run(3);
        // These checks sit in the helper, so every test that calls Shake also proves that toys
        // fall asleep and wake again.
        EXPECT_EQ(Awake(toys), 0) << "toys still moving 3 s after the ball stopped";
        // A gentle push of 0.2 units a second, far weaker than the blasts above.
        Blast(toys, ball->Position(), 200);
        Frames(1);
        EXPECT_EQ(Awake(toys), static_cast<int>(toys.size())) << "a push wakes sleeping toys";
        Run(4);
        return {eng::Physics::StateHash(), far, FarthestFromCentre(toys), Awake(toys)};
    }
};

TEST_F(PhysicsTest, AFullBallSpunAndBlastedKeepsEveryToyInsideAndComesToRest) {
    Outcome o = Shake(60);
    // The 135 toys and the wall.
    EXPECT_EQ(eng::Physics::ObjectCount(), 136);
    // Blasts press the whole ball against the glass, which gives a little; at rest it does not.
    EXPECT_LT(o.farthestWhileShaken, kBallRadius + 0.1f) << "a toy went through the glass";
    // Without this lower bound, toys that hardly moved would pass the check above.
    EXPECT_GT(o.farthestWhileShaken, kBallRadius - 0.1f) << "the toys were thrown against it";
    EXPECT_LT(o.farthestAtRest, kBallRadius + 0.02f);
    EXPECT_EQ(o.awakeAtEnd, 0) << "toys still moving 4 s after the last push";
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(PhysicsTest, ASeedReplaysToTheSameState) {
    uint64_t first = Shake(8).hash;
    // Restarting the fixture by hand gives the second run the same fresh engine as the first; a
    // leftover ball or advanced random state could change its hash.
    TearDown();
    SetUp();
    uint64_t second = Shake(8).hash;
    EXPECT_EQ(first, second);
    // A hash stuck at zero would satisfy the equality too.
    EXPECT_NE(first, 0u);
}

// A ball turned a quarter about y with toys along the world z axis, and a camera in front of it.
class PhysicsQueryTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        eng::layers::SetName(8, "Prop");
        ball = MakeBall();
        // Turns the ball's axes away from the world's, so a query that mixed up the two spaces
        // would miss the toys or report wrong points. The toys are placed with SetPosition, in
        // world coordinates.
        ball->SetEulerAngles({0, 90, 0});
        // Not in order of depth, so results sorted by distance differ from the order of creation.
        for (float z : {2.0f, -2.0f, 0.0f}) {
            eng::Node* toy = eng::Node::Create("Toy", ball);
            toy->SetPosition({0, 0, z});
            toy->AddComponent<eng::SphereCollider>()->radius = 0.5f;
            toy->AddComponent<eng::Rigidbody>();
            toy->SetLayer(8);
            toys.push_back(toy);
        }
        // On the right layer but two units off the axis, so a cast along z must not report it. It
        // has no body, only a collider.
        eng::Node* aside = eng::Node::Create("Aside", ball);
        aside->SetPosition({2, 0, 0});
        aside->AddComponent<eng::SphereCollider>();
        aside->SetLayer(8);
        backdrop = eng::Node::Create("Backdrop");  // in world space, behind the ball
        backdrop->SetPosition({0, 0, 6});
        backdrop->AddComponent<eng::BoxCollider>()->size = {10, 10, 1};
        eng::Node* cameraNode = eng::Node::Create("Camera");
        cameraNode->SetPosition({0, 0, -10});
        camera = cameraNode->AddComponent<eng::Camera>();
        Frames(1);
    }
    eng::Node* ball = nullptr;
    eng::Node* backdrop = nullptr;
    eng::Camera* camera = nullptr;
    std::vector<eng::Node*> toys;  // at world z = 2, -2, 0
};

TEST_F(PhysicsQueryTest, SphereCastReportsThePropsBetweenAPointAndTheCameraNearestFirst) {
    // The camera is at z = -10, so the ray runs straight down the z axis and meets the toys at 2,
    // 0 and -2 in that order.
    Vector3 origin{0, 0, 5};
    eng::Ray ray{origin, eng::Normalized(camera->GetNode().Position() - origin)};
    std::array<eng::RaycastHit, 5> hits;
    int n = eng::Physics::SphereCast(ray, 0.3f, hits, 100, eng::layers::Mask({"Prop"}));
    ASSERT_EQ(n, 3);
    EXPECT_EQ(hits[0].node.Get(), toys[0]);
    EXPECT_EQ(hits[1].node.Get(), toys[2]);
    EXPECT_EQ(hits[2].node.Get(), toys[1]);
    // The distance is how far the swept sphere's centre travels: 3 to the toy's centre, less both
    // radii, so 2.2. The point lies on the toy's surface, at z = 2 + 0.5.
    EXPECT_NEAR(hits[0].distance, 3 - 0.5f - 0.3f, 1e-3f);
    EXPECT_NEAR(hits[0].point.z, 2.5f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.z, 1, 1e-3f);
    EXPECT_EQ(hits[0].AttachedRigidbody(), toys[0]->GetComponent<eng::Rigidbody>());

    std::array<eng::RaycastHit, 2> two;
    EXPECT_EQ(eng::Physics::SphereCast(ray, 0.3f, two, 100, eng::layers::Mask({"Prop"})), 2);
    EXPECT_EQ(two[1].node.Get(), toys[2]) << "a short buffer keeps the nearest hits";
    EXPECT_EQ(eng::Physics::SphereCast(ray, 0.3f, hits, 100, 1u << 0), 0) << "other layers only";
    // The first toy is touched at 2.2, beyond a length of 2 but within 2.5; the next comes at 4.2.
    // The ball's wall would be touched at 5 - 3 - 0.3 = 1.7, yet a cast from outside does not
    // count it.
    EXPECT_EQ(eng::Physics::SphereCast(ray, 0.3f, hits, 2, eng::kAllLayers), 0) << "too short";
    EXPECT_EQ(eng::Physics::SphereCast(ray, 0.3f, hits, 2.5f, eng::kAllLayers), 1);
}

// A widget covering the whole screen, as an interface raycaster reports it.
struct Overlay : eng::Raycaster {
    eng::Handle<eng::Node> widget;
    void Raycast(const eng::Vector2& screen, std::vector<eng::RaycastResult>& results) override {
        eng::RaycastResult r;
        r.node = widget;
        r.module = this;
        // Farther than the toys, which are about 10 from the camera, so the widget must win by
        // something other than distance.
        r.distance = 100;
        r.screenPosition = screen;
        results.push_back(r);
    }
};

TEST_F(PhysicsQueryTest, PointerRaycastHitsTheFrontPropWhereTheCameraSeesIt) {
    camera->GetNode().AddComponent<eng::PhysicsRaycaster>();
    // Projects the front toy's centre to the screen, so the pointer ray goes back through the same
    // spot and along the z axis.
    Vector3 screen = camera->WorldToScreenPoint({0, 0, -2});
    {
        // The block ends the overlay's life before the casts below, which must no longer report
        // the button.
        Overlay overlay;
        overlay.widget = eng::Node::Create("Button");
        eng::EventSystem::AddRaycaster(&overlay);
        auto blocked = eng::EventSystem::RaycastAll({screen.x, screen.y});
        ASSERT_FALSE(blocked.empty());
        EXPECT_EQ(blocked.front().node, overlay.widget) << "a widget over the ball takes the tap";
    }
    auto results = eng::EventSystem::RaycastAll({screen.x, screen.y});
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.front().node.Get(), toys[1]);
    // The front of the sphere, half a unit nearer to the camera than its centre at z = -2.
    EXPECT_NEAR(results.front().worldPosition.z, -2.5f, 1e-2f);
    EXPECT_NEAR(results.front().worldPosition.x, 0, 1e-2f);

    // Switched off, a collider is out of the world: the ray goes on to the next toy.
    toys[1]->GetComponent<eng::SphereCollider>()->SetEnabled(false);
    results = eng::EventSystem::RaycastAll({screen.x, screen.y});
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.front().node.Get(), toys[2]);

    // Every hit along the ray, across the ball's space and world space, front first.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1].node.Get(), toys[0]);
    EXPECT_EQ(results[2].node.Get(), backdrop);
    // The box is one unit thick and centred at z = 6, so its near face is at 5.5.
    EXPECT_NEAR(results[2].worldPosition.z, 5.5f, 1e-2f);
}

TEST_F(PhysicsTest, TemplatesBuildOneBodyFromCollidersOnChildNodes) {
    // The body sits on the root and the colliders on its children, which makes one compound body
    // with a layer for each shape.
    WriteContent("toy.json", R"({"name": "Toy", "components": [{"type": "Rigidbody", "mass": 400, "maxSpeed": 12}],
        "children": [
            {"name": "Top", "position": [0, 0.3, 0], "layer": 8, "components": [{"type": "HullCollider",
                "points": [[-0.3, 0, -0.3], [0.3, 0, -0.3], [0.3, 0, 0.3], [-0.3, 0, 0.3], [0, 0.3, 0]]}]},
            {"name": "Bottom", "position": [0, -0.3, 0], "components": [{"type": "SphereCollider", "radius": 0.3}]}]})");
    eng::Node* ball = MakeBall();
    eng::Node* toy = eng::Instantiate("toy", ball);
    eng::Node* copy = eng::Instantiate(*toy);
    // False keeps the local transform instead of the world one.
    copy->SetParent(ball, false);
    copy->SetLocalPosition({0, 0, 2});
    Frames(1);
    EXPECT_EQ(eng::Physics::ObjectCount(), 3) << "the wall and two bodies";

    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast({{0, 2, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.node.Get(), toy->Find("Top"));
    EXPECT_EQ(hit.AttachedRigidbody(), toy->GetComponent<eng::Rigidbody>());
    // The hull's tip is 0.3 above its node, and the node is 0.3 above the body: 0.6.
    EXPECT_NEAR(hit.point.y, 0.6f, 0.03f);
    // Top is on layer 8, so a mask for layer 0 alone lets the ray pass through it to the sphere
    // underneath.
    ASSERT_TRUE(eng::Physics::Raycast({{0, 2, 0}, {0, -1, 0}}, hit, 10, 1u << 0)) << "the other collider's layer";
    EXPECT_EQ(hit.node.Get(), toy->Find("Bottom"));

    // The two shapes move as one body.
    toy->GetComponent<eng::Rigidbody>()->SetVelocity({1, 0, 0});
    Run(0.5f);
    ASSERT_TRUE(eng::Physics::Raycast({{0.5f, 2, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.node.Get(), toy->Find("Top"));
    EXPECT_NEAR(hit.point.y, 0.6f, 0.03f);
}

TEST_F(PhysicsTest, AHullColliderTakesItsPointsFromAModel) {
    WriteContent("models/ball.json", R"({"size": 2, "parts": [{"shape": "Ball", "radii": [1, 1, 1]}]})");
    WriteContent("toy.json", R"({"name": "Toy", "components": [{"type": "HullCollider", "model": "models/ball"}]})");
    eng::Node* toy = eng::Instantiate("toy");
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast({{0, 0, -5}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.node.Get(), toy);
    // From z = -5 to the surface at z = -1. The tolerance leaves room for a hull of flat faces,
    // which runs slightly inside the round shape.
    EXPECT_NEAR(hit.distance, 4, 0.15f) << "the model's surface, a unit from its centre";
}

TEST_F(PhysicsTest, PartsSwitchedOffLeaveTheWorldAndComeBackWhereTheirNodeIs) {
    eng::Node* ball = MakeBall();
    auto* toy = AddToy(ball, 1);
    eng::Node& node = toy->GetNode();
    auto* collider = node.GetComponent<eng::Collider>();
    // Casts straight down at the given x from inside the ball and returns the node it meets, or
    // null.
    auto hitAt = [](float x) {
        eng::RaycastHit h;
        return eng::Physics::Raycast({{x, 2, 0}, {0, -1, 0}}, h) ? h.node.Get() : nullptr;
    };
    EXPECT_EQ(hitAt(0), &node);

    collider->SetEnabled(false);
    EXPECT_EQ(hitAt(0), nullptr);
    // Just the wall is left.
    EXPECT_EQ(eng::Physics::ObjectCount(), 1);
    // Moved while out of the world, so on its return the collider must take its place from the
    // node, not from where it was last simulated.
    node.SetLocalPosition({1, 0, 0});
    Frames(1);
    collider->SetEnabled(true);
    EXPECT_EQ(hitAt(1), &node);

    node.SetActive(false);
    EXPECT_EQ(hitAt(1), nullptr);
    node.SetActive(true);
    EXPECT_EQ(hitAt(1), &node);

    // Without its body the collider stays, but nothing moves it any more.
    toy->SetVelocity({0, 1, 0});
    toy->SetEnabled(false);
    Frames(10);
    EXPECT_EQ(node.LocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(hitAt(1), &node);
    // A hit made by hand from the collider, to show that a disabled body no longer counts as
    // attached.
    EXPECT_EQ(eng::RaycastHit{collider}.AttachedRigidbody(), nullptr);

    eng::Node::Destroy(&node);
    Frames(1);
    EXPECT_EQ(hitAt(1), nullptr);
    EXPECT_EQ(eng::Physics::ObjectCount(), 1);
}

TEST_F(PhysicsTest, ABodyMovedIntoTheBallTurnsWithIt) {
    eng::Node* ball = MakeBall();
    eng::Node* tray = eng::Node::Create("Tray");
    // Outside the ball and without a space of its own, so the toy is first simulated in world
    // space and has to change spaces when it gets a new parent.
    tray->SetPosition({0, -6, 0});
    auto* toy = AddToy(tray, 1);
    Frames(2);
    toy->GetNode().SetParent(ball, true);
    toy->GetNode().SetLocalPosition({1, 0, 0});
    for (int f = 0; f < 15; ++f) {
        // Fifteen steps of 6 degrees make the quarter turn.
        ball->Rotate({0, 0, 6}, eng::Space::World);
        Frames(1);
    }
    EXPECT_LT(eng::Magnitude(toy->GetNode().LocalPosition() - Vector3(1, 0, 0)), 1e-4f);
    EXPECT_NEAR(toy->GetNode().Position().y, 1, 1e-3f) << "a quarter turn about z carried it from x = 1 to y = 1";
}

TEST_F(PhysicsTest, LayersToldToIgnoreEachOtherPassThrough) {
    eng::Node* ball = MakeBall();
    // Sends two upright capsules at each other from x = -1 and 1, each at speed 2. The gap of 2 -
    // 0.6 closes at 4 a second, so they meet after 0.35 s. Returns where the left one is after a
    // second: past the middle, near x = 1, if nothing stopped it.
    auto run = [&](bool ignore) {
        eng::Physics::IgnoreLayerCollision(3, 4, ignore);
        auto* a = AddToy(ball, 1, {-1, 0, 0});
        auto* b = AddToy(ball, 3, {1, 0, 0});
        a->GetNode().SetLayer(3);
        b->GetNode().SetLayer(4);
        // Without damping the speed holds, so only a collision can keep the left toy from reaching
        // x = 1.
        a->linearDamping = b->linearDamping = 0;
        a->SetVelocity({2, 0, 0});
        b->SetVelocity({-2, 0, 0});
        Run(1);
        float ax = a->GetNode().LocalPosition().x;
        // Both must be gone before the next run, or the second pair would start on top of the
        // first.
        eng::Node::Destroy(&a->GetNode());
        eng::Node::Destroy(&b->GetNode());
        Frames(1);
        return ax;
    };
    EXPECT_LT(run(false), 0) << "bodies that collide bounce back";
    EXPECT_GT(run(true), 0.5f) << "ignoring layers pass through";
}

TEST_F(PhysicsTest, AKinematicBodyStopsFollowsItsNodeAndPushesOthers) {
    eng::Node* ball = MakeBall();
    auto* mover = AddToy(ball, 1, {-2, 0, 0});
    auto* target = AddToy(ball, 3, {0.5f, 0, 0});
    mover->SetVelocity({0, 3, 0});
    Frames(10);
    EXPECT_GT(mover->GetNode().LocalPosition().y, 0.2f);

    mover->SetKinematic(true);
    EXPECT_EQ(mover->Velocity(), Vector3(0));
    Vector3 held = mover->GetNode().LocalPosition();
    Frames(10);
    EXPECT_EQ(mover->GetNode().LocalPosition(), held) << "physics no longer moves it";

    // A tween moves the node through the other body, which is pushed out of the way.
    eng::tween::LocalMove(&mover->GetNode(), {1, 0, 0}, 0.5f);
    // Slightly longer than the tween, so the node has arrived and can be compared exactly.
    Run(0.6f);
    EXPECT_EQ(mover->GetNode().LocalPosition(), Vector3(1, 0, 0));
    Vector3 pushed = target->GetNode().LocalPosition();
    EXPECT_GT(eng::Magnitude(pushed - Vector3(0.5f, 0, 0)), 0.3f) << "the other body was pushed";
    // Upright capsules of radius 0.3 touch at 0.6 apart; the limit allows a little overlap.
    EXPECT_GT(eng::Magnitude(pushed - Vector3(1, 0, 0)), 0.55f) << "and not left inside the kinematic one";

    mover->SetKinematic(false);
    Frames(5);
    EXPECT_LT(eng::Magnitude(mover->GetNode().LocalPosition() - Vector3(1, 0, 0)), 0.2f)
        << "it starts again from where the tween left it";
}

TEST_F(PhysicsTest, MovingADynamicBodysNodeTeleportsItAndKeepsItsVelocity) {
    eng::Node* ball = MakeBall();
    auto* toy = AddToy(ball, 1);
    toy->linearDamping = 0;
    toy->SetVelocity({0, 1, 0});
    Frames(30);
    // Thirty frames have lifted the toy by 0.5. The jump replaces that position but is not turned
    // into speed, so another half second at 1 takes it from y = -1 to -0.5.
    toy->GetNode().SetLocalPosition({1, -1, 0});
    Frames(30);
    Vector3 p = toy->GetNode().LocalPosition();
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, -0.5f, 0.02f);
    EXPECT_NEAR(toy->Velocity().y, 1, 1e-3f);
}

TEST_F(PhysicsTest, ForcesAndImpulsesScaleWithMassAndSpeedsAreCapped) {
    eng::Node* ball = MakeBall();
    auto* toy = AddToy(ball, 1);
    toy->linearDamping = 0;
    toy->AddForce({2000, 0, 0}, eng::ForceMode::Impulse);  // mass 1000
    Frames(1);
    EXPECT_NEAR(toy->Velocity().x, 2, 1e-3f);
    // 60000 / 1000 is an acceleration of 60, which over one step of 1/60 s adds a speed of 1.
    toy->AddForce({0, 1000 * 60.0f, 0}, eng::ForceMode::Force);  // one step of 1/60 s
    Frames(1);
    EXPECT_NEAR(toy->Velocity().y, 1, 1e-3f);
    // This mode leaves mass out: 1 means a speed of 1 even for a body of 1000.
    toy->AddForce({0, 0, 1}, eng::ForceMode::VelocityChange);
    Frames(1);
    EXPECT_NEAR(toy->Velocity().z, 1, 1e-3f);
    // Would add 20 to the speed, so the cap of 12 has to cut it.
    toy->AddForce({20000, 0, 0}, eng::ForceMode::Impulse);
    toy->AddTorque({20000, 0, 0}, eng::ForceMode::Impulse);
    Frames(1);
    EXPECT_LE(eng::Magnitude(toy->Velocity()), 12 + 1e-3f);
    EXPECT_LE(eng::Magnitude(toy->AngularVelocity()), 12 + 1e-3f);

    toy->SetKinematic(true);
    toy->AddForce({20000, 0, 0}, eng::ForceMode::Impulse);
    Frames(1);
    EXPECT_EQ(toy->Velocity(), Vector3(0)) << "kinematic bodies ignore forces";
}

}  // namespace
