/*
 * Lends trail particle systems to moving props, taking them in turn from the pool that fits the
 * kind of move. MoveTrail hangs the system under the prop's node and plans its stop. Reset has to
 * bring the systems home before the props are destroyed, because a trail is a child of the prop it
 * follows.
 */
#include "match/props/prop_trail.h"

#include "engine/tweens/tweens.h"

namespace Pellun::Casual::Quorrel {

namespace {
// Long enough to follow a toy from the ball into its slot.
constexpr float kTrailSeconds = 1.2f;
}  // namespace

eng::ParticleSystem* PropTrailEffect::GetTrailParticles() {
    if (TrailEffect.empty()) return nullptr;
    // Guards against a pool that has become shorter since the last call.
    if (_currentTrailIndex >= TrailEffect.size()) _currentTrailIndex = 0;
    eng::ParticleSystem* trail = TrailEffect[_currentTrailIndex].Get();
    _currentTrailIndex = (_currentTrailIndex + 1) % TrailEffect.size();
    return trail;
}

void PropTrailEffect::Reset() {
    _currentTrailIndex = 0;
    for (auto& trail : TrailEffect) {
        // Empty entries are skipped here, while GetTrailParticles may return one as null;
        // MoveTrail then does nothing.
        if (!trail) continue;
        trail->Stop(eng::StopAction::ClearParticles);
        trail->GetNode().SetParent(ParentObj ? ParentObj.Get() : &GetNode(), true);
    }
}

eng::ParticleSystem* PropTrailEffectModel::GetTrailParticles(PropTrailType type) {
    PropTrailEffect* pool = nullptr;
    switch (type) {
        case PropTrailType::Magnet:
            pool = MagnetPropsTrails.Get();
            break;
        case PropTrailType::Hint:
            pool = HintPropsTrails.Get();
            break;
        case PropTrailType::TrayClear:
        case PropTrailType::DiscoBall:
            pool = TrayClearTrails.Get();
            break;
    }
    return pool ? pool->GetTrailParticles() : nullptr;
}

void PropTrailEffectModel::Reset() {
    for (PropTrailEffect* pool : {HintPropsTrails.Get(), MagnetPropsTrails.Get(), TrayClearTrails.Get()})
        if (pool) pool->Reset();
}

void PropTrail::AssignTrail(eng::Node* parent, PropTrailType type) {
    if (_propTrailEffectModel) MoveTrail(_propTrailEffectModel->GetTrailParticles(type), parent);
}

void PropTrail::MoveTrail(eng::ParticleSystem* trail, eng::Node* parent) {
    if (!trail || !parent) return;
    eng::Node& node = trail->GetNode();
    // Drops the stop planned for this system's earlier ride. Without this, a trail reused after
    // 1.0 s would be stopped 0.2 s into its new ride.
    eng::tween::Kill(&node);
    node.SetParent(parent, false);
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalScale(1.0f);
    trail->Play();
    // The handle is checked because the system may have been destroyed, along with the prop it
    // hangs under, before the delay ends.
    eng::tween::DelayedCall(kTrailSeconds, [t = eng::Handle<eng::ParticleSystem>(trail)] {
        if (t) t->Stop(eng::StopAction::KeepParticles);
    }).SetTarget(&node);
}

void PropTrail::ResetTrails() {
    if (_propTrailEffectModel) _propTrailEffectModel->Reset();
}

}  // namespace Pellun::Casual::Quorrel
