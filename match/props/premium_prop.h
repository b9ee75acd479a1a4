#pragma once
// A premium toy in the ball: a prop like any other that is thrown about at random whenever it enters the ball,
// so that the special one is easy to spot.
#include "match/props/prop.h"

namespace Pellun::Casual::Quorrel {

class PremiumProp : public Prop {
  public:
    void Initialize(eng::Node* parent, IPropHandler* propHandler, float normalizationFactor, float scaleDuration,
                    eng::Camera* camera, bool pushTowardsCamera) override;
    void PropMovedToOrb() override;

  private:
    void AddRandomImpulse();

    eng::Handle<eng::Camera> _mainCamera;
};

}  // namespace Pellun::Casual::Quorrel
