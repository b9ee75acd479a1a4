#pragma once
// The special offer popup: the current offer's art, header and time left, the coins and boosters it gives, and
// its price on the buy button, which goes to the store. It opens from the home screen (at launch and from the
// home button), from the resume prompt and from the booster purchase screen; opened over a level, the level
// waits while it shows. It keeps the offer it opened with until it is closed, and its buy button buys that offer;
// it closes once that purchase has been granted.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "economy/cash/cash_view.h"
#include "economy/offers/offer_countdown.h"
#include "economy/offers/offer_interfaces.h"
#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/curve_text_mesh.h"
#include "kit/ui/view_animation_controller.h"

namespace Pellun::Casual::Market {

class SpecialOfferViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Image> Overlay;
    eng::Handle<eng::Node> Container;
    eng::Handle<eng::Text> RemainingTimeText;
    eng::Handle<eng::Button> CloseButton;
    eng::Handle<eng::Button> BuyButton;
    eng::Handle<eng::Text> PriceText;  // the buy button's label
    eng::Handle<Cash::CashView> CashView;
    eng::Handle<eng::Image> OfferIcon;
    eng::Handle<eng::Text> OfferHeader;
    eng::Handle<UI::CurveTextMesh> OfferHeaderCurve;
    eng::Handle<eng::Text> CoinsText;
    // One booster slot per bundle entry, by position: its node, icon and count.
    std::vector<eng::Handle<eng::Node>> BoostSlots;
    std::vector<eng::Handle<eng::Image>> BoostIcons;
    std::vector<eng::Handle<eng::Text>> BoostsText;
    ENG_FIELDS(Overlay, Container, RemainingTimeText, CloseButton, BuyButton, PriceText, CashView, OfferIcon,
               OfferHeader, OfferHeaderCurve, CoinsText, BoostSlots, BoostIcons, BoostsText)
};

class SpecialOfferView : public PellunKit::UIView::BaseUIViewController<SpecialOfferViewRefs> {
  public:
    // The close control stays hidden this long after opening (real time), so a tap meant for the screen below
    // does not dismiss the offer unseen.
    static constexpr float kCloseButtonDelay = 1.25f;

    void Initialize() override;
    void Show(std::any model) override;
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override;

    // Asks the store for the shown offer's product.
    void OnBuyButtonClicked();
    // Closes the popup; an offer opened from the home screen is then no longer its.
    void OnCloseButtonClicked();

    // The offer shown, or nullptr while closed.
    const SpecialOfferItemData* ShownOffer() const { return _shownOffer; }

  private:
    void SetDataWithOffer();
    void UpdateRewardData(const SpecialOfferItemData& offer);
    void ProductGranted(const std::string& productId);
    void Close();

    IOffer* _listener = nullptr;
    const SpecialOfferItemData* _shownOffer = nullptr;
    bool _pauseGameState = false;
    bool _paused = false;
    int _showCount = 0;
    int _grantListener = 0;
    OfferCountdown _countdown;
    eng::Tween _closeButtonCall;
    std::unique_ptr<PellunKit::UIView::ViewAnimationController> _viewAnimController;
};

}  // namespace Pellun::Casual::Market
