/*
 * Turns a chest's progress into the widget's text, bar and animation, and passes taps on to the
 * bound chest. The click and event subscriptions follow the component's enabling and disabling.
 * Each refresh settles whether the chest counts as full, and the level chest's override uses that
 * result to schedule its tutorial until the tutorial is recorded as completed.
 */
#include "meta/chests/chest_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "meta/chests/chest_database.h"

using PellunKit::Events::Bind;

void ChestView::Initialize(IChestView* listener) {
    _listener = listener;
    // Binding also puts the tutorial overlay into its hidden starting state; unbinding with null
    // leaves the overlay as it is.
    if (listener && _TutorialView) _TutorialView->Initialize();
}

void ChestView::RegisterEvents() {
    if (_registered) return;
    _registered = true;
    EventManager::OnOpenTutorialChest += Bind(this, &ChestView::DisableTutorialView);
    if (_ChestButton) _clickListener = _ChestButton->onClick.AddListener([this] { OnClick(); });
}

void ChestView::UnRegisterEvents() {
    // Disabling and destroying both come here, so the second call must find nothing left to
    // remove.
    if (!_registered) return;
    _registered = false;
    EventManager::OnOpenTutorialChest -= Bind(this, &ChestView::DisableTutorialView);
    if (_ChestButton && _clickListener >= 0) _ChestButton->onClick.RemoveListener(_clickListener);
    _clickListener = -1;
}

void ChestView::OnClick() {
    if (_listener) _listener->UnlockChest(*this);
}

std::string ChestView::StatusText(int current, int required) {
    return current < required ? fmt::format("{} / {}", current, required) : "UNLOCK!";
}

void ChestView::UpdateChestPoints(ChestType /*type*/, int current, int required, IBoostTutorialTrigger* /*trigger*/) {
    if (_statusText) _statusText->SetText(StatusText(current, required));
    if (_rectBg && _rectProgress) {
        const eng::Vector2 bg = _rectBg->Rect().sizeDelta;
        const float width = bg.x;
        const float minWidth = PellunKit::Configurations::Configs::ViewConfigs->MinChestFillAmount * width;
        const float share = required > 0 ? static_cast<float>(current) / static_cast<float>(required) : 1.0f;
        // With a bar 400 wide and a minimum share of 0.1, 1 of 20 points gives 20, raised to 40,
        // while 10 of 20 gives 200. A required count of zero skips the division.
        const float fill = current >= required ? width : std::clamp(share * width, minWidth, width);
        _rectProgress->Rect().sizeDelta = {fill, bg.y};
    }
    _isClaimable = current >= required;
    // One trigger at a time: a trigger left set would pull the chest back at the next step.
    if (eng::Animator* animator = _ChestAnimator.Get()) {
        animator->ResetTrigger(_isClaimable ? DefaultKey : FullKey);
        animator->SetTrigger(_isClaimable ? FullKey : DefaultKey);
    }
}

void ChestView::DisableTutorialView() {
    if (_TutorialView) _TutorialView->HideMask();
    ChestDatabase::SetChestTutorialCompleted(true);
}

void LevelChestView::UpdateChestPoints(ChestType type, int current, int required, IBoostTutorialTrigger* trigger) {
    // The base goes first because it sets _isClaimable, which the next line tests.
    ChestView::UpdateChestPoints(type, current, required, trigger);
    if (!_isClaimable || ChestDatabase::ChestTutorialCompleted()) return;
    // A further refresh during the delay restarts the wait instead of leaving two calls pending.
    _tutorialCall.Kill();
    eng::Handle<LevelChestView> self(this);
    _tutorialCall = eng::tween::DelayedCall(
        kTutorialDelay,
        [self] {
            // Completion is tested again because a chest may have been opened during the delay.
            if (self && self->_TutorialView && !ChestDatabase::ChestTutorialCompleted())
                self->_TutorialView->ShowChestTutorial();
        },
        true);
    EventManager::DoFireShowChestTutorialEvent();
}
