#pragma once
// The revive screen of a level whose clock ran out: extra time for coins or a video, or give up. While the
// player holds its "hold to see" button the popup fades so the ball can be looked at.
#include "level_features/revive/revive_view.h"
#include "match/core/match_interfaces.h"

class OutOfTimeViewRefs : public ReviveViewRefs {
  public:
    eng::Handle<eng::Node> HoldToSeeButton;
    eng::Handle<eng::Text> GiveUpText;  // the retry button's label
    ENG_FIELDS_BASE(ReviveViewRefs, HoldToSeeButton, GiveUpText)
};

class OutOfTimeView : public ReviveView<OutOfTimeViewRefs, Pellun::Casual::Quorrel::IClockExtraTimeHandler> {
  protected:
    const ReviveKind& Kind() const override;
    void Resolve(Pellun::Casual::Quorrel::IClockExtraTimeHandler& handler, bool revive,
                 bool forceLoadHomeView) override {
        handler.GiveExtraTime(revive, forceLoadHomeView);
    }
    eng::Text* RetryText() override { return _viewRefs ? _viewRefs->GiveUpText.Get() : nullptr; }
    void OnShown() override;
};
