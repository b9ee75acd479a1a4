/*
 * Turns a BoosterAnimationModel into a fly and passes each landing on to the model's callback and
 * the splash. `Initialize` has to find the refs and the template icon first; without them no
 * animation controller exists and `Show` flies nothing. The model is stored because the landings
 * read it later.
 */
#include "level_features/boosters/boosters_reward_view.h"

void BoostersRewardView::Initialize() {
    BaseUISubViewController::Initialize();
    // A repeated call keeps the existing controller and its pool.
    if (!_viewRefs || _animationController) return;
    eng::Image* image = _viewRefs->BoostersImage.Get();
    if (!image) return;
    image->GetNode().SetActive(false);
    _animationController =
        std::make_unique<Pellun::Casual::Quorrel::BoostersAnimationController>(_viewRefs->PoolContainer.Get(), image);
}

void BoostersRewardView::Show(std::any model) {
    BaseUISubViewController::Show(model);
    const auto* data = std::any_cast<BoosterAnimationModel>(&model);
    if (!data || !_animationController || !_viewRefs) return;
    _boosterAnimationModel = *data;
    _arrivals = 0;
    if (_boosterAnimationModel.Count <= 0) return;
    // Landings come later, when the view may be gone, so the callback holds a handle instead of
    // `this`.
    eng::Handle<BoostersRewardView> self(this);
    _animationController->AnimateBooster(_boosterAnimationModel.Count, _boosterAnimationModel.StartPosition,
                                         _boosterAnimationModel.EndPosition, _viewRefs->TrailParticle.Get(), [self] {
                                             if (self) self->IconArrived();
                                         });
}

void BoostersRewardView::IconArrived() {
    ++_arrivals;
    if (_boosterAnimationModel.CallBack) _boosterAnimationModel.CallBack();
    if (!_viewRefs) return;
    if (eng::ParticleSystem* splash = _viewRefs->SplashParticleSystem.Get()) {
        splash->GetNode().SetPosition(_boosterAnimationModel.EndPosition);
        splash->Play();
    }
}
