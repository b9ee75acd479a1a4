/*
 * Keeps the button's art and countdown in step with the current offer, whose model it asks for
 * through an event and then caches. Show decides whether the button is visible and fills it; while
 * enabled, the new-offer event fills it again and the all-granted event stops the countdown and
 * hides it. The art arrives through a callback, which may come after a newer fill has begun.
 */
#include "economy/offers/special_offer_button_view.h"

#include "economy/offers/special_offer_time_controller.h"
#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Market {

using PellunKit::Events::Bind;

void SpecialOfferButtonView::Awake() { _listener = EventManager::DoFireGetCurrentOfferModelEvent().Model; }

IOffer* SpecialOfferButtonView::Listener() {
    // Awake may have got no model; the question is then repeated at each use until one is found.
    if (!_listener) _listener = EventManager::DoFireGetCurrentOfferModelEvent().Model;
    return _listener;
}

void SpecialOfferButtonView::OnEnable() {
    EventManager::OnUpdateNewOffer += Bind(this, &SpecialOfferButtonView::UpdateNewOffer);
    EventManager::OnAllSpecialOffersPurchased += Bind(this, &SpecialOfferButtonView::AllSpecialOffersPurchased);
}

void SpecialOfferButtonView::OnDisable() {
    EventManager::OnUpdateNewOffer -= Bind(this, &SpecialOfferButtonView::UpdateNewOffer);
    EventManager::OnAllSpecialOffersPurchased -= Bind(this, &SpecialOfferButtonView::AllSpecialOffersPurchased);
    _countdown.Stop();
}

void SpecialOfferButtonView::Show() {
    const bool shown = EventManager::DoFireCanShowSpecialOfferOnMenuEvent() && Listener();
    // Activation comes first, since UpdateNewOffer returns early while the node is inactive.
    GetNode().SetActive(shown);
    if (shown) UpdateNewOffer();
}

void SpecialOfferButtonView::Hide() { _countdown.Stop(); }

void SpecialOfferButtonView::UpdateNewOffer() {
    IOffer* offer = Listener();
    if (!offer || !GetNode().ActiveInHierarchy()) return;
    if (const SpecialOfferTimeController* timer = offer->iTimer().Timer())
        _countdown.Start(*this, RemainingTimeText, timer->GetRemainingTime());
    const ResourcesSprite* icon = offer->iOfferItemData().GetOfferIcon();
    if (!icon) return;
    eng::Handle<SpecialOfferButtonView> self(this);
    // If a second fill starts before the first one's art arrives, _fills is 2 and the callback
    // holding 1 drops its sprite.
    const int fill = ++_fills;
    ResourcesSprite(*icon).LoadAsset([self, fill](std::shared_ptr<eng::Sprite> sprite) {
        if (!self || self->_fills != fill || !self->_icon || !sprite) return;
        self->_icon->sprite = std::move(sprite);
        self->_icon->SetNativeSize();
    });
}

void SpecialOfferButtonView::AllSpecialOffersPurchased() {
    _countdown.Stop();
    eng::Handle<eng::Node> node(&GetNode());
    eng::tween::DelayedCall(
        kHideDelay,
        [node] {
            if (node) node->SetActive(false);
        },
        true);
}

}  // namespace Pellun::Casual::Market
