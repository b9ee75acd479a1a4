#include "level_features/props_packs/unlocked_prop_view.h"

#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "kit/feedback/haptic_impact.h"

namespace Pellun::Casual::Quorrel {

void UnlockedPropView::Awake() { Remember(); }

void UnlockedPropView::Remember() {
    if (_placed) return;
    _placed = true;
    _position = GetNode().Rect().anchoredPosition;
    _scale = GetNode().LocalScale();
    if (Bg) _bgAlpha = Bg->GetColor().a;
}

void UnlockedPropView::Update() {
    if (eng::Node* model = TargetTransform.Get()) model->Rotate({0, kTurnSpeed * eng::Time::DeltaTime(), 0});
}

void UnlockedPropView::SetProp(std::shared_ptr<eng::Model> model, std::shared_ptr<eng::Material> material) {
    if (eng::MeshRenderer* r = Renderer.Get()) {
        r->model = std::move(model);
        r->material = std::move(material);
    }
}

void UnlockedPropView::ResetCell() {
    if (eng::Node* model = TargetTransform.Get()) model->SetLocalEulerAngles({0, 0, 0});
    GetNode().SetActive(false);
}

void UnlockedPropView::FlyIn(eng::Vector3 start, float delay) {
    eng::Node& node = GetNode();
    Remember();
    eng::tween::Kill(&node);
    node.SetActive(true);
    // The start point in the cell's own frame, as an anchored place (the cells sit centred in their row).
    const eng::Vector3 from = node.Parent() ? node.Parent()->InverseTransformPoint(start) : start;
    node.Rect().anchoredPosition = {from.x, from.y};
    node.SetLocalScale(0);
    if (eng::Image* bg = Bg.Get()) {
        eng::tween::Kill(bg);
        bg->SetColor(bg->GetColor().WithAlpha(0));
    }
    auto self = eng::Handle<UnlockedPropView>(this);
    eng::tween::AnchorPos(&node, _position, 0.25f).Ease(eng::Ease::OutBack).Delay(delay).OnComplete([self] {
        if (self && self->Bg) eng::tween::Fade(self->Bg.Get(), self->_bgAlpha, 0.25f);
    });
    eng::tween::Scale(&node, _scale, 0.25f).Ease(eng::Ease::OutBack).Delay(delay);
    eng::tween::DelayedCall(delay + 0.15f, [] { HapticImpact::SoftImpact(); }).SetTarget(&node);
}

}  // namespace Pellun::Casual::Quorrel
