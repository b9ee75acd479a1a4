#pragma once
// The give-up confirmation: giving up the level costs a life. Opened with the action to run once the player
// confirms; closing it (or tapping beside it) keeps the level and the life.
#include <functional>

#include "engine/ui/button.h"
#include "kit/ui/base_ui_view_controller.h"

namespace Pellun::Casual::GameLives {

class GameLivesConfirmViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Button> InputBlocker;
    eng::Handle<eng::Button> CloseButton;
    eng::Handle<eng::Button> ConfirmButton;
    ENG_FIELDS(InputBlocker, CloseButton, ConfirmButton)
};

class GameLivesConfirmView : public PellunKit::UIView::BaseUIViewController<GameLivesConfirmViewRefs> {
  public:
    // The model is an ActionEventData whose callback runs on confirmation.
    void Show(std::any model) override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override;

    void OnCloseClicked();
    // Hides the popup, spends the life, then runs the kept action.
    void OnConfirmClicked();

  private:
    std::function<void()> _callback;
};

}  // namespace Pellun::Casual::GameLives
