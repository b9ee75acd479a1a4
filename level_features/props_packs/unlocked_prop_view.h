#pragma once
// One cell of the pack-unlock screen: a turning 3-D model of a new prop on a round plate. It flies in from a
// start point to its own place.
#include <memory>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace Pellun::Casual::Quorrel {

class UnlockedPropView : public eng::Component {
  public:
    // Degrees per second that the model turns about its up axis.
    static constexpr float kTurnSpeed = 30;

    eng::Handle<eng::Image> Bg;
    eng::Handle<eng::Node> TargetTransform;  // the turning model
    eng::Handle<eng::MeshRenderer> Renderer;
    ENG_FIELDS(Bg, TargetTransform, Renderer)

    void Awake() override;
    void Update() override;

    // Gives the cell a prop's model and material.
    void SetProp(std::shared_ptr<eng::Model> model, std::shared_ptr<eng::Material> material);
    // Back to the start of the fly-in: inactive, the model unturned.
    void ResetCell();
    // Appears at `start` (world position) with no size and a clear plate, and after `delay` seconds flies to its
    // own place.
    void FlyIn(eng::Vector3 start, float delay);

  private:
    void Remember();

    eng::Vector2 _position{0, 0};  // its own anchored place
    eng::Vector3 _scale{1};
    float _bgAlpha = 1;
    bool _placed = false;
};

}  // namespace Pellun::Casual::Quorrel
