#pragma once
// The leaderboard panel of the home screen: a page that belongs to the game but has no behaviour yet. It only
// shows and hides with the home screen.
#include "kit/ui/base_ui_view_controller.h"

class LeaderboardViewRefs : public PellunKit::UIView::BaseUIViewRefs {};

class LeaderboardView : public PellunKit::UIView::BaseUIViewController<LeaderboardViewRefs> {
  public:
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override {}
};
