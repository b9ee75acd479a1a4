/*
 * Keeps the remove-ads grant as a saved flag with a copy in memory, and serves three hub events
 * for as long as the object lives. Queries read the copy; a grant updates both before the ads
 * handler hears of it.
 */
#include "services/ads/remove_ads_controller.h"

#include "kit/events/event_manager.h"

namespace Pellun::Casual::Ads {

using PellunKit::Events::Bind;

// The saved flag is read once, with false as the default; _adsState is declared before
// _noAdsPurchased and is therefore built first.
RemoveAdsController::RemoveAdsController(IRemoveAds* removeAdsHandler)
    : _noAdsPurchased(_adsState.GetState(false)), _removeAdsHandler(removeAdsHandler) {
    EventManager::IsRemoveAdsPurchased += Bind(this, &RemoveAdsController::IsRemoveAdsPurchased);
    EventManager::CanShowRemoveAdsOption += Bind(this, &RemoveAdsController::CanShowRemoveAdsOption);
    EventManager::OnRemoveAdsPurchased += Bind(this, &RemoveAdsController::RemoveAdsPurchased);
}

RemoveAdsController::~RemoveAdsController() {
    EventManager::IsRemoveAdsPurchased -= Bind(this, &RemoveAdsController::IsRemoveAdsPurchased);
    EventManager::CanShowRemoveAdsOption -= Bind(this, &RemoveAdsController::CanShowRemoveAdsOption);
    EventManager::OnRemoveAdsPurchased -= Bind(this, &RemoveAdsController::RemoveAdsPurchased);
}

void RemoveAdsController::RemoveAdsPurchased() {
    _noAdsPurchased = true;
    _adsState.SetState(true);
    if (_removeAdsHandler) _removeAdsHandler->RemoveAdsPurchased();
}

}  // namespace Pellun::Casual::Ads
