#pragma once
// The shop. One screen serves two ids: Views::Market, the home screen's shop panel, and Views::Shop, the popup
// that a coin counter's plus opens, and any feature that found the player short of coins. It shows a first row
// of items (the free coins and coin packs), the current special offer, the permanent goods one at a time
// (mini tray, then power ball, then the removal of ads, then a replacement; a full piggy bank takes the first
// place), and an expansion with further offers behind "more offers". Collapsed, the list does not scroll.
#include <any>
#include <memory>
#include <vector>

#include "economy/cash/cash_view.h"
#include "economy/market/base_in_app_item_view.h"
#include "economy/market/special_bundle_in_app_item_view.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "kit/game/currency_type.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/view_animation_controller.h"

namespace Pellun::Casual::Market {

class MarketViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    // The permanent slots and the two replacements.
    eng::Handle<BaseMarketItemView> PiggyBankItem;
    eng::Handle<BaseMarketItemView> PowerBallItem;
    eng::Handle<BaseMarketItemView> NoAdsItem;
    eng::Handle<BaseMarketItemView> MiniTrayItem;
    eng::Handle<BaseMarketItemView> PermanentItemReplacement;
    eng::Handle<BaseMarketItemView> SpecialOfferReplacement;
    std::vector<eng::Handle<BaseMarketItemView>> Items;  // the first row
    std::vector<eng::Handle<SpecialBundleInAppItemView>> SpecialItems;
    std::vector<eng::Handle<BaseMarketItemView>> ExtraItems;  // the expansion
    std::vector<eng::Handle<eng::Node>> LayoutRects;          // fitted to their rows, innermost first
    eng::Handle<eng::Text> Cash;                              // may be absent: the counter shows the balance
    eng::Handle<eng::ScrollRect> Scroller;
    eng::Handle<eng::Button> MoreOfferButton;
    eng::Handle<eng::Button> CloseButton;  // the popup's; the panel has none
    eng::Handle<Pellun::Casual::Cash::CashView> CashView;
    eng::Handle<eng::Node> ScrollerTransform;
    // The popup's frame and dimming, for its opening and closing; the panel has neither.
    eng::Handle<eng::Node> Container;
    eng::Handle<eng::Image> Overlay;
    ENG_FIELDS(PiggyBankItem, PowerBallItem, NoAdsItem, MiniTrayItem, PermanentItemReplacement, SpecialOfferReplacement,
               Items, SpecialItems, ExtraItems, LayoutRects, Cash, Scroller, MoreOfferButton, CloseButton, CashView,
               ScrollerTransform, Container, Overlay)
};

class MarketView : public PellunKit::UIView::BaseUIViewController<MarketViewRefs> {
  public:
    // The collapsed list stops scrolling this long after the shop opens (real time).
    static constexpr float kScrollerOffDelay = 0.5f;

    // The model is a bool or nothing: true pauses the level under the shop until it closes.
    void Show(std::any model) override;
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override;
    void Initialize() override;

    // Shows the permanent goods not yet owned, one at a time; expanding leaves the mini tray beside a full piggy.
    void HandlePermanentItemsSlot(bool expanding);
    // The current special offer in its slots, or the replacement once every offer was bought.
    void HandleSpecialOffers(bool initialise);
    void AllSpecialOffersPurchased();
    void OnMoreOfferButtonClicked();
    void ShowMoreOffer();
    void HideMoreOffer();
    void PermanentItemPurchased();
    void UpdateCashText(PellunKit::Currency::Currency currency);
    void OnCloseButtonClicked();
    // Fits every layout rectangle to its rows, at once.
    void RebuildLayouts();

  private:
    static void ShowItem(const eng::Handle<BaseMarketItemView>& item);
    static void HideItem(const eng::Handle<BaseMarketItemView>& item);
    eng::Routine SwitchScrollerOff();
    void SetScrolling(bool on);

    eng::Vector2 _scrollerTransformInitialPosition{0, 0};  // the list's place at the top
    bool _pauseGameState = false;
    bool _isExpanded = false;
    std::unique_ptr<PellunKit::UIView::ViewAnimationController> _viewAnimController;
};

}  // namespace Pellun::Casual::Market
