/*
 * Drives the in-level HUD, from its first layout through its slides in and out to the flights of
 * won boosters. `Initialize` records where the moving parts rest, and the later slides and offsets
 * are computed from those places instead of from current positions. `Show` snaps the parts out and
 * slides them in; `Hide` slides them out and closes the base view after a delay. Between the two,
 * hub events change the header, the booster row and the input blocker. Refs are checked before
 * use, so a part absent from the layout is skipped.
 */
#include "level_features/hud/gameplay_hud_view.h"

#include <algorithm>
#include <cmath>

#include "economy/boosters/level_boosters_state.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/ui/ui_animation_handler.h"

using PellunKit::Events::Bind;

using Pellun::Casual::Quorrel::LevelBoostersState;
using PellunKit::Configurations::Configs;
using PellunKit::UIView::UIAnimationHandler;

namespace {
// Read from the config at each call, with 0.4 seconds as the fallback while no view config is set.
// `Hide` waits this same time before closing, so the slides timed here and the close stay in step.
float MoveTime() { return Configs::ViewConfigs ? Configs::ViewConfigs->ButtonMoveInTime : 0.4f; }
}  // namespace

void GameplayHudView::InitializeButtons() {
    if (!_viewRefs) return;
    if (eng::Button* pause = _viewRefs->PauseButton.Get()) pause->onClick.AddListener([this] { OnPauseClicked(); });
    if (eng::Button* skip = _viewRefs->SkipButton.Get()) skip->onClick.AddListener([this] { OnSkipClicked(); });
}

void GameplayHudView::Initialize() {
    BaseUIViewController::Initialize();
    if (!_viewRefs) return;
    GameplayHudViewRefs& refs = *_viewRefs;
    // The resting places are read from a laid-out screen, not from a template that was just made; layout
    // passes over inactive nodes, and the screen is about to be shown anyway.
    SetState(true);
    if (eng::Canvas* canvas = eng::Canvas::Of(GetNode())) canvas->Layout();
    // These places must be read before `MoveOutAll` below pushes the pause button aside; read
    // afterwards, the shifted place would become its resting place.
    if (eng::Node* pause = refs.PauseViewContainer.Get()) _pauseInitialPosition = pause->LocalPosition();
    if (eng::Node* boosts = refs.BoostsContainer.Get()) _boostersInitialPosition = boosts->LocalPosition();
    // The first tutorial container stands for all of them: `PlaceBoosts` later puts every
    // container at this one place plus the offset.
    if (!refs.BoostTutorialContainers.empty() && refs.BoostTutorialContainers.front())
        _boostersTutorialInitialPosition = refs.BoostTutorialContainers.front()->LocalPosition();
    if (auto* stars = refs.StarsView.Get()) stars->Initialize();
    if (auto* clock = refs.ClockView.Get()) clock->Initialize();
    // The casts give the three different view classes one common pointer type, which the braced
    // list needs for the loop.
    for (BaseGameplayBoostView* button : {static_cast<BaseGameplayBoostView*>(refs.HintBoostView.Get()),
                                          static_cast<BaseGameplayBoostView*>(refs.FreezeBoostView.Get()),
                                          static_cast<BaseGameplayBoostView*>(refs.ShuffleBoostView.Get())})
        if (button) button->InitializeView();
    if (auto* banner = refs.AppreciationBannerView.Get()) banner->Initialize();
    for (BoostersRewardView* reward :
         {refs.HintRewardView.Get(), refs.ShuffleRewardView.Get(), refs.FreezeRewardView.Get()})
        if (reward) reward->Initialize();
    if (auto* counter = refs.MiniLiveOpsPropCollectionView.Get()) counter->Initialize();
    if (auto* powerUpRv = refs.PowerUpRvView.Get()) powerUpRv->Initialize();
    // Leaves the HUD active but with its parts out, the same starting state that `Show` sets up
    // again before sliding in.
    MoveOutAll(true);
    SetInputBlocker(false);
}

