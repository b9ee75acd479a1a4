#pragma once
// Colours a button by whether it can be pressed: the normal theme while interactable, the disabled one otherwise,
// changed on the first frame after the button's state changes.
#include "engine/core/reflect.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Pellun::Casual::UI::Utilities {

struct ButtonTheme {
    eng::Color BaseColor = eng::Color::White();
    eng::Color TopColor = eng::Color::White();
    ENG_FIELDS(BaseColor, TopColor)
};

class ButtonThemeController : public eng::Component {
  public:
    ButtonTheme NormalTheme;
    ButtonTheme DisabledTheme;
    eng::Handle<eng::Image> BaseImage;
    eng::Handle<eng::Image> TopImage;
    ENG_FIELDS(NormalTheme, DisabledTheme, BaseImage, TopImage)

    void Start() override;
    void Update() override;
    const ButtonTheme& GetTheme() const;
    void SetTheme(const ButtonTheme& theme);

  private:
    eng::Handle<eng::Button> _button;
    bool _lastInteractableState = false;
};

}  // namespace Pellun::Casual::UI::Utilities
