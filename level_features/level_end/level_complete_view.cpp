#include "level_features/level_end/level_complete_view.h"

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/config/text_constants.h"
#include "kit/events/event_manager.h"
#include "meta/lives/game_lives_gate.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Events::AdEventData;
using PellunKit::Events::Bind;
namespace Ads = Pellun::Casual::Ads;

namespace {
const int kShow = eng::Animator::StringToHash("Show");
const int kHide = eng::Animator::StringToHash("Hide");

void RequestInterstitial(const char* placement) {
    EventManager::DoFireShowAdEvent(
        AdEventData(Ads::AdType::Interstitial, placement, {}, Ads::InterstitialType::Menu, true, false, false));
}
void SetActive(eng::Node* node, bool active) {
    if (node) node->SetActive(active);
}
eng::Node* NodeOf(eng::Button* button) { return button ? &button->GetNode() : nullptr; }
}  // namespace

void LevelCompleteView::Initialize() {
    LevelEndView::Initialize();
    if (_viewRefs) {
        if (eng::Node* next = NodeOf(_viewRefs->NextButton.Get())) _nextButtonScale = next->LocalScale();
        if (eng::Node* home = NodeOf(_viewRefs->HomeButton.Get())) _homeButtonScale = home->LocalScale();
    }
    if (auto* production = LevelCompleteProductionView.Get())
        production->OnCloseView.AddListener([this] { ProductionClosed(); });
}

void LevelCompleteView::InitializeTexts() {
    if (!_viewRefs) return;
    if (_viewRefs->NextButtonText) _viewRefs->NextButtonText->SetText(TextConstants::Continue);
    if (_viewRefs->HomeButtonText) _viewRefs->HomeButtonText->SetText(TextConstants::Home);
    if (_viewRefs->HeaderText) _viewRefs->HeaderText->SetText(TextConstants::LevelComplete);
}

void LevelCompleteView::Show(std::any model) {
    LevelEndView::Show(model);
    StopWaitingForUnlock();
    if (!_viewRefs) return;
    if (eng::Animator* header = _viewRefs->HeaderAnimator.Get()) header->SetTrigger(kShow);
    SetActive(_viewRefs->FinalView.Get(), false);
    _viewModel = model;
    if (auto* production = LevelCompleteProductionView.Get())
        production->Show(_viewModel);
    else
        ProductionClosed();
}

void LevelCompleteView::Hide() {
    // A close may come from a hide request that is firing now, which its listeners cannot leave: the wait
    // ends at once and the listener goes on the next update.
    _waitingForUnlock = false;
    eng::tween::DelayedCall(
        0,
        [self = eng::Handle<LevelCompleteView>(this)] {
            if (self && !self->_waitingForUnlock) self->StopWaitingForUnlock();
        },
        true);
    LevelEndView::Hide();
}

void LevelCompleteView::ProductionClosed() {
    if (!_viewRefs || !GetNode().ActiveSelf()) return;
    SetActive(_viewRefs->FinalView.Get(), true);
    PropsPackProgressView* progress = PackUnlockProgressView.Get();
    if (progress) {
        progress->GetNode().SetActive(true);
        progress->Show(_viewModel);
    }
    if (!progress || !progress->IsPackUnlocked() || progress->AllPacksUnlocked()) {
        ShowNotices();
        ButtonsEntrance();
        return;
    }
    // The pack fills on this level: the buttons wait until its unlock screen has been closed.
    SetActive(NodeOf(_viewRefs->NextButton.Get()), false);
    SetActive(NodeOf(_viewRefs->HomeButton.Get()), false);
    if (_viewRefs->RewardsAvailableText) _viewRefs->RewardsAvailableText->GetNode().SetActive(false);
    if (eng::Animator* header = _viewRefs->HeaderAnimator.Get()) header->SetTrigger(kHide);
    _waitingForUnlock = true;
    EventManager::OnHideView += Bind(this, &LevelCompleteView::UnlockScreenClosed);
}

