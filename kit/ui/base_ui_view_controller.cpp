/*
 * Plays the click feedback from a plain function, which spares the screen template's header the
 * sound and haptic includes.
 */
#include "kit/ui/base_ui_view_controller.h"

#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"

namespace PellunKit::UIView::detail {

void PlayButtonImpact() {
    SoundsController::PlaySound(SoundType::ButtonClick);
    HapticImpact::MediumHapticImpact();
}

}  // namespace PellunKit::UIView::detail
