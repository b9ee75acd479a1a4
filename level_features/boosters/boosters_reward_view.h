#pragma once
// The fly-in of one in-level booster button: a number of the kind's icons fly from a start point into the
// button with a trail, and a splash plays where each one lands. It shows boosters arriving; the givers have
// already saved the counts.
#include <memory>

#include "engine/fx/particle_system.h"
#include "engine/ui/image.h"
#include "kit/game/level_records.h"
#include "kit/ui/base_ui_view_controller.h"
#include "level_features/boosters/boosters_animation_controller.h"

class BoostersRewardViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    // The icon that is copied for each flight, kept hidden.
    eng::Handle<eng::Image> BoostersImage;
    eng::Handle<eng::Node> StartPoint;
    eng::Handle<eng::Node> EndPoint;
    eng::Handle<eng::Node> PoolContainer;
    eng::Handle<eng::ParticleSystem> TrailParticle;
    eng::Handle<eng::ParticleSystem> SplashParticleSystem;
    ENG_FIELDS(BoostersImage, StartPoint, EndPoint, PoolContainer, TrailParticle, SplashParticleSystem)
};

class BoostersRewardView : public PellunKit::UIView::BaseUISubViewController<BoostersRewardViewRefs> {
  public:
    // Once, by the in-level screen.
    void Initialize() override;
    // Flies the icons of a BoosterAnimationModel; anything else is ignored.
    void Show(std::any model) override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}

    // How many icons of the last fly have landed.
    int Arrivals() const { return _arrivals; }

  private:
    void IconArrived();

    std::unique_ptr<Pellun::Casual::Quorrel::BoostersAnimationController> _animationController;
    BoosterAnimationModel _boosterAnimationModel;
    int _arrivals = 0;
};
