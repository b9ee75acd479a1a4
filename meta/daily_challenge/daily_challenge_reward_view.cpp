/*
 * Takes a reward popup through its stages: Show resets the layout, credits the coins and requests
 * the gift's asset, the open button starts the fly-out, and the claim button, brought in by a
 * delayed call, asks for the view to be hidden. _opened allows one opening per show, and
 * _generation ties an asset load to the show that asked for it. Initialize must run before the
 * first Show, because the claim button's two positions are measured there.
 */
#include "meta/daily_challenge/daily_challenge_reward_view.h"

#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"
#include "kit/ui/views.h"
#include "match/props/prop_look.h"

namespace Pellun::Casual::DailyChallenge {

using Pellun::Casual::Quorrel::DailChallengeRewardPropView;
using Pellun::Casual::Quorrel::PropLook;

void DailyChallengeRewardView::Initialize() {
    BaseUIViewController::Initialize();
    if (eng::Button* claim = _viewRefs ? _viewRefs->ClaimButton.Get() : nullptr) {
        // Measured while the button is still in its laid-out place. With an anchored y of 200 the
        // waiting place is y -400.
        _claimBtnDefaultPosition = claim->GetNode().Rect().anchoredPosition;
        _claimBtnDownPosition = _claimBtnDefaultPosition - eng::Vector2(0, kClaimButtonDrop);
    }
}

void DailyChallengeRewardView::InitializeButtons() {
    if (!_viewRefs) return;
    if (_viewRefs->OpenButton) _viewRefs->OpenButton->onClick.AddListener([this] { OpenButtonClicked(); });
    if (_viewRefs->ClaimButton) _viewRefs->ClaimButton->onClick.AddListener([this] { ClaimButtonClicked(); });
}

// Gives null for missing refs, a list that is too short or an empty handle, so callers need only
// one test.
DailChallengeRewardPropView* DailyChallengeRewardView::Cell(size_t index) const {
    return _viewRefs && index < _viewRefs->UnlockProps.size() ? _viewRefs->UnlockProps[index].Get() : nullptr;
}

void DailyChallengeRewardView::Show(std::any model) {
    BaseUIViewController::Show(std::move(model));
    // Must change before FillCells captures it, so that loads begun by an earlier show no longer
    // match.
    ++_generation;
    _opened = false;
    ResetView();
    if (!_viewRefs) return;
    if (_viewRefs->GiftBoxAnimator) _viewRefs->GiftBoxAnimator->SetTrigger(_giftBoxReadyKey);
    if (_viewRefs->OpenButton) _viewRefs->OpenButton->GetNode().SetActive(true);
    FillCells();
    if (_viewRefs->GiftBoxAnimator) _viewRefs->GiftBoxAnimator->SetTrigger(_giftBoxReadyKey);
    SoundsController::PlaySound(SoundType::Swipe);
}

void DailyChallengeRewardView::ResetView() {
    if (!_viewRefs) return;
    if (eng::Button* claim = _viewRefs->ClaimButton.Get()) {
        // A rise left over from an earlier show would otherwise go on moving the button after it
        // is put back down.
        eng::tween::Kill(&claim->GetNode());
        claim->GetNode().Rect().anchoredPosition = _claimBtnDownPosition;
        // Waiting below the popup it would show at the screen's foot: it comes out with the opening.
        claim->GetNode().SetActive(false);
    }
    for (const auto& cell : _viewRefs->UnlockProps)
        if (cell) cell->Hide();
}

void DailyChallengeRewardView::FillCells() {
    const int wins = EventManager::DoFireGetDailyChallengeWinsEvent();
    const DailyChallengeRewardData row = EventManager::DoFireGetDailyChallengeRewardDataEvent(wins);
    // Taken once and kept, so that the label, the credited amount and Coins() agree on the same
    // draw.
    _coins = row.GetCoins();
    if (DailChallengeRewardPropView* coins = Cell(0)) coins->UpdateText(std::to_string(_coins));
    if (DailChallengeRewardPropView* gift = Cell(1)) gift->UpdateText("1");
    // Credited now, before the box is opened: however the popup closes, the coins are the player's.
    PellunKit::Currency::CurrencyManager::AddCurrency(PellunKit::Currency::Currency::Cash, _coins);
    const auto& gifts = PellunKit::Configurations::Configs::Zandrill().GiftPropsTemplates;
    // Without configured gifts the coins are already credited, and the saved gift counter stays
    // where it is.
    if (gifts.empty()) return;
    // The saved counter keeps growing and is wrapped only when used: with 3 gifts, a counter of 4
    // picks gift 1. It advances before the load finishes, so a gift that fails to load still uses
    // up its turn.
    const int index = _dailyChallengeRewardState.GetState(0);
    _dailyChallengeRewardState.SetState(index + 1);
    auto prop = gifts[static_cast<size_t>(index % static_cast<int>(gifts.size()))];
    eng::Handle<DailChallengeRewardPropView> cell(Cell(1));
    const int generation = _generation;
    prop.LoadAsset(
        [self = eng::Handle<DailyChallengeRewardView>(this), cell, generation](std::shared_ptr<eng::Template> t) {
            // The load may finish after the view has gone or has been shown again; a late result
            // must not overwrite the newer gift's look.
            if (!self || self->_generation != generation || !cell || !t) return;
            // Only its look: the gift prop is shown, nothing else grants it.
            const PropLook look = PropLook::Of(*t);
            if (eng::MeshRenderer* filter = cell->Filter.Get()) filter->model = look.model;
            if (eng::MeshRenderer* renderer = cell->Renderer.Get()) renderer->material = look.material;
        });
}

void DailyChallengeRewardView::OpenButtonClicked() {
    // A second tap in the same show does nothing. The refs are tested here because PlayOpening
    // uses them unchecked.
    if (_opened || !_viewRefs) return;
    _opened = true;
    PlayOpening();
    if (_viewRefs->OpenButton) _viewRefs->OpenButton->GetNode().SetActive(false);
    if (_viewRefs->GiftBoxAnimator) _viewRefs->GiftBoxAnimator->SetTrigger(_giftOpenKey);
    if (_viewRefs->GiftBoxOpenParticle) _viewRefs->GiftBoxOpenParticle->Play();
    if (DailChallengeRewardPropView* gift = Cell(1))
        if (eng::Node* model = gift->TargetTransform.Get()) model->SetLocalEulerAngles({0, 180, 0});
    SoundsController::PlaySound(SoundType::ChestOpen);
    HapticImpact::MediumHapticImpact();
}

// Sends the cells out from the start point, or from the view's own node when there is none. The
// value passed on grows with the index: 0.2 for cell 0, 0.4 for cell 1.
void DailyChallengeRewardView::PlayOpening() {
    eng::Node* start = _viewRefs->StartPoint.Get();
    const eng::Vector3 from = start ? start->Position() : GetNode().Position();
    for (size_t i = 0; i < _viewRefs->UnlockProps.size(); ++i)
        if (DailChallengeRewardPropView* cell = Cell(i)) cell->DoMoveAndScale(from, 0.2f * static_cast<float>(i + 1));
    auto self = eng::Handle<DailyChallengeRewardView>(this);
    // The button becomes active 0.5 s after the tap, waits another 0.4 s and rises for 0.2 s, so
    // it is in place after about 1.1 s.
    eng::tween::DelayedCall(
        0.5f,
        [self] {
            if (!self || !self->_viewRefs || !self->_viewRefs->ClaimButton) return;
            self->_viewRefs->ClaimButton->GetNode().SetActive(true);
            eng::tween::AnchorPos(&self->_viewRefs->ClaimButton->GetNode(), self->_claimBtnDefaultPosition, 0.2f)
                .Ease(eng::Ease::OutBack)
                .Delay(0.4f);
        },
        true)
        .SetTarget(this);
}

// Grants nothing, since the coins were credited in Show; it only asks for the view to be hidden.
void DailyChallengeRewardView::ClaimButtonClicked() {
    PlayButtonImpact();
    EventManager::DoFireHideViewEvent(PellunKit::UIView::Views::DailyChallengeRewardView);
}

void DailyChallengeRewardView::Update() {
    // Scaled by the frame time, so the speed doesn't depend on the frame rate: at 30 degrees per
    // second a full turn takes 12 s.
    if (DailChallengeRewardPropView* gift = Cell(1))
        if (eng::Node* model = gift->TargetTransform.Get()) model->Rotate({0, kTurnSpeed * eng::Time::DeltaTime(), 0});
}

}  // namespace Pellun::Casual::DailyChallenge
