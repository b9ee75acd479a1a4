#pragma once
// The event bar: the event's icon, the time left, the current step's count on a filling bar and its reward. The
// home screen's main panel shows it while an event runs, and a second copy sits inside the info popup; the event's
// owner fills whichever is on top. A tap on the home bar opens the info popup. When a step is claimed the bar
// swells, its reward rises to the middle of the screen and jumps back in as the next step's reward.
#include <functional>
#include <string>

#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"
#include "meta/live_ops/mini_live_ops_interfaces.h"
#include "meta/live_ops/mini_live_ops_view_parts.h"

class MiniLiveOpsViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Node> RewardIconTransform;
    eng::Handle<eng::Node> EventIconTransform;
    eng::Handle<eng::Image> FillBar;  // filled by the step's progress
    eng::Handle<eng::Button> InfoButton;
    eng::Handle<eng::Text> Count;
    eng::Handle<eng::Text> Time;
    eng::Handle<eng::Text> RewardCount;
    eng::Handle<eng::Image> RewardImage;
    eng::Handle<eng::Image> EventIcon;
    eng::Handle<eng::Node> RewardCountContainer;
    eng::Handle<eng::Node> MiniLiveOpsContainer;  // the whole bar
    ENG_FIELDS(RewardIconTransform, EventIconTransform, FillBar, InfoButton, Count, Time, RewardCount, RewardImage,
               EventIcon, RewardCountContainer, MiniLiveOpsContainer)
};

class MiniLiveOpsView : public PellunKit::UIView::BaseUIViewController<MiniLiveOpsViewRefs>, public IMiniLiveOps {
  public:
    // The claim: the bar swells and settles, the reward waits at the middle, then jumps back in.
    static constexpr float kSwellTime = 0.25f;
    static constexpr float kCoinPause = 1.5f;
    static constexpr float kBoosterPause = 1;
    static constexpr float kRiseTime = 0.5f;
    static constexpr float kJumpTime = 1;
    static constexpr float kSettleTime = 0.75f;
    static constexpr float kIconTime = 0.2f;
    // Where the reward waits: this many pixels above the middle of the screen.
    static constexpr int kCentreLift = 200;

    // Shows the bar and hands it to the event's owner, which fills it.
    void Show(std::any model) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override;

    void UpdateTicker(std::string text) override;
    void UpdateProgress(std::string text, float progress) override;
    void UpdateReward(ResourcesSprite sprite, std::string text) override;
    void UpdateEventIcon(ResourcesSprite sprite) override;
    void UpdateLiveOpsView(bool isCoinReward, std::function<void()> callBack) override;

    // The bar tapped: the info popup opens.
    void MiniLiveOpsBarClicked();
    // The world position of the reward icon, where a claimed reward starts its flight.
    eng::Vector3 GetRewardIconPosition();

  private:
    // Puts the parts that a claim moves back where it found them.
    void RestoreClaimedParts();

    NativeSpriteLoader _rewardSprite;
    NativeSpriteLoader _eventSprite;
    eng::Sequence _claim;
    bool _claimKept = false;
    eng::Vector3 _barScale{1}, _rewardScale{1}, _iconScale{1}, _rewardLocalPosition{0};
};
