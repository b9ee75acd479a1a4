#pragma once
// The revive screen of a level whose tray filled up: the tray's toys back into the ball for coins or a video,
// or give up.
#include "level_features/revive/revive_view.h"
#include "match/core/match_interfaces.h"

class SpaceFullViewRefs : public ReviveViewRefs {
  public:
    eng::Handle<eng::Text> GiveUpButtonText;  // the retry button's label
    ENG_FIELDS_BASE(ReviveViewRefs, GiveUpButtonText)
};

class SpaceFullView : public ReviveView<SpaceFullViewRefs, Pellun::Casual::Quorrel::ITrayClearHandler> {
  protected:
    const ReviveKind& Kind() const override;
    void Resolve(Pellun::Casual::Quorrel::ITrayClearHandler& handler, bool revive, bool forceLoadHomeView) override {
        handler.ClearTray(revive, forceLoadHomeView);
    }
    eng::Text* RetryText() override { return _viewRefs ? _viewRefs->GiveUpButtonText.Get() : nullptr; }
};
