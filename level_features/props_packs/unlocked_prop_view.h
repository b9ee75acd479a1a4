#pragma once
// One cell of the pack-unlock screen: a turning 3-D model of a new prop on a round plate. It flies in from a
// start point to its own place.
#include <memory>

#include "engine/render/mesh_renderer.h"
#include "kit/ui/fly_in_cell.h"

namespace Pellun::Casual::Quorrel {

class UnlockedPropView : public PellunKit::UIView::FlyInCell {
  public:
    // Degrees per second that the model turns about its up axis.
    static constexpr float kTurnSpeed = 30;

    eng::Handle<eng::Node> TargetTransform;  // the turning model
    eng::Handle<eng::MeshRenderer> Renderer;
    ENG_FIELDS_BASE(PellunKit::UIView::FlyInCell, TargetTransform, Renderer)

    void Update() override;

    // Gives the cell a prop's model and material.
    void SetProp(std::shared_ptr<eng::Model> model, std::shared_ptr<eng::Material> material);
    // Back to the start of the fly-in: inactive, the model unturned.
    void ResetCell();
    // Appears at `start` (world position) with no size and a clear plate, and after `delay` seconds flies to its
    // own place.
    void FlyIn(eng::Vector3 start, float delay);
};

}  // namespace Pellun::Casual::Quorrel
