#pragma once
// The animated on/off switch of the settings: the handle slides across, the colours and labels follow.
// Colours come from the view tuning asset, or from the component itself when it overrides them.
#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

class SwitchToggle : public eng::Component {
  public:
    eng::Handle<eng::Node> _uiHandleRectTransform;
    eng::Handle<eng::Toggle> _toggle;
    eng::Handle<eng::Image> _bgImage;
    eng::Handle<eng::Image> _handleImage;
    eng::Color _bgORActiveColor;
    eng::Color _handleORActiveColor;
    eng::Handle<eng::Text> _onText;
    eng::Handle<eng::Text> _offText;
    eng::Handle<eng::Text> _label;
    bool _overrideDefaultSettings = false;
    ENG_FIELDS(_uiHandleRectTransform, _toggle, _bgImage, _handleImage, _bgORActiveColor, _handleORActiveColor, _onText,
               _offText, _label, _overrideDefaultSettings)

    // Takes the click handler and the state to show; captures the colours and the handle's place.
    void Initialize(std::function<void()> callback, bool status);
    void Show(bool status);
    // The click: the handler first, then the switch flips (the control's own value is not used).
    void Toggle(bool on);
    void OnSwitch(bool on);
    bool State() const { return _state; }

  private:
    void ScaleStatusText(eng::Node* label);

    std::function<void()> _actionCallBack;
    eng::Vector2 _handlePosition{0, 0};
    eng::Color _bgORDefaultColor, _handleORDefaultColor;
    bool _state = false;
    int _listener = 0;
};
