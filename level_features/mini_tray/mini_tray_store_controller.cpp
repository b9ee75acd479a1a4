/*
 * Decides whether the level has the extra tray slot, from two saved flags: one for a slot owned
 * for good, which wins over everything, and one for a slot won by video, which counts only on a
 * Normal level. Requests arrive through the event hub, and changes go back out as purchased or
 * removed events. The level flow has to report the level type before a load and reset the video
 * slot when a level ends.
 */
#include "level_features/mini_tray/mini_tray_store_controller.h"

#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Events::AdEventData;
using PellunKit::Events::Bind;
using PellunKit::UIView::Views;

namespace {
double OfferInterval() {
    const auto& config = PellunKit::Configurations::Configs::AppConfigs;
    // Without a config the interval is 0, which sets no least time between two offers.
    return config ? config->MinTimeToShowMiniTrayRvOffer : 0;
}
}  // namespace

MiniTrayStoreController::MiniTrayStoreController(eng::Component& /*runner*/)
    : _offerTimer(kOfferShownTimeKey, OfferInterval()) {
    // Read once into a member that the other methods test first; PermanentMiniTrayPurchased later
    // updates the member and the saved flag together.
    _isPermanentlyPurchased = _purchasedState.GetState(false);
    EventManager::ShowMiniTrayOffer += Bind(this, &MiniTrayStoreController::ShowMiniTrayRvOffer);
    EventManager::PurchaseMiniTrayThroughRV += Bind(this, &MiniTrayStoreController::PurchaseMiniTrayThroughRV);
    EventManager::IsMiniTrayPurchased += Bind(this, &MiniTrayStoreController::IsMiniTrayPurchased);
    EventManager::IsPermanentMiniTrayPurchased += Bind(this, &MiniTrayStoreController::IsPermanentMiniTrayPurchased);
    EventManager::PermanentMiniTrayPurchased += Bind(this, &MiniTrayStoreController::PermanentMiniTrayPurchased);
}

MiniTrayStoreController::~MiniTrayStoreController() {
    // Mirrors the constructor's list: a handler added there has to be removed here, or the hub
    // would call into a destroyed controller.
    EventManager::ShowMiniTrayOffer -= Bind(this, &MiniTrayStoreController::ShowMiniTrayRvOffer);
    EventManager::PurchaseMiniTrayThroughRV -= Bind(this, &MiniTrayStoreController::PurchaseMiniTrayThroughRV);
    EventManager::IsMiniTrayPurchased -= Bind(this, &MiniTrayStoreController::IsMiniTrayPurchased);
    EventManager::IsPermanentMiniTrayPurchased -= Bind(this, &MiniTrayStoreController::IsPermanentMiniTrayPurchased);
    EventManager::PermanentMiniTrayPurchased -= Bind(this, &MiniTrayStoreController::PermanentMiniTrayPurchased);
}

void MiniTrayStoreController::UpdateLevelType(LevelType levelType) {
    if (_isPermanentlyPurchased) return;
    _levelType = levelType;
    // The saved flag is only read here. A slot won by video is masked on a level of another type
    // and comes back with the next Normal one, unless ResetMiniTrayPurchase has cleared it in
    // between.
    if (levelType == LevelType::Normal && _purchasedFromRvState.GetState(false))
        EventManager::DoFireMiniTrayPurchasedEvent();
    else
        EventManager::DoFireMiniTrayRemovedEvent();
}

void MiniTrayStoreController::ResetMiniTrayPurchase() {
    if (_isPermanentlyPurchased) return;
    _purchasedFromRvState.SetState(false);
    EventManager::DoFireMiniTrayRemovedEvent();
}

bool MiniTrayStoreController::IsMiniTrayPurchased() {
    if (_isPermanentlyPurchased) return true;
    return _levelType == LevelType::Normal && _purchasedFromRvState.GetState(false);
}

void MiniTrayStoreController::PermanentMiniTrayPurchased() {
    // Set before the event fires, so a listener that asks IsMiniTrayPurchased in response is
    // already told true.
    _isPermanentlyPurchased = true;
    _purchasedState.SetState(true);
    EventManager::DoFireMiniTrayPurchasedEvent();
}

void MiniTrayStoreController::ShowMiniTrayRvOffer() {
    // A level that already has the slot (owned for good, or won by video for it) is offered nothing.
    if (IsMiniTrayPurchased()) return;
    if (!_offerTimer.IsTimeCompleted(true)) return;
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::MiniTrayOfferView));
}

bool MiniTrayStoreController::PurchaseMiniTrayThroughRV() {
    // The callback holds a weak pointer, which does not prolong _alive; once the controller and
    // its member are destroyed it reads as expired, and `this` is not touched.
    std::weak_ptr<int> alive = _alive;
    return EventManager::DoFireShowAdEvent(AdEventData(
        Ads::AdType::RewardedVideo, kPlacement,
        [this, alive](bool watched) {
            if (!alive.expired()) OnRvResult(watched);
        },
        Ads::InterstitialType::Menu, true, false, false));
}

void MiniTrayStoreController::OnRvResult(bool watched) {
    if (!watched) return;
    // Saved before the screen closes, so the level that resumes under it already counts the slot as there.
    _purchasedFromRvState.SetState(true);
    // The view is named because the answer comes later, when another screen could be the current
    // one.
    EventManager::DoFireHideViewEvent(Views::MiniTrayOfferView);
    EventManager::DoFireMiniTrayPurchasedEvent();
}

}  // namespace Pellun::Casual::Quorrel
