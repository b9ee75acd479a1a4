#pragma once
// The display model of a premium prop, as screens show it: placed under a parent at its own position and
// scale, then animated until the screen destroys it. The rotation variant turns slowly while it is offered and
// settles into its final pose once the prop is won.
#include "engine/core/reflect.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class PremiumPropMenuObject : public eng::Component {
  public:
    eng::Vector3 _InitialPosition{0, 0, 0};
    eng::Vector3 _InitialRotation{0, 0, 0};
    eng::Vector3 _InitialScale{1, 1, 1};
    eng::Vector3 _FinalRotation{0, 0, 0};
    ENG_FIELDS(_InitialPosition, _InitialRotation, _InitialScale, _FinalRotation)

    // Moves the model under `parent` at its initial place and scale and starts its animation.
    virtual void Initialize(eng::Node* parent);
    // The prop was won.
    virtual void Purchased() = 0;
    // Starts the model's own animation.
    virtual void Animate() = 0;
    // Removes the model.
    virtual void DestroyProp() = 0;
};

// A model whose movement is its own (or none): it only takes its initial pose.
class PremiumPropMenuAnimationObject : public PremiumPropMenuObject {
  public:
    void Purchased() override {}
    void Animate() override;
    void DestroyProp() override;
};

// A model that turns about its vertical axis, once every four seconds, until it is won.
class PremiumPropMenuRotationObject : public PremiumPropMenuObject {
  public:
    void Purchased() override;
    void Animate() override;
    void DestroyProp() override;
};
