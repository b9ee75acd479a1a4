/*
 * Runs the pause screen as a set of sliding panels around remembered resting places. Initialize
 * records where the panels rest, Show puts them back to their starting state, and later presses or
 * events slide them in and out. A restart passes through two gates, the win streak warning and
 * then the lives check, before the screen is hidden and the level state cleared. The streak and
 * lives sequences are kept as members so that a new slide, Show or Hide can kill the running one.
 */
#include "level_features/pause/level_pause_view.h"

#include <algorithm>

#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "kit/config/text_constants.h"
#include "kit/events/event_manager.h"
#include "meta/lives/game_lives_gate.h"

using Pellun::Casual::GameLives::GameLivesGate;
using PellunKit::Events::Bind;
using PellunKit::UIView::ViewAnimationController;

void LevelPauseView::Initialize() {
    BaseUIViewController::Initialize();
    if (!_viewRefs) return;
    LevelPauseViewRefs& refs = *_viewRefs;
    if (refs.LivesRewardView) refs.LivesRewardView->Initialize();
    _canShowPrivacy = false;
    // The resting places are read from a laid-out screen; it is about to be shown anyway.
    SetState(true);
    if (eng::Canvas* canvas = eng::Canvas::Of(GetNode())) canvas->Layout();
    // Show and the slides move or scale these nodes, so their designed values have to be captured
    // before the first of those runs. Reading them later would take an off-screen place for the
    // resting one.
    if (refs.SettingsView) _settingsInitialPosition = refs.SettingsView->GetNode().LocalPosition();
    if (refs.LivesStatusView) _livesStatusInitialPosition = refs.LivesStatusView->LocalPosition();
    if (refs.StreakTransform) _streakInitialPosition = refs.StreakTransform->LocalPosition();
    if (refs.TipsContainer) _tipInitialScale = refs.TipsContainer->LocalScale();
    _viewAnimController = std::make_unique<ViewAnimationController>(refs.Container.Get(), refs.Overlay.Get());
}

void LevelPauseView::InitializeTexts() {
    if (!_viewRefs) return;
    if (_viewRefs->ResumeButtonText) _viewRefs->ResumeButtonText->text = "RESUME";
    if (_viewRefs->RestartButtonText) _viewRefs->RestartButtonText->text = "RESTART";
    if (_viewRefs->HeaderText) _viewRefs->HeaderText->text = "PAUSED";
}

void LevelPauseView::InitializeButtons() {
    if (!_viewRefs) return;
    LevelPauseViewRefs& refs = *_viewRefs;
    if (refs.TipsButton) refs.TipsButton->onClick.AddListener([this] { OnTipsClicked(); });
    if (refs.ResumeButton) refs.ResumeButton->onClick.AddListener([this] { OnCloseClicked(); });
    if (refs.CloseButton) refs.CloseButton->onClick.AddListener([this] { OnCloseClicked(); });
    if (refs.RestartButton) refs.RestartButton->onClick.AddListener([this] { OnRestartClicked(); });
    if (refs.HomeButton) refs.HomeButton->onClick.AddListener([this] { OnHomeClicked(); });
}

void LevelPauseView::RegisterEvents() {
    EventManager::OnLivesAnimate += Bind(this, &LevelPauseView::PlayLivesAnimation);
}

void LevelPauseView::UnregisterEvents() {
    EventManager::OnLivesAnimate -= Bind(this, &LevelPauseView::PlayLivesAnimation);
}

