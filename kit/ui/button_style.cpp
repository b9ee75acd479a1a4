/*
 * Looks the button's colour kind up in the shared view configuration and tints its two images with
 * the result.
 */
#include "kit/ui/button_style.h"

#include "engine/core/log.h"
#include "kit/config/configs.h"

namespace Pellun::Casual::UI::Utilities {

void ButtonStyle::UpdateButtonColor() {
    const ButtonColorData* colors =
        PellunKit::Configurations::Configs::ViewConfigs
            ? PellunKit::Configurations::Configs::ViewConfigs->GetButtonColor(_buttonColorType)
            : nullptr;
    // Reached when no configuration is set as well as when it has no entry for the kind.
    if (!colors) {
        eng::log::Warning("no button colours of kind {} for '{}'", eng::EnumName(_buttonColorType), Name());
        return;
    }
    if (_baseImage) _baseImage->SetColor(colors->BaseColor);
    if (_topImage) _topImage->SetColor(colors->TopColor);
}

// The new kind is kept even if the lookup fails, so a later UpdateButtonColor tries it again.
void ButtonStyle::SetButtonColor(::ButtonColorType newType) {
    _buttonColorType = newType;
    UpdateButtonColor();
}

}  // namespace Pellun::Casual::UI::Utilities
