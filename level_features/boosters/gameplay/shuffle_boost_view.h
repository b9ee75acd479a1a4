#pragma once
// The shuffle button: one shuffle at a time, so a press during a running shuffle does nothing.
#include "level_features/boosters/gameplay/base_gameplay_boost_view.h"

class ShuffleBoostView : public BaseGameplayBoostView {
  public:
    // Uses one only while no shuffle runs.
    void OnApplyBoost() override;
};
