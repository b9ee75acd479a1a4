/*
 * Fades the target groups out on press and back on release, both through FadeTo, while disabling
 * restores them at once.
 */
#include "level_features/revive/hold_to_see_button.h"

#include "engine/tweens/tweens.h"

void HoldToSeeButton::OnPointerDown(eng::PointerEventData&) { FadeTo(hiddenAlpha, fadeSeconds); }

void HoldToSeeButton::OnPointerUp(eng::PointerEventData&) { FadeTo(1, fadeSeconds); }

void HoldToSeeButton::OnDisable() { FadeTo(1, 0); }

void HoldToSeeButton::FadeTo(float alpha, float seconds) {
    for (const auto& target : targets) {
        eng::CanvasGroup* group = target.Get();
        if (!group) continue;
        // A quick release would otherwise leave two fades working on the same alpha.
        eng::tween::Kill(group);
        if (seconds <= 0)
            group->SetAlpha(alpha);
        else
            eng::tween::Fade(group, alpha, seconds);
    }
}
