#pragma once
// One cell of the daily reward popup: a round plate with a coin amount or a turning gift prop and its count. It
// flies out of the gift box to its own place, then its plate and text show.
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Pellun::Casual::Quorrel {

class DailChallengeRewardPropView : public eng::Component {
  public:
    eng::Handle<eng::Image> Bg;
    eng::Handle<eng::Node> TargetTransform;   // holds the model
    eng::Handle<eng::MeshRenderer> Filter;    // takes the prop's model
    eng::Handle<eng::MeshRenderer> Renderer;  // takes the prop's materials
    eng::Handle<eng::Node> TextContainer;
    eng::Handle<eng::Text> CoinText;
    ENG_FIELDS(Bg, TargetTransform, Filter, Renderer, TextContainer, CoinText)

    void Awake() override;
    // Appears at `start` (world position) with no size and a clear plate, and after `delay` seconds flies to its
    // own place; its plate and text show when it lands.
    void DoMoveAndScale(eng::Vector3 start, float delay);
    void Hide();
    void UpdateText(const std::string& text);

  private:
    void Remember();

    eng::Vector2 _position{0, 0};  // its own anchored place
    eng::Vector3 _scale{1};
    float _bgAlpha = 1;
    bool _remembered = false;
};

}  // namespace Pellun::Casual::Quorrel
