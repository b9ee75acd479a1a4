#pragma once
// The lives popup: a refill to the maximum (free while free refills are left, then for coins) and one life for a
// rewarded video. Opened by the lives controller with a bool model, true when opened from the pause screen, where
// the restart about to happen will cost a life. When it hides it announces how many lives were bought, so the
// screen below can fly them in.
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/view_animation_controller.h"

namespace Pellun::Casual::GameLives {

class GameLivesBuyViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Image> Overlay;
    eng::Handle<eng::Node> Container;
    eng::Handle<eng::Button> CloseButton;
    eng::Handle<eng::Button> BuyButton;
    eng::Handle<eng::Button> RvButton;
    eng::Handle<eng::Text> LifeCost;
    eng::Handle<eng::Text> RvText;
    eng::Handle<eng::Text> Heading;
    eng::Handle<eng::Text> LivesText;
    eng::Handle<eng::Text> GiftText;
    eng::Handle<eng::Node> Coin;
    ENG_FIELDS(Overlay, Container, CloseButton, BuyButton, RvButton, LifeCost, RvText, Heading, LivesText, GiftText,
               Coin)
};

class GameLivesBuyView : public PellunKit::UIView::BaseUIViewController<GameLivesBuyViewRefs> {
  public:
    // The model is a bool: opened from the pause screen (no model: not paused).
    void Show(std::any model) override;
    // Announces the lives bought while it was open, then forgets them.
    void Hide() override;
    void Initialize() override;
    void RegisterEvents() override;
    void UnregisterEvents() override {}
    void InitializeTexts() override;
    void InitializeButtons() override;
    void OnDestroy() override;

    void OnRefillClicked();
    void OnVideoClicked();
    // Plays the close animation, then hides the most recent screen.
    void OnCloseClicked();

  private:
    void UpdatePrice();
    void OnVideoResult(bool rewarded);
    bool OnIsLifePurchased() { return _isLifePurchased; }
    int OnGetPurchasedLivesCount() { return _purchasedLivesCount; }

    std::unique_ptr<PellunKit::UIView::ViewAnimationController> _viewAnimController;
    bool _isLifePurchased = false;
    int _purchasedLivesCount = 0;
    bool _answering = false;
};

}  // namespace Pellun::Casual::GameLives
