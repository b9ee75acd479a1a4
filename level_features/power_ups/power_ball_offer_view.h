#pragma once
// The power ball's offer, opened every few videos by the pre-level screen's Get button: it shows what the power
// ball gives; declining it plays the video as usual.
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/view_animation_controller.h"

namespace Pellun::Casual::Quorrel {

class PowerBallOfferViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Image> Overlay;
    eng::Handle<eng::Node> Container;
    eng::Handle<eng::Button> DeclineButton;
    eng::Handle<eng::Text> HeaderText;
    ENG_FIELDS(Overlay, Container, DeclineButton, HeaderText)
};

class PowerBallOfferView : public PellunKit::UIView::BaseUIViewController<PowerBallOfferViewRefs> {
  public:
    void Initialize() override;
    void Show(std::any model) override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override;
    void InitializeButtons() override;

    // Closes the offer and plays the power ball's video.
    void DeclineClicked();

  private:
    std::unique_ptr<PellunKit::UIView::ViewAnimationController> _viewAnimController;
};

}  // namespace Pellun::Casual::Quorrel
