#pragma once
// The screen after a won daily puzzle: the month's progress bar fills with the new win and the gift boxes pop in;
// the home button goes back to the home screen, whose calendar shows the win (and opens a milestone's reward).
#include "engine/ui/button.h"
#include "kit/ui/base_ui_view_controller.h"
#include "meta/daily_challenge/daily_challenge_progress_view.h"

namespace Pellun::Casual::DailyChallenge {

class DailyChallengeCompleteViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Button> HomeButton;
    eng::Handle<DailyChallengeProgressView> ProgressView;
    ENG_FIELDS(HomeButton, ProgressView)
};

class DailyChallengeCompleteView : public PellunKit::UIView::BaseUIViewController<DailyChallengeCompleteViewRefs> {
  public:
    void Show(std::any model) override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override;

    void HomeButtonClicked();
};

}  // namespace Pellun::Casual::DailyChallenge
