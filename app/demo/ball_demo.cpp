#include "app/demo/ball_demo.h"

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/time/time.h"

namespace quorrel {

namespace {
// Toys of about one unit in a ball of radius three: heavy enough that a tap's nudge, a shuffle's push and a
// blast feel different, and capped so that nothing outruns the wall.
constexpr float kMass = 1000, kLinearDamping = 0.6f, kAngularDamping = 0.8f, kMaxSpeed = 12;
}  // namespace

void BallDemo::Start() {
    if (!props || models.empty()) return;
    auto material = eng::Assets::Require<eng::Material>("materials/toy");
    for (int i = 0; i < count; ++i) {
        auto model = eng::Assets::Require<eng::Model>(models[i % models.size()]);
        eng::Node* toy = eng::Node::Create(model->Path(), props.Get());
        // Born overlapping at the centre, they tumble out as the solver pushes them apart.
        toy->SetLocalPosition(eng::Random::InsideUnitSphere() * 0.5f);
        toy->SetLocalEulerAngles({eng::Random::Range(0.0f, 360.0f), eng::Random::Range(0.0f, 360.0f), 0});
        toy->SetLocalScale(toyScale);
        auto* renderer = toy->AddComponent<eng::MeshRenderer>();
        renderer->model = model;
        renderer->material = material;
        toy->AddComponent<eng::HullCollider>()->model = model;
        auto* body = toy->AddComponent<eng::Rigidbody>();
        body->mass = kMass;
        body->linearDamping = kLinearDamping;
        body->angularDamping = kAngularDamping;
        body->maxSpeed = kMaxSpeed;
        body->maxAngularSpeed = kMaxSpeed;
        eng::Vector3 push(eng::Random::Range(-200.0f, 200.0f), eng::Random::Range(-200.0f, 200.0f),
                          eng::Random::Range(-200.0f, 200.0f));
        body->AddForce(push * 20.0f, eng::ForceMode::Impulse);
    }
}

void BallDemo::Update() {
    float dt = eng::Time::DeltaTime();
    eng::Vector2 mouse = eng::Input::MousePosition();
    if (eng::Input::GetMouseButtonDown(0)) {
        _dragging = true;
        _last = mouse;
        _velocity = {0, 0};
    }
    if (_dragging && eng::Input::GetMouseButton(0)) {
        eng::Vector2 delta = mouse - _last;
        _last = mouse;
        Turn(delta);
        if (dt > 0) _velocity += (delta / dt - _velocity) * 0.5f;  // smoothed, so one jittery step does not fling it
        return;
    }
    _dragging = false;
    // Let go, the ball coasts and slows down.
    _velocity *= std::max(0.0f, 1 - coastDecay * dt);
    Turn(_velocity * dt);
}

void BallDemo::Turn(eng::Vector2 pixels) {
    if (!spin || (pixels.x == 0 && pixels.y == 0)) return;
    float k = degreesPerPixel;
    // A sideways drag also rolls the ball a little, which reads as the ball following the finger.
    spin->Rotate({-pixels.y * k, -pixels.x * k, 0.5f * pixels.x * k}, eng::Space::World);
}

}  // namespace quorrel
