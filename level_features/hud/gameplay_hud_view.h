#pragma once
// The screen over the ball while a level is played: the level header with the clock, the stars counter with
// its combo bar and the praise banner, the pause button, the skip button once the player has lost the level
// often enough, the row of in-level booster buttons with their fly-ins, the live-ops event's counter, and an
// input blocker that gameplay raises while it must not be disturbed. Showing slides everything in; hiding slides
// it out and keeps listening until the slide has ended, so a show that follows at once finds the HUD still open.
#include <vector>

#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/game/level_records.h"
#include "kit/ui/base_ui_view_controller.h"
#include "level_features/boosters/boosters_reward_view.h"
#include "level_features/boosters/gameplay/freeze_time_boost_view.h"
#include "level_features/boosters/gameplay/hint_boost_view.h"
#include "level_features/boosters/gameplay/shuffle_boost_view.h"
#include "level_features/hud/mini_live_ops_prop_collection_view.h"
#include "level_features/power_ups/power_up_rv_view.h"
#include "match/clock/clock_view.h"
#include "match/feedback/appreciation_banner_view.h"
#include "match/stars/stars_view.h"

class GameplayHudViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Node> ChallengeHeader;
    eng::Handle<eng::Text> ChallengeHeaderText;
    eng::Handle<::ClockView> ClockView;
    eng::Handle<eng::Button> PauseButton;
    eng::Handle<Pellun::Casual::Quorrel::StarsView> StarsView;
    eng::Handle<eng::Node> PauseViewContainer;
    eng::Handle<Pellun::Casual::Quorrel::AppreciationBannerView> AppreciationBannerView;
    eng::Handle<eng::Node> LevelTransform;
    eng::Handle<eng::Text> LevelText;
    eng::Handle<eng::Node> InputBlocker;
    eng::Handle<eng::Button> SkipButton;
    // What the skip's move in and out scale; active exactly while the skip is offered.
    eng::Handle<eng::Node> SkipButtonContainer;
    // The video mark: the next skip costs a rewarded video.
    eng::Handle<eng::Node> SkipButtonIcon;
    eng::Handle<::HintBoostView> HintBoostView;
    eng::Handle<::FreezeTimeBoostView> FreezeBoostView;
    eng::Handle<::ShuffleBoostView> ShuffleBoostView;
    // The booster row, placed clear of the tray and of the banner.
    eng::Handle<eng::Node> BoostsContainer;
    // Where the booster tutorials sit; they move with the row.
    std::vector<eng::Handle<eng::Node>> BoostTutorialContainers;
    eng::Handle<::BoostersRewardView> HintRewardView;
    eng::Handle<::BoostersRewardView> ShuffleRewardView;
    eng::Handle<::BoostersRewardView> FreezeRewardView;
    // Where flying booster icons start, and where each kind's icons land.
    eng::Handle<eng::Node> StartPoint;
    eng::Handle<eng::Node> HintPoint;
    eng::Handle<eng::Node> FreezePoint;
    eng::Handle<eng::Node> ShufflePoint;
    // The live-ops event's counter, where tapped collectables land.
    eng::Handle<::MiniLiveOpsPropCollectionView> MiniLiveOpsPropCollectionView;
    eng::Handle<Pellun::Casual::Quorrel::PowerUpRvView> PowerUpRvView;
    ENG_FIELDS(ChallengeHeader, ChallengeHeaderText, ClockView, PauseButton, StarsView, PauseViewContainer,
               AppreciationBannerView, LevelTransform, LevelText, InputBlocker, SkipButton, SkipButtonContainer,
               SkipButtonIcon, HintBoostView, FreezeBoostView, ShuffleBoostView, BoostsContainer,
               BoostTutorialContainers, HintRewardView, ShuffleRewardView, FreezeRewardView, StartPoint, HintPoint,
               FreezePoint, ShufflePoint, MiniLiveOpsPropCollectionView, PowerUpRvView)
};

class GameplayHudView : public PellunKit::UIView::BaseUIViewController<GameplayHudViewRefs> {
  public:
    // How far the pause button slides out to the right, in canvas units.
    static constexpr float kPauseMoveOutDistance = 300;

    void Show(std::any model) override;
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override;
    void Initialize() override;

    // Which header shows, and its text.
    void SetHeader(GameplayHeaderEventData data);
    void SetInputBlocker(bool isActive);
    // The freeze booster hides the level text at once while it runs.
    void FreezeStateChanged(bool state);
    void SetHeaderPosition(bool moveIn);
    void OnPauseClicked();
    // Shows the skip button when the level skip offers it, with the video mark once the free skip is spent.
    void UpdateSkipButton();
    // Asks for the skip; a refused one (no video to show) leaves the button.
    void OnSkipClicked();
    // How far the booster row rises over the banner, and how much lower it sits with the longer tray.
    static constexpr float kBannerOffset = 170;
    static constexpr float kMiniTrayOffset = -32;
    // A newly unlocked kind was claimed: three of its icons fly into its button. The pre-level kinds have none.
    void AddBoost(LevelBoostType type);
    // The boosters won outside the level fly into their buttons, and the icons to add start again from none.
    void AddRewardedBoosters();
    // Places the booster row (and the tutorials' places) for the tray in use.
    void PlaceBoostsForTray();
    // True: the row rises over the banner; false: back to its place for the tray.
    void BannerAdStateUpdated(bool isShown);

  private:
    void MoveInPause();
    void MoveOutPause(bool atOnce);
    void MoveInHeader();
    void MoveOutHeader(bool atOnce);
    void MoveOutAll(bool atOnce);
    void MoveOutSkip(bool atOnce);
    void PlaceBoosts(float yOffset);
    BaseGameplayBoostView* BoostButton(LevelBoostType type) const;
    BoostersRewardView* RewardView(LevelBoostType type) const;
    eng::Node* LandingPoint(LevelBoostType type) const;
    void ShowRewardedBoosts(LevelBoostType type, int count);

    eng::Vector3 _pauseInitialPosition{0};
    eng::Vector3 _boostersInitialPosition{0};
    eng::Vector3 _boostersTutorialInitialPosition{0};
    eng::Tween _hideViewTween;
};
