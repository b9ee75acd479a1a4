/*
 * Adds random impulses to the prop's normal entry into the ball, both at creation and on a return
 * from elsewhere.
 */
#include "match/props/premium_prop.h"

#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"

namespace Pellun::Casual::Quorrel {

namespace {
constexpr float kRandomImpulse = 200;
}  // namespace

void PremiumProp::Initialize(eng::Node* parent, IPropHandler* propHandler, float normalizationFactor,
                             float scaleDuration, eng::Camera* camera, bool pushTowardsCamera) {
    // The base calls the virtual PropMovedToOrb, so one impulse is already given in there and the
    // one below adds to it.
    Prop::Initialize(parent, propHandler, normalizationFactor, scaleDuration, camera, pushTowardsCamera);
    _mainCamera = eng::Handle<eng::Camera>(camera);
    AddRandomImpulse();
}

void PremiumProp::PropMovedToOrb() {
    // The base goes first because it makes the body non-kinematic; a kinematic body would ignore
    // the impulse.
    Prop::PropMovedToOrb();
    AddRandomImpulse();
}

void PremiumProp::AddRandomImpulse() {
    if (!_Rigidbody) return;
    eng::Vector3 force;
    for (int i = 0; i < 3; ++i) force[i] = eng::Random::Range(-kRandomImpulse, kRandomImpulse);
    eng::Vector3 torque;
    for (int i = 0; i < 3; ++i) torque[i] = eng::Random::Range(-kRandomImpulse, kRandomImpulse);
    _Rigidbody->AddForce(force, eng::ForceMode::Impulse);
    _Rigidbody->AddTorque(torque, eng::ForceMode::Impulse);
}

}  // namespace Pellun::Casual::Quorrel
