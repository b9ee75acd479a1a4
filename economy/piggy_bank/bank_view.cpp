/*
 * Shows what the piggy bank holds and sells its crack through the store. The view keeps no piggy
 * state of its own: each Show asks the event hub and the currency manager afresh and fills the
 * widgets from the answers. A tap on the crack button first tells the hub and then starts the
 * purchase; the view is closed by the hub's PiggyBankPurchased event, not by the tap. Closing runs
 * through the animation controller, and the hub is told to hide the view from there.
 */
#include "economy/piggy_bank/bank_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "economy/piggy_bank/bank_display.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/config/text_constants.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/sounds_controller.h"
#include "platform/platform_services.h"

namespace Pellun::Casual::Market {

using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Events::Bind;
using PellunKit::UIView::ViewAnimationController;
using PellunKit::UIView::Views;

namespace {
// Puts a marker at `share` of the bar (0 at its left end, 1 at its right), keeping its height.
void PlaceOnBar(eng::Node* marker, float share) {
    // Missing markers are skipped, so a layout may leave them out.
    if (!marker) return;
    // With a half width of 320, a share of 0.25 gives x = -160 and a share of 0.5 gives 0, the
    // middle. Nothing is clamped here, so a share above 1 would land beyond the bar's end.
    const float x = std::lerp(-BankView::kBarHalfWidth, BankView::kBarHalfWidth, share);
    // Through the rectangle, so that the layout keeps the place even before it has laid the popup out once.
    if (marker->HasRect()) {
        marker->Rect().anchoredPosition.x = x;
        return;
    }
    eng::Vector3 p = marker->LocalPosition();
    p.x = x;
    marker->SetLocalPosition(p);
}
}  // namespace

void BankView::Initialize() {
    BaseUIViewController::Initialize();
    UpdateCashLimits();
    // Without view references no animation controller exists, and Show and Close then work without
    // movement.
    if (_viewRefs)
        _viewAnimController =
            std::make_unique<ViewAnimationController>(_viewRefs->Container.Get(), _viewRefs->Overlay.Get());
}

void BankView::UpdateCashLimits() {
    if (!_viewRefs) return;
    const int min = Configs::GameConfigs->MinimumCashRequired;
    const int max = Configs::GameConfigs->PiggyMaxCashLimit;
    // The cast makes this a fraction: 500 of 2000 gives 0.25, where integer division would give 0.
    // A limit of zero puts the marker at the left end instead of dividing by it.
    PlaceOnBar(_viewRefs->MinLimitCashRectTransform.Get(), max > 0 ? static_cast<float>(min) / max : 0.0f);
    if (_viewRefs->MinLimitCashText) _viewRefs->MinLimitCashText->SetText(fmt::format("{}", min));
    if (_viewRefs->MaxLimitCashText) _viewRefs->MaxLimitCashText->SetText(fmt::format("{}", max));
}

void BankView::InitializeButtons() {
    if (!_viewRefs) return;
    // Listeners add up, so this should run once per view; a second run would make one tap call the
    // handler twice.
    if (_viewRefs->CrackButton) _viewRefs->CrackButton->onClick.AddListener([this] { OnCrackButtonClicked(); });
    if (_viewRefs->CloseButton) _viewRefs->CloseButton->onClick.AddListener([this] { OnCloseButtonClicked(); });
}

void BankView::RegisterEvents() {
    // The flag keeps the subscription single, however often registering is repeated; two of them
    // would schedule two closes for one purchase.
    if (_listening) return;
    _listening = true;
    EventManager::PiggyBankPurchased += Bind(this, &BankView::PiggyBankPurchased);
}

void BankView::UnregisterEvents() {
    if (!_listening) return;
    _listening = false;
    EventManager::PiggyBankPurchased -= Bind(this, &BankView::PiggyBankPurchased);
}

void BankView::Show(std::any model) {
    BaseUIViewController::Show(std::move(model));
    if (!_viewRefs) return;
    BankViewRefs& refs = *_viewRefs;
    const float progress = EventManager::DoFireGetPiggyBankProgressEvent();
    // The progress can pass 1 when the piggy holds more than its limit, hence the clamp for both
    // the fill and its marker.
    if (refs.CoinsFilledAmountImage) refs.CoinsFilledAmountImage->fillAmount = std::clamp(progress, 0.0f, 1.0f);
    PlaceOnBar(refs.CoinsFilledAmountRectTransform.Get(), std::clamp(progress, 0.0f, 1.0f));
    const double coins = CurrencyManager::GetCurrency(Currency::BankCash);
    if (refs.CurrentCashText) refs.CurrentCashText->SetText(PiggyCoinsText(coins));
    // Asked once and used for the button and both pigs, so that they cannot disagree within one
    // showing.
    const bool canCrack = EventManager::DoFireCanCrackPiggyBankEvent();
    if (refs.CrackButton) refs.CrackButton->GetNode().SetActive(canCrack);
    if (refs.PriceText) refs.PriceText->SetText(Platform::Store().PriceText(PiggyProductId()));
    if (refs.PiggyNormal) refs.PiggyNormal->SetActive(!canCrack);
    if (refs.PiggyFull) refs.PiggyFull->SetActive(canCrack);
    if (refs.CoinLimitTags) refs.CoinLimitTags->SetActive(EventManager::DoFireIsMiniPiggyPurchasedEvent());
    // The text is a run-time format, so its placeholder is checked only here, and fmt throws if it
    // does not fit the argument.
    if (refs.DescriptionText)
        refs.DescriptionText->SetText(fmt::format(fmt::runtime(TextConstants::PIGGY_BANK_DESCRIPTION),
                                                  EventManager::DoFireGetMinCoinsToCrackPiggyEvent()));
    if (_viewAnimController) _viewAnimController->MoveIn(eng::Vector3(0), 0.3f, eng::Ease::OutBack, 0);
    SoundsController::PlaySound(SoundType::MenuOpen);
}

void BankView::OnCrackButtonClicked() {
    if (_viewAnimController && _viewAnimController->IsClosing()) return;
    PlayButtonImpact();
    // Comes before the purchase, so the controller has already noted where the request came from
    // when the store reports a result.
    EventManager::DoFireCrackPiggyClickedEvent();
    Platform::Store().Purchase(PiggyProductId());
}

void BankView::OnCloseButtonClicked() {
    if (_viewAnimController && _viewAnimController->IsClosing()) return;
    PlayButtonImpact();
    Close();
}

void BankView::Close() {
    if (!_viewAnimController) {
        EventManager::DoFireHideViewEvent(Views::Bank);
        return;
    }
    _viewAnimController->MoveOut([] { EventManager::DoFireHideViewEvent(Views::Bank); }, 0.2f, eng::Ease::InBack);
}

void BankView::PiggyBankPurchased() {
    eng::tween::DelayedCall(
        kCloseAfterCrackDelay,
        [self = eng::Handle<BankView>(this)] {
            // The view may be destroyed or hidden during the delay; the handle covers the first
            // case and ActiveSelf the second.
            if (self && self->GetNode().ActiveSelf()) self->Close();
        },
        true)
        .SetTarget(this);
}

}  // namespace Pellun::Casual::Market
