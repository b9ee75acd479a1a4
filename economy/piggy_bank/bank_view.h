#pragma once
// The piggy bank popup, opened from the home screen's piggy button: what the piggy holds against the least it
// can be cracked with and the most it holds, and, once it may be cracked, the offer of its product. It closes
// itself when closed or a moment after the piggy was cracked.
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/view_animation_controller.h"

namespace Pellun::Casual::Market {

class BankViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Image> Overlay;
    eng::Handle<eng::Node> Container;
    eng::Handle<eng::Node> MinLimitCashRectTransform;  // the minimum's marker on the bar
    eng::Handle<eng::Text> MinLimitCashText;
    eng::Handle<eng::Text> MaxLimitCashText;
    eng::Handle<eng::Text> DescriptionText;
    eng::Handle<eng::Image> CoinsFilledAmountImage;         // the bar's fill
    eng::Handle<eng::Node> CoinsFilledAmountRectTransform;  // the marker at the fill's end
    eng::Handle<eng::Button> CloseButton;
    eng::Handle<eng::Text> CurrentCashText;
    eng::Handle<eng::Button> CrackButton;  // the offer
    eng::Handle<eng::Text> PriceText;      // the offer's price, as the store shows it
    eng::Handle<eng::Node> CoinLimitTags;
    eng::Handle<eng::Node> PiggyNormal;  // the pig while it cannot be cracked yet
    eng::Handle<eng::Node> PiggyFull;    // and once it can
    ENG_FIELDS(Overlay, Container, MinLimitCashRectTransform, MinLimitCashText, MaxLimitCashText, DescriptionText,
               CoinsFilledAmountImage, CoinsFilledAmountRectTransform, CloseButton, CurrentCashText, CrackButton,
               PriceText, CoinLimitTags, PiggyNormal, PiggyFull)
};

class BankView : public PellunKit::UIView::BaseUIViewController<BankViewRefs> {
  public:
    // The markers travel along the bar from this x to its negation.
    static constexpr float kBarHalfWidth = 320;
    // The close after a crack waits this long, in seconds of real time.
    static constexpr float kCloseAfterCrackDelay = 0.1f;

    void Show(std::any model) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override;
    void Initialize() override;

    // The player takes the offer: the store's sheet opens.
    void OnCrackButtonClicked();
    void OnCloseButtonClicked();
    // The piggy was cracked: the popup closes a moment later.
    void PiggyBankPurchased();

  private:
    void UpdateCashLimits();
    void Close();

    std::unique_ptr<PellunKit::UIView::ViewAnimationController> _viewAnimController;
    bool _listening = false;
};

}  // namespace Pellun::Casual::Market
