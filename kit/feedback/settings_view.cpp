/*
 * Keeps the popup's toggles in step with the saved switches and turns clicks into saved changes.
 * Initialize copies the effects and haptic switches into SettingsDatabase, InitializeButtons binds
 * whichever controls exist to their handlers, and Show reads SettingsDatabase again at each
 * opening. The click handlers first ask IsClosing, so a popup that is animating out ignores
 * further input.
 */
#include "kit/feedback/settings_view.h"

#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_state.h"
#include "kit/feedback/settings_database.h"
#include "kit/feedback/sounds_controller.h"
#include "platform/platform_services.h"

using PellunKit::Database::DatabaseManager;
using PellunKit::UIView::ViewAnimationController;

namespace {

// The consent module offers its privacy dialog only to the players it applies to.
bool PrivacyDialogApplies() {
    return Pellun::Platform::Consent().ConsentStatus() == Pellun::Platform::IConsent::kDialogApplies;
}

}  // namespace

void SettingsView::Initialize() {
    BaseUIViewController::Initialize();
    // The popup shows the switches the players obey as they are when it first opens.
    SettingsDatabase::SetSound(DatabaseManager::GetInt(SoundsController::kEffectsKey, 1) == 1);
    SettingsDatabase::SetVibration(HapticState::GetHapticState());
    if (_viewRefs) {
        _viewAnimController =
            std::make_unique<ViewAnimationController>(_viewRefs->Container.Get(), _viewRefs->Overlay.Get());
    }
}

void SettingsView::InitializeButtons() {
    if (!_viewRefs) return;
    SettingsViewRefs& refs = *_viewRefs;
    if (refs.SoundToggleBtn) refs.SoundToggleBtn->Initialize([this] { OnSoundClicked(); }, SettingsDatabase::Sound());
    if (refs.VibrationToggleBtn) {
        refs.VibrationToggleBtn->Initialize([this] { OnVibrationClicked(); }, SettingsDatabase::Vibration());
    }
    if (refs.HintToggleBtn) refs.HintToggleBtn->Initialize([this] { OnHintClicked(); }, SettingsDatabase::Hint());
    if (refs.ExitButton) refs.ExitButton->onClick.AddListener([this] { OnCloseClicked(); });
    if (refs.OverlayCloseButton) refs.OverlayCloseButton->onClick.AddListener([this] { OnCloseClicked(); });
    if (refs.PrivacyButton) refs.PrivacyButton->onClick.AddListener([this] { OnPrivacyClicked(); });
}

void SettingsView::Show(std::any model) {
    BaseUIViewController::Show(model);
    if (!_viewRefs) return;
    SettingsViewRefs& refs = *_viewRefs;
    // The pointer form of any_cast gives null instead of throwing when the model is empty or holds
    // another type, and the privacy button then stays hidden.
    const bool* allowPrivacy = std::any_cast<bool>(&model);
    if (refs.PrivacyButton) {
        refs.PrivacyButton->GetNode().SetActive(allowPrivacy && *allowPrivacy && PrivacyDialogApplies());
    }
    // The toggles got their first values in InitializeButtons, so each opening pushes the saved
    // ones again.
    if (refs.SoundToggleBtn) refs.SoundToggleBtn->Show(SettingsDatabase::Sound());
    if (refs.VibrationToggleBtn) refs.VibrationToggleBtn->Show(SettingsDatabase::Vibration());
    if (refs.HintToggleBtn) refs.HintToggleBtn->Show(SettingsDatabase::Hint());
    if (_viewAnimController) _viewAnimController->MoveIn(eng::Vector3(0.2f, 0.2f, 0.2f), 0.3f, eng::Ease::OutBack);
}

// Without an animation controller this stays false, so the click guards then block nothing.
bool SettingsView::IsClosing() const { return _viewAnimController && _viewAnimController->IsClosing(); }

void SettingsView::OnSoundClicked() {
    if (IsClosing()) return;
    // The flipped value is saved first and read back for the player, so both stores get the same
    // one: shown on becomes off in SettingsDatabase, then off in SoundsController.
    SettingsDatabase::SetSound(!SettingsDatabase::Sound());
    SoundsController::SetSoundState(SettingsDatabase::Sound());
    PlayButtonImpact();
}

void SettingsView::OnVibrationClicked() {
    if (IsClosing()) return;
    SettingsDatabase::SetVibration(!SettingsDatabase::Vibration());
    HapticState::SetHapticState(SettingsDatabase::Vibration());
    PlayButtonImpact();
}

void SettingsView::OnHintClicked() {
    if (IsClosing()) return;
    SettingsDatabase::SetHint(!SettingsDatabase::Hint());
    PlayButtonImpact();
}

void SettingsView::OnPrivacyClicked() {
    if (IsClosing()) return;
    Pellun::Platform::Consent().OpenPrivacyDialog();
    PlayButtonImpact();
}

void SettingsView::OnCloseClicked() {
    // The hide event acts on the most recent screen, so a second click during the animation must
    // not fire it again and hide the screen below.
    if (IsClosing()) return;
    if (_viewAnimController) {
        // The event waits for the end of the animation, which keeps the popup on screen until
        // then. The callback captures nothing, so it does not depend on this view.
        _viewAnimController->MoveOut([] { EventManager::DoFireHideViewEvent(); }, 0.2f, eng::Ease::InBack);
    } else {
        EventManager::DoFireHideViewEvent();
    }
    PlayButtonImpact();
}