void LevelCompleteView::UnlockScreenClosed() {
    if (!_waitingForUnlock || !_viewRefs) return;
    _waitingForUnlock = false;
    SetActive(NodeOf(_viewRefs->NextButton.Get()), true);
    SetActive(NodeOf(_viewRefs->HomeButton.Get()), true);
    ShowNotices();
    ButtonsEntrance();
    if (eng::Animator* header = _viewRefs->HeaderAnimator.Get()) header->SetTrigger(kShow);
    if (PropsPackProgressView* progress = PackUnlockProgressView.Get()) progress->ResetProgressState();
    // A hub field is not left while it is firing; the listener goes a moment later.
    eng::tween::DelayedCall(
        0.05f,
        [self = eng::Handle<LevelCompleteView>(this)] {
            if (self) self->StopWaitingForUnlock();
        },
        true)
        .SetTarget(this);
}

void LevelCompleteView::StopWaitingForUnlock() {
    _waitingForUnlock = false;
    EventManager::OnHideView -= Bind(this, &LevelCompleteView::UnlockScreenClosed);
}

void LevelCompleteView::ShowNotices() {
    // Something waiting at home (a feature that opens with the next level, an event's reward, a chest) is named
    // here, and the continue button gives way to the home button.
    const int level = EventManager::DoFireGetCurrentLevelEvent();
    const bool daily = level + 1 == PellunKit::Configurations::Configs::GameConfigs->DailyChallengeUnlockLevel;
    const bool newEvent = level + 1 == PellunKit::Configurations::Configs::GameConfigs->LiveOpsUnlockLevel &&
                          EventManager::DoFireCanShowLiveOpsViewEvent();
    const bool eventReward = EventManager::DoFireIsMiniLiveOpsEventCompleteEvent();
    const bool starChest = EventManager::DoFireCanUnlockChestEvent(ChestType::Star);
    // Only a chest that can really be opened is announced as ready, whatever the level's number.
    const bool levelChest = EventManager::DoFireCanUnlockChestEvent(ChestType::Level);
    const bool waiting = daily || newEvent || eventReward || starChest || levelChest;
    if (eng::Text* notice = _viewRefs->RewardsAvailableText.Get()) {
        notice->GetNode().SetActive(waiting);
        if (waiting)
            notice->SetText(daily                     ? TextConstants::DailyChallengeUnlocked
                            : newEvent                ? TextConstants::MiniLiveOpsUnlocked
                            : eventReward             ? TextConstants::MiniLiveOpsRewardReady
                            : starChest && levelChest ? TextConstants::ChestsReady
                            : levelChest              ? TextConstants::LevelChestReady
                                                      : TextConstants::StarChestReady);
    }
    SetActive(NodeOf(_viewRefs->NextButton.Get()), !waiting);
}

void LevelCompleteView::ButtonsEntrance() {
    eng::Node* next = NodeOf(_viewRefs->NextButton.Get());
    eng::Node* home = NodeOf(_viewRefs->HomeButton.Get());
    if (next) next->SetLocalScale(0);
    if (home) home->SetLocalScale(0);
    eng::Sequence entrance = eng::tween::Sequence();
    entrance.AppendInterval(0.4f);
    if (next) entrance.Append(eng::tween::Scale(next, _nextButtonScale, 0.35f).Ease(eng::Ease::OutBack));
    if (home) entrance.Join(eng::tween::Scale(home, _homeButtonScale, 0.35f).Ease(eng::Ease::OutBack).Delay(0.5f));
    entrance.SetTarget(this);
}

void LevelCompleteView::NextButtonClicked() {
    // The next level needs a life; short of one, the lives popup opens over this screen instead.
    if (!GameLives::GameLivesGate::CanPlay()) return;
    LevelEndView::NextButtonClicked();
    if (PropsPackProgressView* progress = PackUnlockProgressView.Get()) progress->Hide();
    EventManager::DoFireLoadNextLevelEvent();
    RequestInterstitial(kContinuePlacement);
}

void LevelCompleteView::HomeButtonClicked() {
    LevelEndView::HomeButtonClicked();
    if (PropsPackProgressView* progress = PackUnlockProgressView.Get()) progress->Hide();
    // The next level opens the daily puzzle, which the home screen is about to introduce: no advert in between.
    if (EventManager::DoFireGetCurrentLevelEvent() + 1 ==
        PellunKit::Configurations::Configs::GameConfigs->DailyChallengeUnlockLevel)
        return;
    RequestInterstitial(kHomePlacement);
}

}  // namespace Pellun::Casual::Quorrel