void GameplayHudView::Show(std::any model) {
    _hideViewTween.Kill();  // a close pending from a recent hide must not close the HUD again
    BaseUIViewController::Show(model);
    PlaceBoostsForTray();
    if (_viewRefs) {
        if (auto* counter = _viewRefs->MiniLiveOpsPropCollectionView.Get()) counter->ForceHide();
    }
    for (LevelBoostType type : {LevelBoostType::Hint, LevelBoostType::Freeze, LevelBoostType::Shuffle})
        if (BaseGameplayBoostView* button = BoostButton(type)) button->ShowView();
    // A hide may have been cut short halfway, so the parts are snapped fully out first; the slides
    // that follow then start from the same state on each show.
    MoveOutAll(true);
    MoveInPause();
    MoveInHeader();
    if (_viewRefs) {
        if (auto* stars = _viewRefs->StarsView.Get()) stars->MoveInView();
    }
    UpdateSkipButton();
}

void GameplayHudView::Hide() {
    // A second hide drops the first one's pending close and starts the wait anew, so that one
    // close remains.
    _hideViewTween.Kill();
    for (LevelBoostType type : {LevelBoostType::Hint, LevelBoostType::Freeze, LevelBoostType::Shuffle})
        if (BaseGameplayBoostView* button = BoostButton(type)) button->HideView();
    MoveOutPause(false);
    MoveOutHeader(false);
    MoveOutSkip(false);
    if (_viewRefs) {
        if (auto* stars = _viewRefs->StarsView.Get()) stars->MoveOutView();
        if (auto* banner = _viewRefs->AppreciationBannerView.Get()) banner->HideBanner();
    }
    SetInputBlocker(false);
    // The call runs later, when the view may be gone, so it holds a handle and checks it. Naming
    // the base class is essential: a plain `Hide()` would dispatch to this override, which would
    // schedule another call and never reach the base close.
    eng::Handle<GameplayHudView> self(this);
    _hideViewTween = eng::tween::DelayedCall(
        MoveTime(),
        [self] {
            if (self) self->BaseUIViewController::Hide();
        },
        true);
}

// Each binding here has its counterpart in `UnregisterEvents`. A new handler must be added to
// both, or its event would go on calling a view that has stopped listening.
void GameplayHudView::RegisterEvents() {
    EventManager::OnLevelBoostPurchase += Bind(this, &GameplayHudView::AddBoost);
    EventManager::OnAddRewardedBoosters += Bind(this, &GameplayHudView::AddRewardedBoosters);
    EventManager::MiniTrayPurchased += Bind(this, &GameplayHudView::PlaceBoostsForTray);
    EventManager::OnBannerAdStateUpdated += Bind(this, &GameplayHudView::BannerAdStateUpdated);
    EventManager::OnFreezeStateChanged += Bind(this, &GameplayHudView::FreezeStateChanged);
    EventManager::OnSetGameplayHeader += Bind(this, &GameplayHudView::SetHeader);
    EventManager::SetGameplayInputBlocker += Bind(this, &GameplayHudView::SetInputBlocker);
    EventManager::SetGameplayHeaderPosition += Bind(this, &GameplayHudView::SetHeaderPosition);
}

void GameplayHudView::UnregisterEvents() {
    EventManager::OnLevelBoostPurchase -= Bind(this, &GameplayHudView::AddBoost);
    EventManager::OnAddRewardedBoosters -= Bind(this, &GameplayHudView::AddRewardedBoosters);
    EventManager::MiniTrayPurchased -= Bind(this, &GameplayHudView::PlaceBoostsForTray);
    EventManager::OnBannerAdStateUpdated -= Bind(this, &GameplayHudView::BannerAdStateUpdated);
    EventManager::OnFreezeStateChanged -= Bind(this, &GameplayHudView::FreezeStateChanged);
    EventManager::OnSetGameplayHeader -= Bind(this, &GameplayHudView::SetHeader);
    EventManager::SetGameplayInputBlocker -= Bind(this, &GameplayHudView::SetInputBlocker);
    EventManager::SetGameplayHeaderPosition -= Bind(this, &GameplayHudView::SetHeaderPosition);
}

