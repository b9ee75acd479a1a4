#pragma once
// The extra-time toggle: more seconds on the clock when the level starts. Daily challenges have no clock, so
// there it shows disabled and is never used.
#include "level_features/boosters/menu/base_menu_level_boost_view.h"

class ExtendTimeBoostView : public BaseMenuLevelBoostView {
  public:
    eng::Handle<eng::Node> _disabledObject;
    ENG_FIELDS_BASE(BaseMenuLevelBoostView, _disabledObject)

    void SetUnlockedState() override;
    void UseButtonClicked() override;
    void OnApplyBoost() override;
};
