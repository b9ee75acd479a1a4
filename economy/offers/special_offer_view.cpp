/*
 * Runs the special offer popup from opening to closing. Show copies the model, takes the offer
 * from it, fills the texts and pictures, pauses the level if asked and moves the popup in. The
 * offer pointer taken then is what the buy button purchases and what a store grant is compared
 * with, until Hide clears it. Both the close control and a matching grant end in Close, which
 * plays the move-out and then fires the hide event, while Hide stops the timers and resumes a
 * paused level.
 */
#include "economy/offers/special_offer_view.h"

#include <fmt/format.h>

#include "economy/offers/special_offer_time_controller.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/sounds_controller.h"
#include "platform/platform_services.h"

namespace Pellun::Casual::Market {

using PellunKit::Configurations::Configs;
using PellunKit::UIView::ViewAnimationController;
using PellunKit::UIView::Views;

void SpecialOfferView::Initialize() {
    BaseUIViewController::Initialize();
    if (!_viewRefs) return;
    // Without the references no animation controller is made, so the code that uses it tests for
    // null first.
    _viewAnimController =
        std::make_unique<ViewAnimationController>(_viewRefs->Container.Get(), _viewRefs->Overlay.Get());
}

void SpecialOfferView::InitializeButtons() {
    if (!_viewRefs) return;
    if (_viewRefs->CloseButton) _viewRefs->CloseButton->onClick.AddListener([this] { OnCloseButtonClicked(); });
    if (_viewRefs->BuyButton) _viewRefs->BuyButton->onClick.AddListener([this] { OnBuyButtonClicked(); });
}

void SpecialOfferView::RegisterEvents() {
    // The returned id is kept because UnregisterEvents needs it to remove this listener; 0 stands
    // for none registered.
    _grantListener = Platform::Store().OnProductGranted.AddListener(
        [this](const std::string& productId) { ProductGranted(productId); });
}

void SpecialOfferView::UnregisterEvents() {
    if (_grantListener) Platform::Store().OnProductGranted.RemoveListener(_grantListener);
    _grantListener = 0;
}

void SpecialOfferView::Show(std::any model) {
    SpecialOfferViewData data;
    // A model of another type leaves the default data in place. The copy has to be taken before
    // the model is moved into the base call below.
    if (const auto* value = std::any_cast<SpecialOfferViewData>(&model)) data = *value;
    BaseUIViewController::Show(std::move(model));
    // Numbers this opening, so that an icon load begun in an earlier one can be recognised and
    // dropped.
    ++_showCount;
    if (!_viewRefs) return;
    if (eng::Button* close = _viewRefs->CloseButton.Get()) {
        close->GetNode().SetActive(false);
        // A call left from an earlier opening would otherwise reveal the control before this
        // opening's delay has passed.
        _closeButtonCall.Kill();
        eng::Handle<eng::Button> handle(close);
        _closeButtonCall = eng::tween::DelayedCall(
            kCloseButtonDelay,
            [handle] {
                if (handle) handle->GetNode().SetActive(true);
            },
            true);
    }
    _pauseGameState = data.PauseGameState;
    _listener = data.Offer;
    SetDataWithOffer();
    // The flag pairs the events: a second Show without a Hide between them fires no second pause,
    // and Hide resumes only what was paused here.
    if (_pauseGameState && !_paused) {
        _paused = true;
        EventManager::DoFirePauseGameplayEvent();
    }
    if (_viewRefs->CashView) _viewRefs->CashView->Show({});
    SoundsController::PlaySound(SoundType::MenuOpen);
    if (_viewAnimController) _viewAnimController->MoveIn(eng::Vector3(0.7f), 0.3f, eng::Ease::OutBack);
}

void SpecialOfferView::Hide() {
    _countdown.Stop();
    _closeButtonCall.Kill();
    BaseUIViewController::Hide();
    // From here on a grant or a buy tap finds no offer and does nothing.
    _shownOffer = nullptr;
    if (_viewRefs && _viewRefs->CashView) _viewRefs->CashView->Hide();
    if (_paused) {
        _paused = false;
        EventManager::DoFireResumeGameplayEvent();
    }
}

void SpecialOfferView::SetDataWithOffer() {
    // The offer is borrowed from the listener's data, not copied, so it must outlive the time the
    // popup shows it.
    _shownOffer = _listener ? _listener->iOfferItemData().OfferItemData() : nullptr;
    const SpecialOfferItemData* offer = _shownOffer;
    if (!offer) return;
    SpecialOfferViewRefs& refs = *_viewRefs;
    IOfferData& data = _listener->iOfferItemData();
    if (const ResourcesSprite* icon = data.GetOfferIcon()) {
        eng::Handle<eng::Image> image = refs.OfferIcon;
        eng::Handle<SpecialOfferView> self(this);
        const int show = _showCount;
        ResourcesSprite(*icon).LoadAsset([self, image, show](std::shared_ptr<eng::Sprite> sprite) {
            // The load may finish late. An icon asked for in opening 3 that arrives during opening
            // 4 is dropped, as is one whose view or image is gone.
            if (!self || self->_showCount != show || !image || !sprite) return;
            image->sprite = std::move(sprite);
            image->SetNativeSize();
        });
    }
    const std::string header = data.GetOfferHeader();
    if (refs.OfferHeader) refs.OfferHeader->SetText(header);
    // The curve follows the header's length in bytes: a plain ten-letter header gives a scale of
    // 14.
    if (refs.OfferHeaderCurve) refs.OfferHeaderCurve->CurveScale = static_cast<float>(header.size() + 4);
    // The time left is handed over once, at the start; an offer without a timer starts no
    // countdown.
    if (const SpecialOfferTimeController* timer = _listener->iTimer().Timer())
        _countdown.Start(*this, refs.RemainingTimeText, timer->GetRemainingTime());
    if (refs.PriceText) refs.PriceText->SetText(Platform::Store().PriceText(offer->Product.ProductId()));
    UpdateRewardData(*offer);
}

void SpecialOfferView::UpdateRewardData(const SpecialOfferItemData& offer) {
    SpecialOfferViewRefs& refs = *_viewRefs;
    if (refs.CoinsText) refs.CoinsText->SetText(fmt::format("x {}", offer.Coins));
    // The count labels set how many slots are handled. With three labels and two bundle entries,
    // the third slot is switched off, so nothing from an earlier offer stays visible there.
    for (size_t i = 0; i < refs.BoostsText.size(); ++i) {
        const bool used = i < offer.BundleData.size();
        if (i < refs.BoostSlots.size() && refs.BoostSlots[i]) refs.BoostSlots[i]->SetActive(used);
        if (!used) continue;
        const MarketBundleData& bundle = offer.BundleData[i];
        if (eng::Text* count = refs.BoostsText[i].Get()) count->SetText(fmt::format("{}", bundle.Count));
        const LevelBoostModel* kind = Configs::Zandrill().GetLevelBoostModel(bundle.Type);
        // A booster kind missing from the configuration still shows its count; only its icon is
        // left as it was.
        if (!kind || i >= refs.BoostIcons.size()) continue;
        eng::Handle<eng::Image> image = refs.BoostIcons[i];
        LevelBoostModel(*kind).Icon.LoadAsset([image](std::shared_ptr<eng::Sprite> sprite) {
            if (image && sprite) image->sprite = std::move(sprite);
        });
    }
}

void SpecialOfferView::ProductGranted(const std::string& productId) {
    // Once the offer shown is granted, the popup has done its work. The controller still tells the home screen's
    // form of the grant from the popup's origin, so this closing does not count as the close control.
    if (_shownOffer && productId == _shownOffer->Product.ProductId()) Close();
}

void SpecialOfferView::OnBuyButtonClicked() {
    PlayButtonImpact();
    // What is shown is what is bought: an offer that ran out while shown stays on the popup until it is closed, and
    // its purchase still gives its goods.
    if (_shownOffer) Platform::Store().Purchase(_shownOffer->Product.ProductId());
}

void SpecialOfferView::OnCloseButtonClicked() {
    // Taps during the move-out are ignored, so the close event fires once per closing.
    if (!GetNode().ActiveSelf() || (_viewAnimController && _viewAnimController->IsClosing())) return;
    EventManager::DoFireCloseMenuSpecialOfferEvent();
    PlayButtonImpact();
    Close();
}

void SpecialOfferView::Close() {
    // Tested here as well because a grant calls this directly, and a second call during the
    // move-out must not start another one.
    if (!GetNode().ActiveSelf() || (_viewAnimController && _viewAnimController->IsClosing())) return;
    // By its id: a screen opened over it meanwhile must not be the one closed.
    auto hide = [] { EventManager::DoFireHideViewEvent(Views::SpecialOffer); };
    // Hiding is the move-out's callback, so the popup stays active while it animates; without an
    // animation controller it is asked for at once.
    if (_viewAnimController)
        _viewAnimController->MoveOut(hide, 0.2f, eng::Ease::InBack);
    else
        hide();
}

}  // namespace Pellun::Casual::Market
