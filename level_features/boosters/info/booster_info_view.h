#pragma once
// The one-time introduction of an in-level booster, on the level at which it unlocks: the booster's big icon
// with its sparkles, its name and what it does, and a claim button. The clock stands still while it shows;
// claiming sends three of the booster's icons flying into its button on the level's screen (the count is not
// changed: the player already holds the kind's starting boosters).
#include <memory>
#include <vector>

#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/config/zandrill_records.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/view_animation_controller.h"

class BoosterInfoViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Text> HeaderText;
    eng::Handle<eng::Text> DescriptionText;
    eng::Handle<eng::Text> PriceText;  // the claim button's label
    eng::Handle<eng::Image> Overlay;
    eng::Handle<eng::Image> BoostImage;
    std::vector<eng::Handle<eng::Image>> BoostParticlesImage;
    eng::Handle<eng::Node> ContainerRect;
    eng::Handle<eng::Button> ClaimButton;
    eng::Handle<eng::Button> CloseButton;
    ENG_FIELDS(HeaderText, DescriptionText, PriceText, Overlay, BoostImage, BoostParticlesImage, ContainerRect,
               ClaimButton, CloseButton)
};

class BoosterInfoView : public PellunKit::UIView::BaseUIViewController<BoosterInfoViewRefs> {
  public:
    void Initialize() override;
    // Shows the booster of a LevelBoostModel (given by pointer or by value) and stops the clock.
    void Show(std::any model) override;
    // Hides and lets the clock run again.
    void Hide() override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override;

    // The claim and the close button: the popup closes and the booster's icons fly into its button.
    void OnClaimClicked();
    // The kind last shown.
    LevelBoostType ShownType() const { return _model.Type; }

  private:
    void LoadSprites();
    void SpinParticles();

    LevelBoostModel _model;
    std::unique_ptr<PellunKit::UIView::ViewAnimationController> _viewAnimController;
    std::vector<eng::Tween> _particleSpins;
    // A sprite that arrives after the next show must not paint over that show's kind.
    int _showCount = 0;
};
