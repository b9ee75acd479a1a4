/*
 * Feeds the heart animation from the view's references. Initialize has to build the animation
 * controller before Show can fly anything; Splash is the step run per landed heart, and moves the
 * one splash effect to the end point before playing it.
 */
#include "meta/lives/lives_reward_view.h"

namespace Pellun::Casual::GameLives {

void LivesRewardView::Initialize() {
    BaseUISubViewController::Initialize();
    if (!_viewRefs) return;
    eng::Image* image = _viewRefs->LivesImage.Get();
    // The image serves as the template for the pooled copies, so it is hidden itself.
    if (image) image->GetNode().SetActive(false);
    _livesAnimationController =
        std::make_unique<LivesAnimationController>(_viewRefs->PoolContainer.Get(), image, [this] { Splash(); });
}

void LivesRewardView::Show(std::any model) {
    BaseUISubViewController::Show(model);
    if (!_viewRefs || !_livesAnimationController) return;
    // The pointer form of any_cast gives null for a model that is not an int, and then nothing
    // flies.
    const int* count = std::any_cast<int>(&model);
    eng::Node* start = _viewRefs->StartPoint.Get();
    eng::Node* end = _viewRefs->EndPoint.Get();
    if (!count || !start || !end) return;
    _livesAnimationController->Animate(*count, start->Position(), end->Position());
    if (eng::ParticleSystem* trail = _viewRefs->TrailParticle.Get()) trail->Play();
}

void LivesRewardView::Splash() {
    if (!_viewRefs) return;
    eng::ParticleSystem* splash = _viewRefs->SplashParticleSystem.Get();
    eng::Node* end = _viewRefs->EndPoint.Get();
    if (!splash || !end) return;
    splash->GetNode().SetPosition(end->Position());
    splash->Play();
}

}  // namespace Pellun::Casual::GameLives