void GameplayHudView::SetHeader(GameplayHeaderEventData data) {
    if (!_viewRefs) return;
    GameplayHudViewRefs& refs = *_viewRefs;
    if (auto* clock = refs.ClockView.Get()) clock->GetNode().SetActive(data.ShowNormalHeader);
    if (eng::Node* level = refs.LevelTransform.Get()) level->SetActive(data.ShowNormalHeader);
    if (eng::Node* challenge = refs.ChallengeHeader.Get()) challenge->SetActive(data.ShowChallengeHeader);
    // The gameplay tutorial shows no header and no boosters: its prompt stands where the row would be.
    if (eng::Node* boosts = refs.BoostsContainer.Get())
        boosts->SetActive(data.ShowNormalHeader || data.ShowChallengeHeader);
    // The text follows the challenge flag alone. If both flags are set, both headers show but the
    // challenge one gets the text; if neither is, the text goes to the hidden level text.
    eng::Text* target = data.ShowChallengeHeader ? refs.ChallengeHeaderText.Get() : refs.LevelText.Get();
    if (target) target->SetText(data.Header);
}

void GameplayHudView::SetInputBlocker(bool isActive) {
    if (_viewRefs) {
        if (eng::Node* blocker = _viewRefs->InputBlocker.Get()) blocker->SetActive(isActive);
    }
}

void GameplayHudView::FreezeStateChanged(bool state) {
    if (!_viewRefs) return;
    eng::Node* level = _viewRefs->LevelTransform.Get();
    if (!level) return;
    // `MoveInHeader` and `MoveOutHeader` animate the scale of this same node. Their tween has to
    // stop first, or its next step would write over the value forced here.
    eng::tween::Kill(level);
    UIAnimationHandler::ForceScale(level, state ? 0.0f : 1.0f);
}

void GameplayHudView::SetHeaderPosition(bool moveIn) {
    if (moveIn) {
        MoveInHeader();
    } else {
        MoveOutHeader(false);
    }
}

void GameplayHudView::OnPauseClicked() {
    EventManager::DoFirePauseGameEvent();
    PlayButtonImpact();
}

void GameplayHudView::UpdateSkipButton() {
    eng::Node* skip = _viewRefs ? _viewRefs->SkipButtonContainer.Get() : nullptr;
    if (!skip) return;
    const bool canShow = EventManager::DoFireCanShowSkipInGameEvent();
    // Stops a move out that is still running, since its completion would switch the container off
    // after it has been offered again.
    eng::tween::Kill(skip);
    skip->SetActive(canShow);
    // `_viewRefs` needs no second check here: `skip` is non-null only if the refs exist. The mark
    // is updated even when the button stays hidden.
    if (eng::Node* video = _viewRefs->SkipButtonIcon.Get())
        video->SetActive(EventManager::DoFireHasPlayerUsedFreeSkipEvent());
    if (!canShow) return;
    UIAnimationHandler::ForceScale(skip, 0.0f);
    UIAnimationHandler::Scale(skip, eng::Vector3(1), MoveTime(), eng::Ease::OutBack);
}

void GameplayHudView::OnSkipClicked() {
    PlayButtonImpact();
    if (EventManager::DoFireOnSkipLevelEvent()) MoveOutSkip(false);
}

void GameplayHudView::MoveOutSkip(bool atOnce) {
    eng::Node* skip = _viewRefs ? _viewRefs->SkipButtonContainer.Get() : nullptr;
    // An inactive container has nothing to animate, so hiding the HUD while no skip is offered
    // does not start a tween. It also makes repeated calls harmless once the container is off.
    if (!skip || !skip->ActiveSelf()) return;
    eng::tween::Kill(skip);
    if (atOnce) {
        UIAnimationHandler::ForceScale(skip, 0.0f);
        skip->SetActive(false);
        return;
    }
    // The container is switched off only when the shrink has ended, so it stays visible during the
    // move. The handle covers a node destroyed before then.
    eng::Handle<eng::Node> handle(skip);
    eng::tween::Scale(skip, 0.0f, MoveTime()).Ease(eng::Ease::InBack).OnComplete([handle] {
        if (handle) handle->SetActive(false);
    });
}

