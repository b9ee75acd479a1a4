#pragma once
// The pause screen over a running level: "PAUSED", a gameplay tip (tap it for the next), the settings switches,
// and the ways on: resume (or the close button), restart, which costs a life and so needs two, and home. On a
// normal level with a running win streak the first restart press only warns that restarting ends the streak: the
// warning slides in where the settings were. When lives are bought from here, the lives widget slides in and the
// bought hearts fly into it.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/feedback/settings_view.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/view_animation_controller.h"
#include "meta/lives/lives_reward_view.h"

class LevelPauseViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Image> Overlay;
    eng::Handle<eng::Node> Container;
    eng::Handle<::SettingsView> SettingsView;  // the switches, embedded without close controls of their own
    eng::Handle<eng::Button> CloseButton;
    eng::Handle<eng::Button> RestartButton;
    eng::Handle<eng::Button> HomeButton;
    eng::Handle<eng::Button> ResumeButton;
    eng::Handle<eng::Button> TipsButton;
    eng::Handle<eng::Node> TipsContainer;
    eng::Handle<eng::Text> RestartButtonText;
    eng::Handle<eng::Text> ResumeButtonText;
    eng::Handle<eng::Text> HeaderText;
    eng::Handle<eng::Text> HintText;
    eng::Handle<Pellun::Casual::GameLives::LivesRewardView> LivesRewardView;
    eng::Handle<eng::Node> LivesStatusView;
    eng::Handle<eng::Node> StreakObj;  // the streak warning
    eng::Handle<eng::Node> StreakTransform;
    eng::Handle<eng::Text> StreakCount;
    eng::Handle<eng::Image> StreakProgress;
    eng::Handle<eng::Image> StreakBall;
    std::vector<std::shared_ptr<eng::Sprite>> WinSprites;  // step k at index k - 1
    ENG_FIELDS(Overlay, Container, SettingsView, CloseButton, RestartButton, HomeButton, ResumeButton, TipsButton,
               TipsContainer, RestartButtonText, ResumeButtonText, HeaderText, HintText, LivesRewardView,
               LivesStatusView, StreakObj, StreakTransform, StreakCount, StreakProgress, StreakBall, WinSprites)
};

class LevelPauseView : public PellunKit::UIView::BaseUIViewController<LevelPauseViewRefs> {
  public:
    // A restart costs one life and the new attempt needs one more.
    static constexpr int kRestartLives = 2;
    // The off-screen coordinate the lives widget waits at.
    static constexpr float kAwayDelta = 1500;
    // Streak lengths that fill the warning's bar.
    static constexpr float kStreakBarSteps = 3;
    // How long the lives widget stays after the hearts landed, in seconds of real time.
    static constexpr float kLivesStatusStay = 1.5f;

    void Show(std::any model) override;
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override;
    void InitializeButtons() override;
    void Initialize() override;

    // Closes, then resumes the level.
    void OnCloseClicked();
    // On a running streak the first press only warns; then restarts the level when two lives can be spared (or
    // lives are not being spent), otherwise offers lives.
    void OnRestartClicked();
    // Leaves the level for the home screen; the level stays in progress.
    void OnHomeClicked();
    // Shows the next tip in turn.
    void OnTipsClicked();
    // The bought lives fly into the lives widget, which slides in for them.
    void PlayLivesAnimation(int count);

  private:
    void ShowTip();
    // Whether a restart press should only warn that it ends the win streak.
    bool WarnsOfStreakLoss() const;
    void UpdateStreakPanel();
    void MoveStreakPanelIn();
    bool IsClosing() const { return _viewAnimController && _viewAnimController->IsClosing(); }

    std::unique_ptr<PellunKit::UIView::ViewAnimationController> _viewAnimController;
    eng::Vector3 _tipInitialScale{1, 1, 1};
    eng::Vector3 _settingsInitialPosition{0, 0, 0};
    eng::Vector3 _livesStatusInitialPosition{0, 0, 0};
    eng::Vector3 _streakInitialPosition{0, 0, 0};
    int _restartTapCount = 0;
    eng::Sequence _streakSequence;
    bool _canShowPrivacy = false;
    eng::Sequence _livesStatusTween;
};
