/*
 * Keeps its own on/off state and animates the handle, colours and labels to match it. Initialize
 * records the off look and hooks the control; it does not animate, so Show is what brings the
 * visuals into line. Clicks arrive in Toggle, and both paths end in OnSwitch.
 */
#include "kit/ui/switch_toggle.h"

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"

void SwitchToggle::Initialize(std::function<void()> callback, bool status) {
    _actionCallBack = std::move(callback);
    // The colours and handle place found here become the off look, so the switch must be standing
    // at off when this runs.
    if (_bgImage) _bgORDefaultColor = _bgImage->GetColor();
    if (_handleImage) _handleORDefaultColor = _handleImage->GetColor();
    if (_uiHandleRectTransform) _handlePosition = _uiHandleRectTransform->Rect().anchoredPosition;
    // Zero means not subscribed yet; the check keeps a repeated Initialize from making each click
    // count twice.
    if (_toggle && _listener == 0) _listener = _toggle->onValueChanged.AddListener([this](bool on) { Toggle(on); });
    _state = status;
}

void SwitchToggle::Show(bool status) {
    _state = status;
    OnSwitch(status);
}

void SwitchToggle::Toggle(bool) {
    // The handler runs before the flip, so State() still gives the old value inside it.
    if (_actionCallBack) _actionCallBack();
    _state = !_state;
    OnSwitch(_state);
}

void SwitchToggle::OnSwitch(bool on) {
    if (_uiHandleRectTransform) {
        eng::Vector2 to = _uiHandleRectTransform->Rect().anchoredPosition;
        // On is the mirror image of off about the anchor: an off place of x = -30 gives 30.
        to.x = on ? -_handlePosition.x : _handlePosition.x;
        eng::tween::AnchorPos(_uiHandleRectTransform.Get(), to, 0.4f).Ease(eng::Ease::InOutBack);
    }
    eng::Color bg = on ? _bgORActiveColor : _bgORDefaultColor;
    eng::Color handle = on ? _handleORActiveColor : _handleORDefaultColor;
    if (!_overrideDefaultSettings) {
        // Without the tuning asset the switch keeps the colours it was built with.
        if (const auto& view = PellunKit::Configurations::Configs::ViewConfigs) {
            bg = on ? view->ToggleBgActiveColor : view->ToggleBgDefaultColor;
            handle = on ? view->ToggleHandleActiveColor : view->ToggleHandleDefaultColor;
        } else {
            bg = _bgORDefaultColor;
            handle = _handleORDefaultColor;
        }
    }
    if (_bgImage) eng::tween::Color(_bgImage.Get(), bg, 0.6f);
    if (_handleImage) eng::tween::Color(_handleImage.Get(), handle, 0.4f);
    if (_onText) eng::tween::Fade(_onText.Get(), on ? 1.0f : 0.0f, 0.25f);
    if (_offText) eng::tween::Fade(_offText.Get(), on ? 0.0f : 1.0f, 0.25f);
    eng::Text* shown = on ? _onText.Get() : _offText.Get();
    if (shown) ScaleStatusText(&shown->GetNode());
}

void SwitchToggle::ScaleStatusText(eng::Node* label) {
    label->SetLocalScale(0);
    eng::tween::Scale(label, 1.0f, 0.35f).Ease(eng::Ease::OutBack);
}