void GameplayHudView::MoveInPause() {
    eng::Node* pause = _viewRefs ? _viewRefs->PauseViewContainer.Get() : nullptr;
    // Distance 0 from the saved place is the resting position; moving out uses the same base with
    // `kPauseMoveOutDistance`. Passing the saved place, not the current one, keeps an interrupted
    // slide from shifting the base of the next.
    if (pause) UIAnimationHandler::MoveHorizontally(pause, _pauseInitialPosition, 0, MoveTime(), eng::Ease::OutBack);
}

void GameplayHudView::MoveOutPause(bool atOnce) {
    eng::Node* pause = _viewRefs ? _viewRefs->PauseViewContainer.Get() : nullptr;
    if (!pause) return;
    if (atOnce) {
        eng::tween::Kill(pause);
        UIAnimationHandler::ForceMoveHorizontally(pause, _pauseInitialPosition, kPauseMoveOutDistance);
    } else {
        UIAnimationHandler::MoveHorizontally(pause, _pauseInitialPosition, kPauseMoveOutDistance, MoveTime(),
                                             eng::Ease::InBack);
    }
}

// The header is the level text and the clock together; the clock's place scales with the text.
void GameplayHudView::MoveInHeader() {
    if (!_viewRefs) return;
    if (eng::Node* level = _viewRefs->LevelTransform.Get())
        UIAnimationHandler::Scale(level, eng::Vector3(1), MoveTime(), eng::Ease::OutBack);
    if (auto* clock = _viewRefs->ClockView.Get()) clock->MoveInView();
}

void GameplayHudView::MoveOutHeader(bool atOnce) {
    if (!_viewRefs) return;
    if (eng::Node* level = _viewRefs->LevelTransform.Get()) {
        if (atOnce) {
            // The tween goes before the forced scale, for otherwise a slide in progress would
            // bring the text back.
            eng::tween::Kill(level);
            UIAnimationHandler::ForceScale(level, 0.0f);
        } else {
            UIAnimationHandler::Scale(level, eng::Vector3(0), MoveTime(), eng::Ease::InBack);
        }
    }
    if (auto* clock = _viewRefs->ClockView.Get()) {
        if (atOnce)
            clock->ForceMoveOutView();
        else
            clock->MoveOutView();
    }
}

void GameplayHudView::MoveOutAll(bool atOnce) {
    MoveOutPause(atOnce);
    MoveOutHeader(atOnce);
    MoveOutSkip(atOnce);
    // The stars are handled here only for the immediate case; their animated exit is started by
    // `Hide` itself. Both callers of this method pass true.
    if (_viewRefs && atOnce) {
        if (auto* stars = _viewRefs->StarsView.Get()) stars->ForceMoveOutView();
    }
}

// Looks up the button of a booster kind. This and the two lookups below give null for kinds
// without a place in the HUD row as well as for absent refs, so their callers must check the
// result.
BaseGameplayBoostView* GameplayHudView::BoostButton(LevelBoostType type) const {
    if (!_viewRefs) return nullptr;
    switch (type) {
        case LevelBoostType::Hint:
            return _viewRefs->HintBoostView.Get();
        case LevelBoostType::Freeze:
            return _viewRefs->FreezeBoostView.Get();
        case LevelBoostType::Shuffle:
            return _viewRefs->ShuffleBoostView.Get();
        default:
            return nullptr;
    }
}

BoostersRewardView* GameplayHudView::RewardView(LevelBoostType type) const {
    if (!_viewRefs) return nullptr;
    switch (type) {
        case LevelBoostType::Hint:
            return _viewRefs->HintRewardView.Get();
        case LevelBoostType::Freeze:
            return _viewRefs->FreezeRewardView.Get();
        case LevelBoostType::Shuffle:
            return _viewRefs->ShuffleRewardView.Get();
        default:
            return nullptr;
    }
}

