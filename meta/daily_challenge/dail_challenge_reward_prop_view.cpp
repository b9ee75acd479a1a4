#include "meta/daily_challenge/dail_challenge_reward_prop_view.h"

#include "engine/tweens/tweens.h"

namespace Pellun::Casual::Quorrel {

void DailChallengeRewardPropView::Awake() { Remember(); }

void DailChallengeRewardPropView::Remember() {
    if (_remembered) return;
    _remembered = true;
    _position = GetNode().Rect().anchoredPosition;
    _scale = GetNode().LocalScale();
    if (Bg) _bgAlpha = Bg->GetColor().a;
}

void DailChallengeRewardPropView::DoMoveAndScale(eng::Vector3 start, float delay) {
    eng::Node& node = GetNode();
    Remember();
    eng::tween::Kill(&node);
    if (TextContainer) TextContainer->SetActive(false);
    node.SetActive(true);
    // The start point in the cell's own frame, as an anchored place.
    const eng::Vector3 from = node.Parent() ? node.Parent()->InverseTransformPoint(start) : start;
    node.Rect().anchoredPosition = {from.x, from.y};
    node.SetLocalScale(0);
    if (eng::Image* bg = Bg.Get()) {
        eng::tween::Kill(bg);
        bg->SetColor(bg->GetColor().WithAlpha(0));
    }
    auto self = eng::Handle<DailChallengeRewardPropView>(this);
    eng::tween::Scale(&node, _scale, 0.25f).Ease(eng::Ease::OutBack).Delay(delay);
    eng::tween::AnchorPos(&node, _position, 0.25f).Ease(eng::Ease::OutBack).Delay(delay).OnComplete([self] {
        if (!self) return;
        if (self->Bg) eng::tween::Fade(self->Bg.Get(), self->_bgAlpha, 0.25f);
        if (self->TextContainer) self->TextContainer->SetActive(true);
    });
}

void DailChallengeRewardPropView::Hide() {
    Remember();
    eng::tween::Kill(&GetNode());
    GetNode().SetActive(false);
}

void DailChallengeRewardPropView::UpdateText(const std::string& text) {
    if (CoinText) CoinText->SetText(text);
}

}  // namespace Pellun::Casual::Quorrel
