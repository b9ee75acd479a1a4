#pragma once
// The sparkle trails that follow toys sent to the tray by a booster or a power-up. Each kind of move has a small
// pool of particle systems that is used round and round: a system still following an earlier toy is taken over.
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "match/props/prop.h"

namespace Pellun::Casual::Quorrel {

// One pool of trails and the node it lives under between uses.
class PropTrailEffect : public eng::Component {
  public:
    std::vector<eng::Handle<eng::ParticleSystem>> TrailEffect;
    eng::Handle<eng::Node> ParentObj;
    ENG_FIELDS(TrailEffect, ParentObj)

    // The next system of the pool; null for an empty pool.
    eng::ParticleSystem* GetTrailParticles();
    // Every system back under ParentObj, and the pool starts over.
    void Reset();

  private:
    size_t _currentTrailIndex = 0;
};

// The three pools, one per kind of move.
class PropTrailEffectModel : public eng::Component {
  public:
    eng::Handle<PropTrailEffect> HintPropsTrails;
    eng::Handle<PropTrailEffect> MagnetPropsTrails;
    eng::Handle<PropTrailEffect> TrayClearTrails;
    ENG_FIELDS(HintPropsTrails, MagnetPropsTrails, TrayClearTrails)

    // The disco ball shares the tray-clear pool.
    eng::ParticleSystem* GetTrailParticles(PropTrailType type);
    void Reset();
};

// Attaches trails to toys.
class PropTrail {
  public:
    explicit PropTrail(PropTrailEffectModel* model = nullptr) : _propTrailEffectModel(model) {}

    // The next trail of `type` follows `parent`.
    void AssignTrail(eng::Node* parent, PropTrailType type);
    // `trail` follows `parent` and plays for a moment; the sparks it has left fade where they are.
    static void MoveTrail(eng::ParticleSystem* trail, eng::Node* parent);
    void ResetTrails();

  private:
    eng::Handle<PropTrailEffectModel> _propTrailEffectModel;
};

}  // namespace Pellun::Casual::Quorrel
