#pragma once
// The lives screen: the lives widget on a page of its own, which does the work while the screen is open. The
// screen itself only closes.
#include "engine/ui/button.h"
#include "kit/ui/base_ui_view_controller.h"

namespace Pellun::Casual::GameLives {

class LivesViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Button> CloseButton;
    eng::Handle<eng::Button> OverlayCloseButton;
    ENG_FIELDS(CloseButton, OverlayCloseButton)
};

class LivesView : public PellunKit::UIView::BaseUIViewController<LivesViewRefs> {
  public:
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    // Either close button hides the most recent screen.
    void InitializeButtons() override;
};

}  // namespace Pellun::Casual::GameLives
