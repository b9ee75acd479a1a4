#pragma once
// Colours a button's base and top by its colour kind, from the view tuning asset.
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "kit/config/view_config.h"

namespace Pellun::Casual::UI::Utilities {

class ButtonStyle : public eng::Component {
  public:
    ::ButtonColorType _buttonColorType = ::ButtonColorType::Green;
    eng::Handle<eng::Image> _baseImage;
    eng::Handle<eng::Image> _topImage;
    ENG_FIELDS(_buttonColorType, _baseImage, _topImage)

    void Awake() override { UpdateButtonColor(); }
    // Recolours from the asset; a kind the asset lacks keeps the colours the button has, with a warning.
    void UpdateButtonColor();
    void SetButtonColor(::ButtonColorType newType);
};

}  // namespace Pellun::Casual::UI::Utilities
