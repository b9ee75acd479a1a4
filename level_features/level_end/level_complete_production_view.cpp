/*
 * Runs the win's payout as a chain of closes. Show reads the level once and opens the stars
 * multiplier or goes straight to the bank; the multiplier's close either waits for an offer or
 * schedules the bank step, and the bank's close, or a level below its gate, ends in Hide. The
 * steps after the multiplier start from listeners, so RegisterEvents must have run for the chain
 * to advance.
 */
#include "level_features/level_end/level_complete_production_view.h"

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/config/text_constants.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Quorrel {

namespace {
const ::GameConfig* Game() { return PellunKit::Configurations::Configs::GameConfigs.get(); }
}  // namespace

void LevelCompleteProductionView::InitializeTexts() {
    if (_viewRefs && _viewRefs->HeaderText) _viewRefs->HeaderText->SetText(TextConstants::LevelComplete);
}

void LevelCompleteProductionView::RegisterEvents() {
    StarsMultiplierView* multiplier = _viewRefs ? _viewRefs->StarsMultiplierView.Get() : nullptr;
    if (!multiplier || _listening) return;
    _listening = true;
    _multiplierListener = multiplier->OnCloseView.AddListener([this] { StarsMultiplierClosed(); });
    if (auto* bank = _viewRefs->BankAnimationView.Get())
        _bankListener = bank->OnCloseView.AddListener([this] { Hide(); });
    EventManager::RvPropOfferClosed += PellunKit::Events::Bind(this, &LevelCompleteProductionView::RvPropOfferClosed);
}

void LevelCompleteProductionView::UnregisterEvents() {
    if (!_listening) return;
    _listening = false;
    EventManager::RvPropOfferClosed -= PellunKit::Events::Bind(this, &LevelCompleteProductionView::RvPropOfferClosed);
    if (StarsMultiplierView* multiplier = _viewRefs ? _viewRefs->StarsMultiplierView.Get() : nullptr)
        multiplier->OnCloseView.RemoveListener(_multiplierListener);
    if (auto* bank = _viewRefs ? _viewRefs->BankAnimationView.Get() : nullptr)
        bank->OnCloseView.RemoveListener(_bankListener);
}

void LevelCompleteProductionView::Show(std::any model) {
    // Copied before the move below, because the bank may need the model several steps later.
    viewModel = model;
    BaseUISubViewController::Show(std::move(model));
    InitializeTexts();
    currentLevel = EventManager::DoFireGetCurrentLevelEvent();
    const int multiplierLevel = Game() ? Game()->StarsMultiplierUnlockLevel : 0;
    StarsMultiplierView* multiplier = _viewRefs ? _viewRefs->StarsMultiplierView.Get() : nullptr;
    // With an unlock level of 5, a counter of 4 goes straight to the bank and 5 opens the
    // multiplier; without a config the limit is 0.
    if (currentLevel >= multiplierLevel && multiplier) {
        multiplier->Show(EventManager::DoFireGetLevelStarsEvent());
        return;
    }
    ShowBank();
}

void LevelCompleteProductionView::StarsMultiplierClosed() {
    // A premium-prop offer, when this level is due one, comes first; the bank step waits for it to close.
    if (!_waitingForRvOffer && EventManager::DoFireShowRvPropOfferEvent(false)) {
        _waitingForRvOffer = true;
        return;
    }
    ScheduleBankStep();
}

void LevelCompleteProductionView::RvPropOfferClosed() {
    // The event comes from the shared hub, so a close this view was not waiting for must not start
    // the bank step.
    if (!_waitingForRvOffer) return;
    _waitingForRvOffer = false;
    ScheduleBankStep();
}

void LevelCompleteProductionView::ScheduleBankStep() {
    // The bank step runs on the next update.
    eng::tween::DelayedCall(
        0,
        [self = eng::Handle<LevelCompleteProductionView>(this)] {
            if (self) self->BankStep();
        },
        true)
        .SetTarget(this);
}

void LevelCompleteProductionView::BankStep() {
    // The view may have been hidden since the step was scheduled, and the bank must not open on a
    // closed part.
    if (!GetNode().ActiveSelf()) return;
    ShowBank();
}

void LevelCompleteProductionView::ShowBank() {
    // The counter read at the show, already advanced, is the number of the level just won.
    auto* bank = _viewRefs ? _viewRefs->BankAnimationView.Get() : nullptr;
    // A missing bank or too low a level still has to end in Hide, or the screen would wait for a
    // payout that never opens.
    if (!bank || currentLevel < (Game() ? Game()->BankUnlockLevel : 0)) {
        Hide();
        return;
    }
    bank->Show(viewModel);
}

void LevelCompleteProductionView::Hide() {
    _waitingForRvOffer = false;
    if (!GetNode().ActiveSelf()) return;
    // A payout still showing goes with this part; its close lands here again and finds it gone.
    if (auto* bank = _viewRefs ? _viewRefs->BankAnimationView.Get() : nullptr) {
        if (bank->GetNode().ActiveSelf()) {
            // The bank's listener goes first; otherwise its close could enter Hide again while
            // this node is still active.
            UnregisterEvents();
            bank->Hide();
        }
    }
    BaseUISubViewController::Hide();
}

}  // namespace Pellun::Casual::Quorrel
