#pragma once
// The screen that covers a level for a moment before an in-level interstitial: its bar fills over the wait, so
// that it is full when the ad starts. Only the ads open and close it.
#include "engine/ui/image.h"
#include "kit/ui/base_ui_view_controller.h"

namespace Pellun::Casual::Ads {

class AdLoadingViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Image> AdLoadingBar;
    ENG_FIELDS(AdLoadingBar)
};

class AdLoadingView : public PellunKit::UIView::BaseUIViewController<AdLoadingViewRefs> {
  public:
    // Opens with an empty bar that fills over the in-level interstitial's loading time.
    void Show(std::any model) override;
    // Closes, leaving the bar empty for the next time.
    void Hide() override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override {}

  private:
    void SetFill(float amount);
};

}  // namespace Pellun::Casual::Ads
