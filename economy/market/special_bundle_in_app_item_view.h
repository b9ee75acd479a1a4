#pragma once
// The shop's slot of the current special offer: the offer's bundle with its header, icon and the time it has
// left, counted down once a second while the slot is active. A new offer becoming current shows at once.
#include "economy/market/bundle_in_app_item_view.h"
#include "economy/offers/offer_countdown.h"
#include "economy/offers/offer_interfaces.h"
#include "engine/ui/image.h"

namespace Pellun::Casual::Market {

class SpecialBundleInAppItemView : public BundleInAppItemView {
  public:
    eng::Handle<eng::Text> RemainingTimeText;
    eng::Handle<eng::Text> OfferHeaderText;
    eng::Handle<eng::Image> OfferIcon;
    ENG_FIELDS_BASE(BundleInAppItemView, RemainingTimeText, OfferHeaderText, OfferIcon)

    // Shows `offer`; without one (no offer to show) the slot stays as it is.
    void OnItemShown(IOffer* offer);
    using BundleInAppItemView::OnItemShown;
    void LoadSpecialOfferData(IOffer* offer);
    // A new offer became current.
    void UpdateNewOffer();
    // Stops the countdown and puts the slot away.
    void DeactivateBundle();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    IOffer* Listener() const { return listener; }

  private:
    void StopCountdown();

    IOffer* listener = nullptr;
    OfferCountdown _countdown;
    bool _listening = false;
};

}  // namespace Pellun::Casual::Market
