#pragma once
// The small base of the screens that end a level: a header, a next button and a home button. The next button
// hides the screen; the home button hides it and goes home. Screens built on it add what happens after.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/events/event_manager.h"
#include "kit/ui/base_ui_view_controller.h"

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
    // Binds the next and home buttons to their handlers.
    void InitializeButtons() override {
        T* refs = this->_viewRefs.Get();
        if (!refs) return;
        if (refs->NextButton) refs->NextButton->onClick.AddListener([this] { NextButtonClicked(); });
        if (refs->HomeButton) refs->HomeButton->onClick.AddListener([this] { HomeButtonClicked(); });
    }
    // Click feedback, then hides the most recently opened screen.
    virtual void NextButtonClicked() {
        this->PlayButtonImpact();
        EventManager::DoFireHideViewEvent();
    }
    // Click feedback, hides the most recently opened screen, then goes home.
    virtual void HomeButtonClicked() {
        this->PlayButtonImpact();
        EventManager::DoFireHideViewEvent();
        EventManager::DoFireLoadHomeViewEvent();
    }
};
