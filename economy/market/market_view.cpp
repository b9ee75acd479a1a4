/*
 * Runs the shop screen: it fills the item slots, switches between a collapsed and an expanded
 * list, and follows purchases while open. Show refreshes the items, picks the permanent and
 * special slots and then fits the layout; purchase events repeat the part they affect. _isExpanded
 * records which form the list is in, and HideMoreOffer is the single way back to the collapsed
 * one. Slot changes must come before RebuildLayouts, since column heights are summed from the
 * active rows.
 */
#include "economy/market/market_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/layout_group.h"
#include "engine/ui/rect_layout.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Market {

using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Events::Bind;
using PellunKit::UIView::ViewAnimationController;
using PellunKit::UIView::Views;

namespace {

// No decimals and at least two digits: 7 shows as "07", 1250 as "1250".
std::string CashText() { return fmt::format("{:02.0f}", CurrencyManager::GetCurrency(Currency::Cash)); }

// Makes a column as high as its active rows (each keeps its own height), so that the list scrolls over exactly
// what it shows.
void FitColumn(eng::Node& node) {
    auto* column = node.GetComponent<eng::VerticalLayoutGroup>();
    if (!column) return;
    float height = column->padding.z + column->padding.w;
    int rows = 0;
    for (const auto& child : node.Children()) {
        // Tests the row's own flag, not its parents', so a column can be measured while something
        // above it is inactive.
        if (!child->ActiveSelf() || !child->HasRect()) continue;
        height += child->Rect().sizeDelta.y;
        ++rows;
    }
    // Spacing lies only between rows, and the max keeps an empty column from losing height. With
    // 20 of padding, rows of 100 and 150 and a spacing of 10, the height is 20 + 250 + 10 = 280.
    height += column->spacing * static_cast<float>(std::max(0, rows - 1));
    node.Rect().sizeDelta.y = height;
}

}  // namespace

void MarketView::Initialize() {
    BaseUIViewController::Initialize();
    if (!_viewRefs) return;
    // Recorded before any scrolling, since Show puts the list back here at each opening.
    if (_viewRefs->ScrollerTransform)
        _scrollerTransformInitialPosition = _viewRefs->ScrollerTransform->Rect().anchoredPosition;
    if (_viewRefs->Container && _viewRefs->Overlay)
        _viewAnimController =
            std::make_unique<ViewAnimationController>(_viewRefs->Container.Get(), _viewRefs->Overlay.Get());
}

void MarketView::InitializeButtons() {
    if (!_viewRefs) return;
    if (_viewRefs->MoreOfferButton)
        _viewRefs->MoreOfferButton->onClick.AddListener([this] { OnMoreOfferButtonClicked(); });
    if (_viewRefs->CloseButton) _viewRefs->CloseButton->onClick.AddListener([this] { OnCloseButtonClicked(); });
}

void MarketView::RegisterEvents() {
    EventManager::PiggyBankPurchased += Bind(this, &MarketView::PermanentItemPurchased);
    EventManager::PowerBallPermanentPurchased += Bind(this, &MarketView::PermanentItemPurchased);
    EventManager::OnRemoveAdsPurchased += Bind(this, &MarketView::PermanentItemPurchased);
    EventManager::PermanentMiniTrayPurchased += Bind(this, &MarketView::PermanentItemPurchased);
    EventManager::OnUpdateCurrency += Bind(this, &MarketView::UpdateCashText);
    EventManager::OnScrollSnap += Bind(this, &MarketView::HideMoreOffer);
    EventManager::OnAllSpecialOffersPurchased += Bind(this, &MarketView::AllSpecialOffersPurchased);
}

// Mirrors RegisterEvents line for line; an event added there needs its removal here, or a closed
// shop would still be called.
void MarketView::UnregisterEvents() {
    EventManager::PiggyBankPurchased -= Bind(this, &MarketView::PermanentItemPurchased);
    EventManager::PowerBallPermanentPurchased -= Bind(this, &MarketView::PermanentItemPurchased);
    EventManager::OnRemoveAdsPurchased -= Bind(this, &MarketView::PermanentItemPurchased);
    EventManager::PermanentMiniTrayPurchased -= Bind(this, &MarketView::PermanentItemPurchased);
    EventManager::OnUpdateCurrency -= Bind(this, &MarketView::UpdateCashText);
    EventManager::OnScrollSnap -= Bind(this, &MarketView::HideMoreOffer);
    EventManager::OnAllSpecialOffersPurchased -= Bind(this, &MarketView::AllSpecialOffersPurchased);
}

