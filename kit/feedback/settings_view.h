#pragma once
// The settings popup: three switches (sound, vibration, the timed hint), a privacy button and a close button.
// Sound and vibration are written twice, into the settings store it shows and into the switches that the sound
// player and the haptics obey, so the two never drift apart. Every click is felt and heard after the switch is
// saved, so turning sound off is already silent.
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/switch_toggle.h"
#include "kit/ui/view_animation_controller.h"

class SettingsViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Image> Overlay;
    eng::Handle<eng::Node> Container;
    eng::Handle<eng::Button> ExitButton;
    eng::Handle<SwitchToggle> SoundToggleBtn;
    eng::Handle<SwitchToggle> VibrationToggleBtn;
    eng::Handle<SwitchToggle> HintToggleBtn;
    eng::Handle<eng::Button> PrivacyButton;
    eng::Handle<eng::Button> OverlayCloseButton;
    ENG_FIELDS(Overlay, Container, ExitButton, SoundToggleBtn, VibrationToggleBtn, HintToggleBtn, PrivacyButton,
               OverlayCloseButton)
};

class SettingsView : public PellunKit::UIView::BaseUIViewController<SettingsViewRefs> {
  public:
    // The model is a bool that allows the privacy button (no model: not allowed).
    void Show(std::any model) override;
    void Initialize() override;
    // The popup listens to nothing on the hub.
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override;

    void OnSoundClicked();
    void OnVibrationClicked();
    void OnHintClicked();
    void OnPrivacyClicked();
    // Plays the close animation, then asks the screen manager to hide the most recent screen.
    void OnCloseClicked();

  private:
    bool IsClosing() const;
    std::unique_ptr<PellunKit::UIView::ViewAnimationController> _viewAnimController;
};
