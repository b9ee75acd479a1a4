#pragma once
// What the event's owner sees of an event bar, and the model of the reward popup. The home screen's bar and the
// copy inside the info popup are both bars: the owner fills whichever is on top and counts down on it.
#include <functional>
#include <string>

#include "kit/util/resources_asset.h"

class IMiniLiveOps {
  public:
    virtual ~IMiniLiveOps() = default;
    // Shows the time left.
    virtual void UpdateTicker(std::string text) = 0;
    // Shows the step's count and fills the bar to `progress` (0 to 1).
    virtual void UpdateProgress(std::string text, float progress) = 0;
    // Shows the step's reward and its amount.
    virtual void UpdateReward(ResourcesSprite sprite, std::string text) = 0;
    // Shows the event's icon.
    virtual void UpdateEventIcon(ResourcesSprite sprite) = 0;
    // Plays the claim: the reward leaves the bar and the next one drops into it; `callBack` runs at the end.
    virtual void UpdateLiveOpsView(bool isCoinReward, std::function<void()> callBack) = 0;
};

// The reward popup's model: the step's reward and its amount.
struct MiniLiveOpsRewardViewModel {
    ResourcesSprite RewardSprite;
    int RewardCount = 0;
};
