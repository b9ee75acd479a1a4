#pragma once
// The reward popup of a complete step: the event's title and icon over the step's reward. The claim button pays
// it once; the video button pays it twice once a rewarded video has been watched, and a video that does not play
// leaves the popup open with nothing paid. It has no close button: a claim is the way out.
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/curve_text_mesh.h"
#include "kit/ui/view_animation_controller.h"
#include "meta/live_ops/mini_live_ops_view_parts.h"

class MiniLiveOpsRewardViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Node> Container;
    eng::Handle<eng::Image> Overlay;
    eng::Handle<eng::Image> RewardImage;
    eng::Handle<eng::Text> RewardCountText;
    eng::Handle<eng::Text> EventTitle;
    eng::Handle<eng::Image> EventIcon;
    eng::Handle<eng::Button> ClaimButton;
    eng::Handle<eng::Button> RvButton;
    eng::Handle<UI::CurveTextMesh> HeaderText;
    ENG_FIELDS(Container, Overlay, RewardImage, RewardCountText, EventTitle, EventIcon, ClaimButton, RvButton,
               HeaderText)
};

class MiniLiveOpsRewardView : public PellunKit::UIView::BaseUIViewController<MiniLiveOpsRewardViewRefs> {
  public:
    static constexpr const char* kRvPlacement = "liveOps_reward_multiplier";

    void Initialize() override;
    // The model is a MiniLiveOpsRewardViewModel.
    void Show(std::any model) override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override;

    void ClaimButtonClicked();
    void RvButtonClicked();
    // How strongly a title of `length` units bends on this popup's ribbon.
    static int CurveScaleFor(int length);

  private:
    void Fill(const std::string& title, const ResourcesSprite& eventSprite, const ResourcesSprite& rewardSprite,
              int rewardCount);
    void RvWatched(bool watched);
    // Pays with `multiplier` and closes; a popup already closing pays nothing more.
    void Claim(int multiplier);
    bool IsClosing() const { return _claimed || (_viewAnimationController && _viewAnimationController->IsClosing()); }

    std::unique_ptr<PellunKit::UIView::ViewAnimationController> _viewAnimationController;
    float _iconInitialYPosition = 0;
    NativeSpriteLoader _rewardSprite;
    NativeSpriteLoader _eventSprite;
    bool _claimed = false;
};
