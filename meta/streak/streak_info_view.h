#pragma once
// The screen that explains the win streak: one row per streak step, the player's current step lit in the
// streak colour. Closing it (the close or the continue button) plays the popup's close and hides it; opened from
// the pre-level screen (with the model true), it brings that screen back.
#include <memory>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/view_animation_controller.h"

namespace Pellun::Casual::Streak {

class StreakInfoViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Node> Container;
    eng::Handle<eng::Image> OverlayImage;
    eng::Handle<eng::Button> CloseButton;
    eng::Handle<eng::Button> ContinueButton;
    std::vector<eng::Handle<eng::Text>> WinTexts;  // step k at index k - 1
    ENG_FIELDS(Container, OverlayImage, CloseButton, ContinueButton, WinTexts)
};

class StreakInfoView : public PellunKit::UIView::BaseUIViewController<StreakInfoViewRefs> {
  public:
    void Initialize() override;
    // Opens with the popup's animation and lights the current step; a true model means it returns to the
    // pre-level screen when it closes.
    void Show(std::any model) override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override;

    // Both buttons: the close animation, then the screen hides.
    void OnCloseClicked();

  private:
    void PaintWinTexts();
    bool IsClosing() const { return _viewAnimController && _viewAnimController->IsClosing(); }

    std::unique_ptr<PellunKit::UIView::ViewAnimationController> _viewAnimController;
    eng::Vector3 _continueInitialScale{1, 1, 1};
    eng::Tween _continueTween;
    bool _returnToLevelBoosters = false;
};

}  // namespace Pellun::Casual::Streak
