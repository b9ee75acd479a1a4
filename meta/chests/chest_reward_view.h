#pragma once
// The chest reward screen, opened over the home screen by a chest opening: the closed chest bounces in, a tap
// opens it and its first page's rewards fly out into their slots one by one; a video opens one more page while
// videos remain; the claim flies the coins and boosters into the home screen. Each page's boosters are credited
// as it opens and the opening stays saved until the claim gives its coins (see ChestOpening), so a screen brought
// back after the game was closed shows the pages already opened and continues from there.
#include <memory>
#include <vector>

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/render/draw2d.h"
#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/view_animation_controller.h"
#include "kit/util/pool.h"
#include "meta/chests/chest_records.h"
#include "meta/chests/chest_reward_container_controller.h"

class ChestRewardViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Node> Container;  // the popup body, for its open animation
    eng::Handle<eng::Image> Overlay;
    eng::Handle<eng::Text> TitleText;
    eng::Handle<eng::Button> ClaimButton;
    eng::Handle<eng::Button> TapToOpenButton;
    eng::Handle<eng::Button> RvButton;
    eng::Handle<eng::Text> ClaimButtonText;
    eng::Handle<eng::Text> RvButtonText;
    eng::Handle<eng::Text> RvBannerText;
    eng::Handle<eng::Node> RewardContainer1;
    eng::Handle<eng::Node> RewardContainer2;
    eng::Handle<eng::Node> TapTextTransform;
    eng::Handle<eng::Node> ChestTransform;
    eng::Handle<eng::Node> ChestRewardContainer;  // parent of the pooled items
    eng::Handle<eng::Animator> ChestAnimator;
    eng::Handle<eng::ParticleSystem> ChestOpenParticle;
    eng::Handle<ChestRewardContainerController> ChestReward;  // the item template, kept hidden
    std::vector<eng::Handle<eng::Node>> RewardRefPositions;   // the reward slots, in order
    std::vector<eng::Handle<eng::Node>> ClaimButtonRects;     // widen with the claim button
    eng::Handle<eng::Image> ChestTopOpenImg;
    eng::Handle<eng::Image> ChestTopCloseImg;
    eng::Handle<eng::Image> ChestBottomImg;
    std::shared_ptr<eng::Sprite> LevelChestTopOpenSprite;
    std::shared_ptr<eng::Sprite> LevelChestTopCloseSprite;
    std::shared_ptr<eng::Sprite> LevelChestBottomSprite;
    std::shared_ptr<eng::Sprite> StarChestTopOpenSprite;
    std::shared_ptr<eng::Sprite> StarChestTopCloseSprite;
    std::shared_ptr<eng::Sprite> StarChestBottomSprite;
    ENG_FIELDS(Container, Overlay, TitleText, ClaimButton, TapToOpenButton, RvButton, ClaimButtonText, RvButtonText,
               RvBannerText, RewardContainer1, RewardContainer2, TapTextTransform, ChestTransform, ChestRewardContainer,
               ChestAnimator, ChestOpenParticle, ChestReward, RewardRefPositions, ClaimButtonRects, ChestTopOpenImg,
               ChestTopCloseImg, ChestBottomImg, LevelChestTopOpenSprite, LevelChestTopCloseSprite,
               LevelChestBottomSprite, StarChestTopOpenSprite, StarChestTopCloseSprite, StarChestBottomSprite)
};

class ChestRewardView : public PellunKit::UIView::BaseUIViewController<ChestRewardViewRefs> {
  public:
    static inline const int ChestInKey = eng::StringToHash("ChestIn");
    static inline const int ChestOpenKey = eng::StringToHash("ChestOpen");
    static inline const int DefaultKey = eng::StringToHash("Default");
    static inline const int ChestCloseKey = eng::StringToHash("ChestClose");
    // Seconds of real time: from the tap to the first reward, between two rewards, and before an item flies.
    static constexpr float kFirstRewardDelay = 0.65f;
    static constexpr float kRewardInterval = 0.4f;
    static constexpr float kItemFlyDelay = 0.5f;
    // The claim's boosters leave for the home screen this long after the claim.
    static constexpr float kBoostFlyDelay = 2;
    // How far below its place a hidden button waits, and the width of the claim button once it stands alone.
    static constexpr float kButtonDrop = 600;
    static constexpr float kWideClaimWidth = 798;

    ~ChestRewardView() override;
    // The model is the opening's RewardModel.
    void Show(std::any model) override;
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override;
    void InitializeButtons() override;
    void Initialize() override;

    // The player taps the closed chest (and the screen opens the next page after a video): the page opens.
    void TapToOpen();
    // The claim button.
    void ClaimRewards();
    void OnRvButtonClicked();
    void ShowRvRewards(bool watched);

    // The pages this opening can open: the free one and one per video, as far as the chest has pages.
    int PagesOffered() const;
    // The items shown now.
    const std::vector<eng::Handle<ChestRewardContainerController>>& RewardList() const { return _rewardList; }

  private:
    void ResetView();
    void StartTapTextLoop();
    void ShowRewards();
    void PageDone();
    void MoveButtonsIn();
    void SetClaimButton();
    void SetChestSprites();
    void ScheduleShowRewards(float delay);
    ChestRewardContainerController* ItemOf(int index) const;

    ChestType _type = ChestType::Level;
    eng::Sequence _tapTextSequence;
    eng::Vector3 _claimBtnDefaultPosition{0};
    eng::Vector3 _rvBtnDefaultPosition{0};
    eng::Vector3 _claimBtnDownPosition{0};
    eng::Vector3 _rvBtnDownPosition{0};
    eng::Vector3 _rewardDefaultPosition{0};
    eng::Vector2 _claimButtonDefaultSize{0, 0};
    std::vector<eng::Vector2> _claimRectDefaultSizes;
    int _rewardIndex = -1;
    int _containerIndex = 0;
    int _chestIndex = 0;
    int _revealPage = 0;  // the page whose entries are coming out
    int _uniqueRewardCount = 0;
    bool _revealing = false;
    bool _claimed = false;
    RewardModel _rewardModel;
    std::unique_ptr<PellunKit::ResourcePool::Pool<ChestRewardContainerController>> _rewardInfoPool;
    std::vector<eng::Handle<ChestRewardContainerController>> _rewardList;
    std::unique_ptr<PellunKit::UIView::ViewAnimationController> _popup;
    eng::Tween _revealCall;
    std::vector<eng::Sequence> _buttonMoves;
};
