#pragma once
// Where a won level's stars reach the wallet. A star bursts in and the level's stars count up; under it a row of
// multiplier cells with an arrow sweeping back and forth. CLAIM banks the stars as they are; CLAIM xN freezes the
// arrow, plays a rewarded video and banks the stars times the cell the arrow was on when the button was pressed.
// Each show banks once, whichever way.
#include <vector>

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"

namespace Pellun::Casual::Quorrel {

class StarsMultiplierViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::CanvasGroup> ViewCanvasGroup;
    eng::Handle<eng::Node> Star;        // the star and its count
    eng::Handle<eng::Node> StarObject;  // the turning 3-D star
    eng::Handle<eng::ParticleSystem> StarBurstParticle;
    eng::Handle<eng::Node> MultilpliersPanel;
    eng::Handle<eng::Node> MultilpliersPanelSeperator;
    eng::Handle<eng::Node> MultilplierArrow;
    eng::Handle<eng::Text> StarsCountText;
    eng::Handle<eng::Text> MultiplierClaimButtonText;
    eng::Handle<eng::Text> ClaimButtonText;
    eng::Handle<eng::Button> ClaimButton;
    eng::Handle<eng::Button> MultiplierClaimButton;
    std::vector<eng::Handle<eng::Text>> StarsMultilpiersText;  // one per cell, left to right
    eng::Handle<eng::ParticleSystem> NormalStarParticles;
    eng::Handle<eng::ParticleSystem> MultiplierStarParticles;
    std::vector<eng::Handle<eng::Animator>> StarAnimator;  // one per cell
    ENG_FIELDS(ViewCanvasGroup, Star, StarObject, StarBurstParticle, MultilpliersPanel, MultilpliersPanelSeperator,
               MultilplierArrow, StarsCountText, MultiplierClaimButtonText, ClaimButtonText, ClaimButton,
               MultiplierClaimButton, StarsMultilpiersText, NormalStarParticles, MultiplierStarParticles, StarAnimator)
};

class StarsMultiplierView : public PellunKit::UIView::BaseUISubViewController<StarsMultiplierViewRefs> {
  public:
    // The video placement of the multiplied claim.
    static constexpr const char* kPlacement = "stars_multiplier";

    std::vector<float> Multipliers;  // the cells, left to right
    float MultiplierCellSize = 130;  // a cell's width in the panel's units

    // `model` is the int number of stars earned in the level.
    void Show(std::any model) override;
    // Fades out, then closes (OnCloseView).
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override;
    void Initialize() override;

    // Banks the stars as they are.
    void ClaimButtonClicked();
    // Freezes the arrow and asks for the video; banks the frozen multiplier when it was watched.
    void MultiplierClaimButtonClicked();

    // The multiplier the multiplied claim would bank now.
    float CurrentMultiplier() const { return _currentMultiplier; }
    // True once this show has banked its stars.
    bool Claimed() const { return _claimed; }

  private:
    void Setup();
    void PlayIntro();
    void StartSweep();
    void StopSweep();
    void SetMultiplier(int cell);
    void PlayCellAnimation(int cell);
    void AdShown(bool result);
    void Claim(float multiplier);
    void HideBottomContent();
    void SetButtonsInteractable(bool value);

    eng::Sequence _introSequence;
    eng::Sequence _multiplierSequence;
    eng::Sequence _starSequence;
    eng::Tween _fade;
    float _currentMultiplier = 0;
    float _levelStars = 0;
    bool _claimed = false;
    bool _hiding = false;
    int _lastAnimationIndex = -1;
    int _claimListener = 0;
    int _multiplierListener = 0;
    eng::Vector3 _starScale{1};
    eng::Vector3 _claimButtonScale{1};
    eng::Vector3 _multiplierClaimButtonScale{1};
    eng::Vector3 _panelScale{1};
    eng::Vector3 _separatorScale{1};
};

}  // namespace Pellun::Casual::Quorrel
