#pragma once
// One cell of the daily reward popup: a round plate with a coin amount or a turning gift prop and its count. It
// flies out of the gift box to its own place, then its plate and text show.
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "kit/ui/fly_in_cell.h"

namespace Pellun::Casual::Quorrel {

class DailChallengeRewardPropView : public PellunKit::UIView::FlyInCell {
  public:
    eng::Handle<eng::Node> TargetTransform;   // holds the model
    eng::Handle<eng::MeshRenderer> Filter;    // takes the prop's model
    eng::Handle<eng::MeshRenderer> Renderer;  // takes the prop's materials
    eng::Handle<eng::Node> TextContainer;
    eng::Handle<eng::Text> CoinText;
    ENG_FIELDS_BASE(PellunKit::UIView::FlyInCell, TargetTransform, Filter, Renderer, TextContainer, CoinText)

    // Appears at `start` (world position) with no size and a clear plate, and after `delay` seconds flies to its
    // own place; its plate and text show when it lands.
    void DoMoveAndScale(eng::Vector3 start, float delay);
    void Hide();
    void UpdateText(const std::string& text);
};

}  // namespace Pellun::Casual::Quorrel