eng::Node* GameplayHudView::LandingPoint(LevelBoostType type) const {
    if (!_viewRefs) return nullptr;
    switch (type) {
        case LevelBoostType::Hint:
            return _viewRefs->HintPoint.Get();
        case LevelBoostType::Freeze:
            return _viewRefs->FreezePoint.Get();
        case LevelBoostType::Shuffle:
            return _viewRefs->ShufflePoint.Get();
        default:
            return nullptr;
    }
}

void GameplayHudView::ShowRewardedBoosts(LevelBoostType type, int count) {
    BoostersRewardView* reward = RewardView(type);
    eng::Node* start = _viewRefs ? _viewRefs->StartPoint.Get() : nullptr;
    eng::Node* end = LandingPoint(type);
    // A flight needs the reward view and both end points; if one is absent nothing is shown. The
    // button is optional, as it only plays a reaction.
    if (!reward || !start || !end) return;
    eng::Handle<BaseGameplayBoostView> button(BoostButton(type));
    BoosterAnimationModel model;
    // World positions are copied when the flight starts, so moving the booster row afterwards, for
    // instance for a banner, does not alter the model's end point.
    model.StartPosition = start->Position();
    model.EndPosition = end->Position();
    model.Count = count;
    model.CallBack = [button] {
        if (button) button->AnimateIconOnClick();
    };
    reward->Show(model);
}

void GameplayHudView::AddBoost(LevelBoostType type) {
    if (type == LevelBoostType::Magnet || type == LevelBoostType::ExtendTime) return;
    // The count is stored, read back for the flight and then cleared. The reset comes last because
    // the flight's count is taken from that shared state; cleared earlier, it would no longer hold
    // the 3.
    LevelBoostersState::SetBoostsToAdd(type, 3);
    ShowRewardedBoosts(type, LevelBoostersState::GetBoostsToAdd(type));
    LevelBoostersState::ResetBoostsToAdd();
}

void GameplayHudView::AddRewardedBoosters() {
    // All three kinds are read before the single reset after the loop. Resetting inside the loop
    // would put the counts of the later kinds at risk, as the reset names no kind.
    for (LevelBoostType type : {LevelBoostType::Hint, LevelBoostType::Shuffle, LevelBoostType::Freeze})
        ShowRewardedBoosts(type, LevelBoostersState::GetBoostsToAdd(type));
    LevelBoostersState::ResetBoostsToAdd();
}

void GameplayHudView::PlaceBoostsForTray() {
    float offset = 0;
    if (EventManager::DoFireIsMiniTrayPurchasedEvent()) {
        // The camera value is clamped and blends the offset from -32 to 0: 0 gives -32, 0.25 gives
        // -24, and 1 or more gives 0. Without the mini tray the offset stays 0.
        const float t = std::clamp(EventManager::DoFireGetCameraAdjustedValueEvent(), 0.0f, 1.0f);
        offset = std::lerp(kMiniTrayOffset, 0.0f, t);
    }
    PlaceBoosts(offset);
}

// The banner offset replaces the tray offset and is not added to it: with the mini tray in use the
// row still rises by 170, not by 138. When the banner goes, the tray offset is worked out afresh.
void GameplayHudView::BannerAdStateUpdated(bool isShown) {
    if (isShown)
        PlaceBoosts(kBannerOffset);
    else
        PlaceBoostsForTray();
}

// Offsets count from the saved resting places, so calls do not accumulate. With a resting y of
// -500, the banner puts the row at -330, and a following tray offset of -32 puts it at -532, not
// at -362.
void GameplayHudView::PlaceBoosts(float yOffset) {
    if (!_viewRefs) return;
    if (eng::Node* boosts = _viewRefs->BoostsContainer.Get())
        boosts->SetLocalPosition(_boostersInitialPosition + eng::Vector3(0, yOffset, 0));
    for (const eng::Handle<eng::Node>& container : _viewRefs->BoostTutorialContainers)
        if (eng::Node* c = container.Get())
            c->SetLocalPosition(_boostersTutorialInitialPosition + eng::Vector3(0, yOffset, 0));
}
