#pragma once
// The combo bar on the stars counter: a bar that empties while the next merge may still raise the multiplier,
// and the multiplier text that pops when it changes.
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Pellun::Casual::Quorrel {

class StarsComboView : public eng::Component {
  public:
    eng::Handle<eng::Image> ComboBar;           // filled image: the time left
    eng::Handle<eng::Node> ComboTextContainer;  // scaled for the pop
    eng::Handle<eng::Text> ComboText;           // "x2"
    eng::Handle<eng::Node> BarBG;               // shown while the combo is unlocked
    ENG_FIELDS(ComboBar, ComboTextContainer, ComboText, BarBG)

    // Shows or hides the bar's background (and so the whole bar).
    void SetBarState(bool state);
    // Pops the text and shows the new multiplier at the pop's height.
    void AnimateComboText(int multiplier);
    // Writes "x" and the multiplier.
    void UpdateComboText(int multiplier);
    // The share of the combo time left, 0..1.
    void UpdateComboBar(float fillAmount);
};

}  // namespace Pellun::Casual::Quorrel
