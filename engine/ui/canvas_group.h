#pragma once
// Fades, disables or lets taps through a whole subtree at once.
#include "engine/core/reflect.h"
#include "engine/scene/component.h"

namespace eng {

class CanvasGroup : public Component {
  public:
    float alpha = 1;             // multiplies every graphic below, nested groups multiply together
    bool interactable = true;    // false: buttons, toggles and scroll views below ignore the pointer
    bool blocksRaycasts = true;  // false: graphics below neither take taps nor block them
    ENG_FIELDS(alpha, interactable, blocksRaycasts)

    // The group's own alpha (tweens read and write it through these two).
    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }

    // Whether every enabled group on `node` and its ancestors lets widgets there be used.
    static bool AllowsInteraction(const Node& node);
};

}  // namespace eng
