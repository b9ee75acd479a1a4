#include "economy/market/special_bundle_in_app_item_view.h"

#include <memory>

#include "kit/config/market_records.h"
#include "kit/events/event_manager.h"
#include "kit/util/resources_asset.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::Market {

using PellunKit::Events::Bind;

void SpecialBundleInAppItemView::OnEnable() {
    BundleInAppItemView::OnEnable();
    if (_listening) return;
    _listening = true;
    EventManager::OnUpdateNewOffer += Bind(this, &SpecialBundleInAppItemView::UpdateNewOffer);
}

void SpecialBundleInAppItemView::OnDisable() {
    BundleInAppItemView::OnDisable();
    if (!_listening) return;
    _listening = false;
    EventManager::OnUpdateNewOffer -= Bind(this, &SpecialBundleInAppItemView::UpdateNewOffer);
}

void SpecialBundleInAppItemView::OnDestroy() { OnDisable(); }

void SpecialBundleInAppItemView::OnItemShown(IOffer* offer) {
    listener = offer;
    LoadSpecialOfferData(offer);
}

void SpecialBundleInAppItemView::UpdateNewOffer() { LoadSpecialOfferData(listener); }

void SpecialBundleInAppItemView::LoadSpecialOfferData(IOffer* offer) {
    StopCountdown();
    if (!offer) return;
    const eng::TimeSpan remaining = offer->iTimer().Timer().GetRemainingTime();
    ShowRemaining(remaining);
    if (GetNode().ActiveInHierarchy()) timerRoutine = StartRoutine(Countdown(remaining));
    IOfferData& data = offer->iOfferItemData();
    if (OfferHeaderText) OfferHeaderText->SetText(data.GetOfferHeader());
    eng::Handle<eng::Image> icon = OfferIcon;
    data.GetOfferIcon().LoadAsset([icon](std::shared_ptr<eng::Sprite> sprite) {
        if (!icon || !sprite) return;
        icon->sprite = sprite;
        icon->SetNativeSize();
    });
    ProductData = &data.OfferItemData();
    BundleInAppItemView::OnItemShown();
}

void SpecialBundleInAppItemView::ShowRemaining(eng::TimeSpan remaining) {
    if (RemainingTimeText)
        RemainingTimeText->SetText(Utility::GetTimeInDaysFormat(static_cast<int>(remaining.TotalSeconds())));
}

eng::Routine SpecialBundleInAppItemView::Countdown(eng::TimeSpan remaining) {
    const eng::TimeSpan second = eng::TimeSpan::FromSeconds(1);
    while (remaining.TotalSeconds() >= 0) {
        ShowRemaining(remaining);
        remaining = remaining - second;
        co_await eng::Seconds(1);
    }
}

void SpecialBundleInAppItemView::StopCountdown() {
    if (timerRoutine) StopRoutine(timerRoutine);
}

void SpecialBundleInAppItemView::DeactivateBundle() {
    StopCountdown();
    GetNode().SetActive(false);
}

}  // namespace Pellun::Casual::Market
