/*
 * Asks the network for a ready video and either shows it or reports its absence at once. The
 * result arrives through a lambda that answers the asker first and the hub's two events after.
 */
#include "services/ads/rewarded_ad_controller.h"

#include "engine/core/log.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Ads {

using PellunKit::Events::AdEventData;
using PellunKit::Events::AdShownEventData;
using PellunKit::Events::RVShownEventData;

void RewardedAdController::ShowRewardedAd(const AdEventData& data) {
    if (_adNetwork->IsRewardedAdLoaded()) {
        // The request is captured by value, since the lambda can outlive the caller's data.
        _adNetwork->ShowRewardedAd(data.Placement, [data](bool result) {
            if (data.CallBack) data.CallBack(result);
            EventManager::DoFireAdShownEvent(AdShownEventData(data.AdType, data.Placement));
            EventManager::DoFireRewardedVideoAdShownEvent(RVShownEventData(data.Placement, result));
        });
        return;
    }
    EventManager::DoFireAdNotAvailableEvent();
    if (data.CallBack) data.CallBack(false);
    eng::log::Info("Rewarded Ad not Loaded");
}

}  // namespace Pellun::Casual::Ads