void MarketView::Show(std::any model) {
    BaseUIViewController::Show(model);
    if (!_viewRefs) return;
    MarketViewRefs& refs = *_viewRefs;
    if (_viewAnimController) _viewAnimController->MoveIn(eng::Vector3(0.7f, 0.7f, 0.7f), 0.3f, eng::Ease::OutBack);
    if (refs.CashView) refs.CashView->Show({});
    for (auto& item : refs.Items)
        if (item) item->OnItemShown();
    HandlePermanentItemsSlot(false);
    HandleSpecialOffers(true);
    RebuildLayouts();
    // Scrolling is switched off only after a delay, so the wait runs beside the rest of the
    // opening.
    StartRoutine(SwitchScrollerOff());
    if (refs.Cash) refs.Cash->SetText(CashText());
    // The pointer form of any_cast gives null for an empty model or another type, so these open
    // the shop without a pause instead of throwing.
    const bool* pause = std::any_cast<bool>(&model);
    _pauseGameState = pause && *pause;
    if (_pauseGameState) EventManager::DoFirePauseGameplayEvent();
    if (refs.ScrollerTransform) refs.ScrollerTransform->Rect().anchoredPosition = _scrollerTransformInitialPosition;
}

void MarketView::Hide() {
    BaseUIViewController::Hide();
    // Collapses the list, so the next Show starts from the collapsed form.
    HideMoreOffer();
    if (_viewRefs && _viewRefs->CashView) _viewRefs->CashView->Hide();
    // Resumed once, however many ways the shop is closed.
    if (_pauseGameState) {
        _pauseGameState = false;
        EventManager::DoFireResumeGameplayEvent();
    }
}

eng::Routine MarketView::SwitchScrollerOff() {
    co_await eng::RealSeconds(kScrollerOffDelay);
    // Tested after the wait: the player may have expanded the list meanwhile, and it must then
    // keep scrolling.
    if (!_isExpanded) SetScrolling(false);
}

void MarketView::SetScrolling(bool on) {
    if (_viewRefs && _viewRefs->Scroller) _viewRefs->Scroller->SetEnabled(on);
}

void MarketView::ShowItem(const eng::Handle<BaseMarketItemView>& item) {
    if (!item) return;
    // Activated first, because item views start their countdowns only when active in the
    // hierarchy.
    item->GetNode().SetActive(true);
    item->OnItemShown();
}

void MarketView::HideItem(const eng::Handle<BaseMarketItemView>& item) {
    if (item) item->GetNode().SetActive(false);
}

void MarketView::HandlePermanentItemsSlot(bool expanding) {
    if (!_viewRefs) return;
    MarketViewRefs& refs = *_viewRefs;
    // Slots these steps leave alone keep the state an earlier call gave them.
    if (EventManager::DoFireIsPiggyBankFullEvent()) {
        ShowItem(refs.PiggyBankItem);
        // Collapsed, a full piggy bank takes the place of the mini tray and ends the choice here.
        if (!expanding) {
            HideItem(refs.MiniTrayItem);
            return;
        }
    } else {
        ShowItem(refs.MiniTrayItem);
        HideItem(refs.PiggyBankItem);
    }
    // From here on the mini tray is owned. Without the power ball, that is offered next; with it,
    // the removal of ads; with all three, the replacement. A player who owns tray and power ball
    // but still has ads thus gets NoAdsItem.
    if (!EventManager::DoFireIsPermanentMiniTrayPurchasedEvent()) return;
    const bool adsRemoved = EventManager::DoFireIsRemoveAdsPurchasedEvent();
    const bool powerBallOwned = EventManager::DoFireIsPowerBallPurchasedEvent();
    // Ads may be removed before the power ball is bought, so this slot is cleared ahead of the
    // early return below.
    if (adsRemoved) HideItem(refs.NoAdsItem);
    HideItem(refs.MiniTrayItem);
    if (!powerBallOwned) {
        ShowItem(refs.PowerBallItem);
        return;
    }
    HideItem(refs.PowerBallItem);
    if (adsRemoved)
        ShowItem(refs.PermanentItemReplacement);
    else
        ShowItem(refs.NoAdsItem);
}

