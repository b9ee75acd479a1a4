/*
 * Flies a cell from a given world point to its own layout place, where its plate fades in. The
 * resting values are captured once and serve as the targets of every later flight.
 */
#include "kit/ui/fly_in_cell.h"

#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"

namespace PellunKit::UIView {

void FlyInCell::Awake() { Remember(); }

void FlyInCell::Remember() {
    // A second capture could read a cell in mid-flight, with zero scale and a clear plate, as its
    // resting state.
    if (_remembered) return;
    _remembered = true;
    _position = GetNode().Rect().anchoredPosition;
    _scale = GetNode().LocalScale();
    if (Bg) _bgAlpha = Bg->GetColor().a;
}

void FlyInCell::FlyToPlace(eng::Vector3 start, float delay, std::function<void()> landed) {
    eng::Node& node = GetNode();
    Remember();
    eng::tween::Kill(&node);
    node.SetActive(true);
    // The start point in the cell's own frame, as an anchored place.
    const eng::Vector3 from = node.Parent() ? node.Parent()->InverseTransformPoint(start) : start;
    node.Rect().anchoredPosition = {from.x, from.y};
    node.SetLocalScale(0);
    // The plate's fade targets the image, so killing the node's tweens does not cover it.
    if (eng::Image* bg = Bg.Get()) {
        eng::tween::Kill(bg);
        bg->SetColor(bg->GetColor().WithAlpha(0));
    }
    eng::tween::Scale(&node, _scale, 0.25f).Ease(eng::Ease::OutBack).Delay(delay);
    eng::tween::AnchorPos(&node, _position, 0.25f)
        .Ease(eng::Ease::OutBack)
        .Delay(delay)
        .OnComplete([bg = Bg, alpha = _bgAlpha, landed = std::move(landed)] {
            if (bg) eng::tween::Fade(bg.Get(), alpha, 0.25f);
            if (landed) landed();
        });
}

}  // namespace PellunKit::UIView
