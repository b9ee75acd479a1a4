#pragma once
// The mini tray offer, shown when a failed level is retried: watch a video and the tray has one more slot for
// this level. The level waits while the offer is open.
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/view_animation_controller.h"

class MiniTrayOfferViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Image> Overlay;
    eng::Handle<eng::Node> Container;
    eng::Handle<eng::Button> RvPurchaseButton;
    eng::Handle<eng::Button> NoThanksButton;
    eng::Handle<eng::Node> RvGroup;  // the video offer's objects
    eng::Handle<eng::Text> HeaderText;
    ENG_FIELDS(Overlay, Container, RvPurchaseButton, NoThanksButton, RvGroup, HeaderText)
};

class MiniTrayOfferView : public PellunKit::UIView::BaseUIViewController<MiniTrayOfferViewRefs> {
  public:
    void Initialize() override;
    void Show(std::any model) override;
    void Hide() override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override;
    void InitializeButtons() override;

    // Asks for the video; a watched one closes the screen and adds the slot.
    void OnRvPurchaseClicked();
    // Closes the offer; the level goes on with its usual tray.
    void OnNoThanksClicked();

  private:
    std::unique_ptr<PellunKit::UIView::ViewAnimationController> _viewAnimController;
};