void MarketView::HandleSpecialOffers(bool initialise) {
    if (!_viewRefs) return;
    MarketViewRefs& refs = *_viewRefs;
    IOffer* offer = EventManager::DoFireGetCurrentOfferModelEvent().Model;
    // Without a current offer there is nothing for the special slots to show: the replacement stands in.
    if (EventManager::DoFireAreAllSpecialOffersPurchasedEvent() || !offer) {
        AllSpecialOffersPurchased();
        return;
    }
    // Without initialise, this call only checks whether the offers have run out; slots already
    // showing an offer are left as they are.
    if (!initialise) return;
    for (auto& item : refs.SpecialItems) {
        if (!item) continue;
        item->GetNode().SetActive(true);
        item->OnItemShown(offer);
    }
    HideItem(refs.SpecialOfferReplacement);
}

// Reached from the purchase event as well as from HandleSpecialOffers, so it rebuilds the layout
// itself.
void MarketView::AllSpecialOffersPurchased() {
    if (!_viewRefs) return;
    for (auto& item : _viewRefs->SpecialItems)
        if (item) item->DeactivateBundle();
    ShowItem(_viewRefs->SpecialOfferReplacement);
    RebuildLayouts();
}

void MarketView::OnMoreOfferButtonClicked() {
    PlayButtonImpact();
    ShowMoreOffer();
    SetScrolling(true);
}

void MarketView::ShowMoreOffer() {
    if (!_viewRefs) return;
    MarketViewRefs& refs = *_viewRefs;
    _isExpanded = true;
    for (auto& item : refs.ExtraItems) ShowItem(item);
    HandlePermanentItemsSlot(true);
    if (refs.MoreOfferButton) refs.MoreOfferButton->GetNode().SetActive(false);
    if (refs.Scroller) refs.Scroller->vertical = true;
    RebuildLayouts();
}

void MarketView::HideMoreOffer() {
    if (!_viewRefs) return;
    MarketViewRefs& refs = *_viewRefs;
    // Done even when collapsed, so any call stops the list and returns it to its start.
    if (refs.Scroller) {
        refs.Scroller->StopMovement();
        refs.Scroller->SetNormalizedPosition({0, 1});
    }
    // Closing runs this method and Hide runs it again; the second pass ends here.
    if (!_isExpanded) return;
    _isExpanded = false;
    for (auto& item : refs.ExtraItems) HideItem(item);
    if (refs.MoreOfferButton) refs.MoreOfferButton->GetNode().SetActive(true);
    if (refs.Scroller) refs.Scroller->vertical = false;
    SetScrolling(false);
    HandlePermanentItemsSlot(false);
    HandleSpecialOffers(false);
    RebuildLayouts();
    // Set again because the rebuild changed the column's height, and a normalized position depends
    // on that height.
    if (refs.Scroller) refs.Scroller->SetNormalizedPosition({0, 1});
}

void MarketView::PermanentItemPurchased() {
    HandlePermanentItemsSlot(false);
    RebuildLayouts();
}

void MarketView::UpdateCashText(Currency currency) {
    if (currency != Currency::Cash || !_viewRefs || !_viewRefs->Cash) return;
    _viewRefs->Cash->SetText(CashText());
}

void MarketView::OnCloseButtonClicked() {
    // A second press during the closing animation would otherwise start it again.
    if (_viewAnimController && _viewAnimController->IsClosing()) return;
    PlayButtonImpact();
    HideMoreOffer();
    // Both ids are hidden because this one screen serves both, and the button does not know which
    // one opened it.
    auto close = [] {
        EventManager::DoFireHideViewEvent(Views::Market);
        EventManager::DoFireHideViewEvent(Views::Shop);
    };
    // The panel has no frame to animate, so it closes at once.
    if (_viewAnimController)
        _viewAnimController->MoveOut(close);
    else
        close();
}

void MarketView::RebuildLayouts() {
    if (!_viewRefs) return;
    // Inner columns come first in the list, since an outer column adds up heights that its
    // children must already have. Positions are applied in a second pass, once every height is
    // final.
    for (auto& rect : _viewRefs->LayoutRects)
        if (rect) FitColumn(*rect);
    for (auto& rect : _viewRefs->LayoutRects)
        if (rect) eng::RectLayout::ApplyTree(*rect);
}

}  // namespace Pellun::Casual::Market
