#pragma once
// The premium-prop offer: a premium toy turns on a rich backdrop with a video button under it. A watched video
// grants the toy and turns the button into CLAIM; claiming celebrates and closes. Closing at any time leaves the
// toy unowned. Opened with a PremiumPropRvOfferData; a forced offer pauses gameplay while it is open.
#include "engine/fx/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"
#include "match/packs/premium_props_pack_controller.h"
#include "match/props/premium_prop_menu_object.h"

namespace Pellun::Casual::Quorrel {

class PremiumPropRvOfferViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Button> BuyButton;
    eng::Handle<eng::Button> CloseButton;
    eng::Handle<eng::Button> ClaimButton;
    eng::Handle<eng::Node> ClaimGroup;
    eng::Handle<eng::Node> RvGroup;
    eng::Handle<eng::Node> DescriptionGroup;
    eng::Handle<eng::Node> ClaimedGroup;
    eng::Handle<eng::Node> PropContainer;
    eng::Handle<eng::ParticleSystem> CompletionParticles;
    ENG_FIELDS(BuyButton, CloseButton, ClaimButton, ClaimGroup, RvGroup, DescriptionGroup, ClaimedGroup, PropContainer,
               CompletionParticles)
};

class PremiumPropRvOfferView : public PellunKit::UIView::BaseUIViewController<PremiumPropRvOfferViewRefs> {
  public:
    // `model` must be a PremiumPropRvOfferData; anything else is refused with an error.
    void Show(std::any model) override;
    void Hide() override;
    void InitializeButtons() override;
    void InitializeTexts() override {}
    void RegisterEvents() override {}
    void UnregisterEvents() override {}

    // Asks for the rewarded video.
    void OnBuyButtonClicked();
    // The video's answer: a watched one grants the toy.
    void RvPropBought(bool result);
    // Celebrates the won toy and closes.
    void OnClaimButtonClicked();
    // Leaves without the toy.
    void OnCloseButtonClicked();
    // The display model shown now, or nullptr while it loads.
    ::PremiumPropMenuObject* ShownProp() const { return _prop.Get(); }

  private:
    void AnimateIn();
    void RemoveProp();

    PremiumPropRvOfferData _premiumPropRvOfferData;
    eng::Handle<::PremiumPropMenuObject> _prop;
    int _generation = 0;
    bool _granted = false;
    bool _closing = false;
};

}  // namespace Pellun::Casual::Quorrel
