#pragma once
// The hint button: a use sends one kind's toys to the tray, so it acts only while the tray can take them.
#include "kit/events/event_records.h"
#include "level_features/boosters/gameplay/base_gameplay_boost_view.h"

class HintBoostView : public BaseGameplayBoostView {
  public:
    ~HintBoostView() override;
    // Also answers the suggestions' query for the hint button, from the first show on.
    void InitializeEvents() override;
    // Uses one only while the tray can take a hint.
    void OnApplyBoost() override;
    PellunKit::Events::GetBoostHelperEventData GetBoostView();

  private:
    bool _answering = false;
};