void LevelPauseView::Show(std::any model) {
    BaseUIViewController::Show(std::move(model));
    if (!_viewRefs) return;
    LevelPauseViewRefs& refs = *_viewRefs;
    if (_viewAnimController && refs.Container)
        _viewAnimController->MoveIn(eng::Vector3(0.7f), 0.3f, eng::Ease::OutBack);
    // The streak warning waits off to the left, hidden, and the settings are back; every pause warns afresh.
    _streakSequence.Kill();
    // Only x is moved away, to -1500; y and z keep their resting values, so MoveStreakPanelIn has
    // to animate x alone.
    if (eng::Node* streak = refs.StreakTransform.Get())
        streak->SetLocalPosition({-kAwayDelta, _streakInitialPosition.y, _streakInitialPosition.z});
    if (refs.StreakObj) refs.StreakObj->SetActive(false);
    if (refs.SettingsView) {
        // A finished warning slide leaves the settings inactive and at x 1500, so both the active
        // state and the position have to be restored.
        refs.SettingsView->GetNode().SetActive(true);
        refs.SettingsView->GetNode().SetLocalPosition(_settingsInitialPosition);
        refs.SettingsView->Show(_canShowPrivacy);
    }
    _livesStatusTween.Kill();
    if (eng::Node* lives = refs.LivesStatusView.Get()) {
        lives->SetActive(false);
        // The widget waits at y 1500 with its resting x, and PlayLivesAnimation brings it in along
        // y.
        lives->SetLocalPosition({_livesStatusInitialPosition.x, kAwayDelta, _livesStatusInitialPosition.z});
    }
    _restartTapCount = 0;
    ShowTip();
}

void LevelPauseView::Hide() {
    BaseUIViewController::Hide();
    _livesStatusTween.Kill();
    _streakSequence.Kill();
    // The embedded settings view got its own Show call, so it needs the matching Hide.
    if (_viewRefs && _viewRefs->SettingsView) _viewRefs->SettingsView->Hide();
}

void LevelPauseView::ShowTip() {
    if (!_viewRefs) return;
    if (_viewRefs->HintText) _viewRefs->HintText->text = EventManager::DoFireGetHintEvent(-1).Hint;
    eng::Node* tips = _viewRefs->TipsContainer.Get();
    if (!tips) return;
    // Quick taps can start a tip while the last one is still growing; the old tween is killed so
    // that two do not set the scale at once.
    eng::tween::Kill(tips);
    tips->SetLocalScale(0);
    eng::tween::Scale(tips, _tipInitialScale, 0.25f).Ease(eng::Ease::OutBack);
}

void LevelPauseView::OnTipsClicked() {
    if (IsClosing()) return;
    ShowTip();
    PlayButtonImpact();
}

void LevelPauseView::OnCloseClicked() {
    // The screen stays up while MoveOut plays, and without this check a second press would start
    // another close. The other buttons test the same thing.
    if (IsClosing()) return;
    if (_viewAnimController) {
        // The resume event waits for the end of the slide out, so the level does not run under a
        // screen that is still leaving. Without an animation controller it fires at once.
        _viewAnimController->MoveOut([] { EventManager::DoFireResumeGameEvent(); }, 0.2f, eng::Ease::InBack);
    } else {
        EventManager::DoFireResumeGameEvent();
    }
    PlayButtonImpact();
}

void LevelPauseView::OnHomeClicked() {
    if (IsClosing()) return;
    PlayButtonImpact();
    EventManager::DoFireStopGameEvent();
}

void LevelPauseView::OnRestartClicked() {
    if (IsClosing()) return;
    PlayButtonImpact();
    // With a streak of 2 on a normal level, the first press finds the count at 0, raises it to 1,
    // shows the warning and returns. The second press finds 1, skips the warning and goes on to
    // the lives check.
    if (WarnsOfStreakLoss()) {
        ++_restartTapCount;
        UpdateStreakPanel();
        MoveStreakPanelIn();
        return;
    }
    // After a refused restart the next press warns again.
    _restartTapCount = 0;
    // Short of lives the lives popup opens over this screen, in its paused form, and the level stays paused.
    if (!GameLivesGate::CanPlay(kRestartLives, true)) return;
    EventManager::DoFireHideViewEvent();
    EventManager::DoFireClearLevelStateEvent();
}

