#pragma once
// The freeze button: it holds the level clock, so it is shown disabled and does nothing on a daily-challenge
// level, whose clock is not the player's to stop.
#include "kit/events/event_records.h"
#include "level_features/boosters/gameplay/base_gameplay_boost_view.h"

class FreezeTimeBoostView : public BaseGameplayBoostView {
  public:
    // The overlay over the button on a daily-challenge level.
    eng::Handle<eng::Node> _disabledObject;
    ENG_FIELDS_BASE(BaseGameplayBoostView, _disabledObject)

    ~FreezeTimeBoostView() override;
    // Also answers the suggestions' query for the freeze button, from the first show on.
    void InitializeEvents() override;
    void SetUnlockedState() override;
    // Uses one only off a daily-challenge level.
    void OnApplyBoost() override;
    PellunKit::Events::GetBoostHelperEventData GetBoostView();

  private:
    bool _answering = false;
};
