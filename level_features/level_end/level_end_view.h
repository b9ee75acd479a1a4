#pragma once
// The shared base of the screens that end a level (won or given up): a header, a button that goes on and a
// button that goes home. Going on closes the screen; going home closes it and asks for the home screen. A
// screen that needs more (a lives check, an interstitial) overrides the two clicks and calls these first.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/events/event_manager.h"
#include "kit/ui/base_ui_view_controller.h"

namespace Pellun::Casual::Quorrel {

class LevelEndViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<eng::Text> HeaderText;
    eng::Handle<eng::Text> NextButtonText;
    eng::Handle<eng::Text> HomeButtonText;
    eng::Handle<eng::Button> NextButton;
    eng::Handle<eng::Button> HomeButton;
    ENG_FIELDS(HeaderText, NextButtonText, HomeButtonText, NextButton, HomeButton)
};

template <class T>
class LevelEndView : public PellunKit::UIView::BaseUISubViewController<T> {
  public:
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    // Binds the two buttons to the two clicks, once.
    void InitializeButtons() override {
        T* refs = this->_viewRefs.Get();
        if (!refs) return;
        if (eng::Button* next = refs->NextButton.Get()) next->onClick.AddListener([this] { NextButtonClicked(); });
        if (eng::Button* home = refs->HomeButton.Get()) home->onClick.AddListener([this] { HomeButtonClicked(); });
    }
    // Click feedback, then closes the most recent screen (this one).
    virtual void NextButtonClicked() {
        this->PlayButtonImpact();
        EventManager::DoFireHideViewEvent();
    }
    // Click feedback, closes this screen and asks for the home screen.
    virtual void HomeButtonClicked() {
        this->PlayButtonImpact();
        EventManager::DoFireHideViewEvent();
        EventManager::DoFireLoadHomeViewEvent();
    }
};

}  // namespace Pellun::Casual::Quorrel
