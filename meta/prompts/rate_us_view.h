#pragma once
// The rate-us popup: five stars, a rate button that opens the game's page in the app store, and a close button.
// It grows in from 70 % and closes with the popup's animation before it hides.
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/view_animation_controller.h"

namespace Pellun::Casual::Prompts {

class RateUsViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Node> Container;
    eng::Handle<eng::Image> Overlay;
    eng::Handle<eng::Button> RateButton;
    eng::Handle<eng::Button> CloseButton;
    ENG_FIELDS(Container, Overlay, RateButton, CloseButton)
};

class RateUsView : public PellunKit::UIView::BaseUIViewController<RateUsViewRefs> {
  public:
    void Initialize() override;
    void Show(std::any model) override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override;

    void RateButtonClicked();
    void CloseButtonClicked();
    // Opens the game's page in the app store; nothing while the configuration names none.
    void ShowRateUs();
    // Closes with the popup's animation, then hides the screen.
    void MoveOut();

  private:
    std::unique_ptr<PellunKit::UIView::ViewAnimationController> _viewAnimationController;
};

}  // namespace Pellun::Casual::Prompts
