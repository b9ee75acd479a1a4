#pragma once
// The lives-added animation shown by the home and pause screens after lives were bought: hearts fly from the
// popup's place to the lives widget, with a trail, and splash as each one lands. Shown with the count as model.
#include <memory>

#include "engine/fx/particle_system.h"
#include "engine/ui/image.h"
#include "kit/ui/base_ui_view_controller.h"
#include "meta/lives/lives_animation_controller.h"

namespace Pellun::Casual::GameLives {

class LivesRewardViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Image> LivesImage;
    eng::Handle<eng::Node> StartPoint;
    eng::Handle<eng::Node> EndPoint;
    eng::Handle<eng::Node> PoolContainer;
    eng::Handle<eng::ParticleSystem> TrailParticle;
    eng::Handle<eng::ParticleSystem> SplashParticleSystem;
    ENG_FIELDS(LivesImage, StartPoint, EndPoint, PoolContainer, TrailParticle, SplashParticleSystem)
};

class LivesRewardView : public PellunKit::UIView::BaseUISubViewController<LivesRewardViewRefs> {
  public:
    // The model is the number of hearts to fly (an int).
    void Show(std::any model) override;
    void Initialize() override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}

  private:
    void Splash();
    std::unique_ptr<LivesAnimationController> _livesAnimationController;
};

}  // namespace Pellun::Casual::GameLives
