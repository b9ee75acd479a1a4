#include "level_features/pause/level_pause_view.h"

#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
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
    if (refs.SettingsView) _settingsInitialPosition = refs.SettingsView->GetNode().LocalPosition();
    if (refs.LivesStatusView) _livesStatusInitialPosition = refs.LivesStatusView->LocalPosition();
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
    if (refs.SettingsView) {
        refs.SettingsView->GetNode().SetLocalPosition(_settingsInitialPosition);
        refs.SettingsView->Show(_canShowPrivacy);
    }
    _livesStatusTween.Kill();
    if (eng::Node* lives = refs.LivesStatusView.Get()) {
        lives->SetActive(false);
        lives->SetLocalPosition({_livesStatusInitialPosition.x, kAwayDelta, _livesStatusInitialPosition.z});
    }
    ShowTip();
}

void LevelPauseView::Hide() {
    BaseUIViewController::Hide();
    _livesStatusTween.Kill();
    if (_viewRefs && _viewRefs->SettingsView) _viewRefs->SettingsView->Hide();
}

void LevelPauseView::ShowTip() {
    if (!_viewRefs) return;
    if (_viewRefs->HintText) _viewRefs->HintText->text = EventManager::DoFireGetHintEvent(-1).Hint;
    eng::Node* tips = _viewRefs->TipsContainer.Get();
    if (!tips) return;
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
    if (IsClosing()) return;
    if (_viewAnimController) {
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
    // Short of lives the lives popup opens over this screen, in its paused form, and the level stays paused.
    if (!GameLivesGate::CanPlay(kRestartLives, true)) return;
    EventManager::DoFireHideViewEvent();
    EventManager::DoFireClearLevelStateEvent();
}

void LevelPauseView::PlayLivesAnimation(int count) {
    if (!EventManager::DoFireIsLifePurchasedEvent() || !_viewRefs) return;
    eng::Node* lives = _viewRefs->LivesStatusView.Get();
    if (!lives) return;
    _livesStatusTween.Kill();
    lives->SetActive(true);
    eng::Handle<eng::Node> h(lives);
    eng::Handle<Pellun::Casual::GameLives::LivesRewardView> reward = _viewRefs->LivesRewardView;
    const float restingY = _livesStatusInitialPosition.y;
    _livesStatusTween = eng::tween::Sequence();
    _livesStatusTween.Append(eng::tween::LocalMoveY(lives, restingY, 0.25f).Ease(eng::Ease::OutBack))
        .AppendCallback([reward, count] {
            if (reward) reward->Show(count);
        })
        .AppendInterval(kLivesStatusStay)
        .Append(eng::tween::LocalMoveY(lives, kAwayDelta, 0.25f))
        .OnComplete([h] {
            if (h) h->SetActive(false);
        });
    _livesStatusTween.RealTime();
}
