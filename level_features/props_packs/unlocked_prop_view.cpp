/*
 * Turns a prop's model a little each frame and handles its cell's reset and delayed fly-in.
 * ResetCell leaves the cell inactive, so it comes before FlyIn.
 */
#include "level_features/props_packs/unlocked_prop_view.h"

#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "kit/feedback/haptic_impact.h"

namespace Pellun::Casual::Quorrel {

void UnlockedPropView::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate; a full turn takes
    // 12 seconds.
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
    FlyToPlace(start, delay);
    // The haptic tap trails the start of the flight by 0.15 seconds, so a delay of 0.2 puts it at
    // 0.35.
    eng::tween::DelayedCall(delay + 0.15f, [] { HapticImpact::SoftImpact(); }).SetTarget(&GetNode());
}

}  // namespace Pellun::Casual::Quorrel