bool LevelPauseView::WarnsOfStreakLoss() const {
    // A daily challenge never breaks the streak; a warning already shown is not shown again.
    return _restartTapCount <= 0 && !EventManager::DoFireIsChallengeLevelEvent() &&
           EventManager::DoFireGetCurrentStreakCountEvent() > 0;
}

void LevelPauseView::UpdateStreakPanel() {
    if (!_viewRefs) return;
    LevelPauseViewRefs& refs = *_viewRefs;
    const int streak = EventManager::DoFireGetCurrentStreakCountEvent();
    if (refs.StreakBall && !refs.WinSprites.empty()) {
        // Streak 1 uses the first sprite, and longer streaks stay on the last one. With 3 sprites
        // a streak of 5 gives clamp(4, 0, 2) = 2; a streak of 0 would give -1 and is raised to 0.
        const int index = std::clamp(streak - 1, 0, static_cast<int>(refs.WinSprites.size()) - 1);
        refs.StreakBall->sprite = refs.WinSprites[index];
    }
    if (refs.StreakProgress)
        refs.StreakProgress->fillAmount = std::clamp(static_cast<float>(streak) / kStreakBarSteps, 0.f, 1.f);
    if (refs.StreakCount)
        refs.StreakCount->SetText(TextConstants::CurrentStreak + " <color=#FFCC31>" + std::to_string(streak) +
                                  "</color>");
}

void LevelPauseView::MoveStreakPanelIn() {
    if (!_viewRefs) return;
    LevelPauseViewRefs& refs = *_viewRefs;
    _streakSequence.Kill();
    if (refs.StreakObj) refs.StreakObj->SetActive(true);
    _streakSequence = eng::tween::Sequence();
    if (eng::Node* streak = refs.StreakTransform.Get())
        _streakSequence.Insert(
            0, eng::tween::LocalMoveX(streak, _streakInitialPosition.x, 0.25f).Ease(eng::Ease::OutBack));
    // The completion callback runs after this method has returned, so it captures a handle it can
    // test instead of a reference to the refs.
    eng::Handle<::SettingsView> settings = refs.SettingsView;
    // Both moves are inserted at time 0, so the settings leave to the right while the warning
    // comes in from the left.
    if (settings) _streakSequence.Insert(0, eng::tween::LocalMoveX(&settings->GetNode(), kAwayDelta, 0.25f));
    // The warning takes the settings' place.
    _streakSequence.OnComplete([settings] {
        if (settings) settings->GetNode().SetActive(false);
    });
}

void LevelPauseView::PlayLivesAnimation(int count) {
    // The event can fire for lives that were not bought; those get no animation here.
    if (!EventManager::DoFireIsLifePurchasedEvent() || !_viewRefs) return;
    eng::Node* lives = _viewRefs->LivesStatusView.Get();
    if (!lives) return;
    _livesStatusTween.Kill();
    lives->SetActive(true);
    eng::Handle<eng::Node> h(lives);
    eng::Handle<Pellun::Casual::GameLives::LivesRewardView> reward = _viewRefs->LivesRewardView;
    const float restingY = _livesStatusInitialPosition.y;
    _livesStatusTween = eng::tween::Sequence();
    // The steps run one after another: 0.25 to slide in, the hearts started by the callback, a
    // stay of 1.5 and 0.25 to slide out, 2 seconds in all. The stay is counted from the moment the
    // hearts start.
    _livesStatusTween.Append(eng::tween::LocalMoveY(lives, restingY, 0.25f).Ease(eng::Ease::OutBack))
        .AppendCallback([reward, count] {
            if (reward) reward->Show(count);
        })
        .AppendInterval(kLivesStatusStay)
        .Append(eng::tween::LocalMoveY(lives, kAwayDelta, 0.25f))
        .OnComplete([h] {
            if (h) h->SetActive(false);
        });
    // Runs the sequence on real time, so it does not depend on the game clock while the level is
    // paused.
    _livesStatusTween.RealTime();
}
