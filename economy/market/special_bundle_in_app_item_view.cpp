/*
 * Fills a special slot from the current offer: time left, header, icon and goods. The offer given
 * to OnItemShown is remembered, so an offer update can reload it without a new argument. Updates
 * are heard only while the view is enabled.
 */
#include "economy/market/special_bundle_in_app_item_view.h"

#include <memory>

#include "economy/offers/special_offer_time_controller.h"
#include "kit/config/market_records.h"
#include "kit/events/event_manager.h"
#include "kit/util/resources_asset.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::Market {

using PellunKit::Events::Bind;

void SpecialBundleInAppItemView::OnEnable() {
    BundleInAppItemView::OnEnable();
    // The flag pairs each subscription with one removal, so OnDestroy may run OnDisable again
    // without removing twice.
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
    // Stopped before any early return, so an old countdown never runs on for an offer that is
    // gone.
    StopCountdown();
    if (!offer) return;
    const SpecialOfferTimeController* timer = offer->iTimer().Timer();
    IOfferData& data = offer->iOfferItemData();
    const SpecialOfferItemData* record = data.OfferItemData();
    // Every offer granted: nothing is current, and the replacement takes the slot.
    if (!timer || !record) return;
    const eng::TimeSpan remaining = timer->GetRemainingTime();
    // Only an active view runs a live countdown; an inactive one gets the time written once.
    if (GetNode().ActiveInHierarchy())
        _countdown.Start(*this, RemainingTimeText, remaining);
    else if (RemainingTimeText)
        RemainingTimeText->SetText(Utility::GetTimeInDaysFormat(static_cast<int>(remaining.TotalSeconds())));
    if (OfferHeaderText) OfferHeaderText->SetText(data.GetOfferHeader());
    // The callback holds this handle instead of the view, and checks it because loading may finish
    // after the icon is gone.
    eng::Handle<eng::Image> icon = OfferIcon;
    if (const ResourcesSprite* sprite = data.GetOfferIcon())
        ResourcesSprite(*sprite).LoadAsset([icon](std::shared_ptr<eng::Sprite> loaded) {
            if (!icon || !loaded) return;
            icon->sprite = loaded;
            icon->SetNativeSize();
        });
    // Set before the base showing, which reads the booster counts from this record.
    ProductData = record;
    BundleInAppItemView::OnItemShown();
}

void SpecialBundleInAppItemView::StopCountdown() { _countdown.Stop(); }

void SpecialBundleInAppItemView::DeactivateBundle() {
    StopCountdown();
    GetNode().SetActive(false);
}

}  // namespace Pellun::Casual::Market
