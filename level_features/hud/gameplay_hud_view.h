#pragma once
// The screen over the ball while a level is played: the level header with the clock, the stars counter with
// its combo bar and the praise banner, the pause button, the skip button once
// the player has lost the level often enough, and an input blocker that gameplay raises while it
// must not be disturbed. Showing slides everything in; hiding slides it out and keeps listening until the
// slide has ended, so a show that follows at once finds the HUD still open.
#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/game/level_records.h"
#include "kit/ui/base_ui_view_controller.h"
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
    ENG_FIELDS(ChallengeHeader, ChallengeHeaderText, ClockView, PauseButton, StarsView, PauseViewContainer,
               AppreciationBannerView, LevelTransform, LevelText, InputBlocker, SkipButton, SkipButtonContainer,
               SkipButtonIcon)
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

  private:
    void MoveInPause();
    void MoveOutPause(bool atOnce);
    void MoveInHeader();
    void MoveOutHeader(bool atOnce);
    void MoveOutAll(bool atOnce);
    void MoveOutSkip(bool atOnce);

    eng::Vector3 _pauseInitialPosition{0};
    eng::Tween _hideViewTween;
};
