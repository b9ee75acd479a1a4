#pragma once
// Rewarded videos: shown when one is ready, with the reward passed to the asker and reported to the game.
#include "kit/events/ad_events.h"
#include "services/ads/ad_network.h"

namespace Pellun::Casual::Ads {

class RewardedAdController {
  public:
    explicit RewardedAdController(IAdNetwork& adNetwork) : _adNetwork(&adNetwork) {}

    // Shows a video for the request; its callback receives false at once when none is ready, and true when the
    // reward is earned. A video closed early reports nothing.
    void ShowRewardedAd(const PellunKit::Events::AdEventData& data);

  private:
    IAdNetwork* _adNetwork;
};

}  // namespace Pellun::Casual::Ads
