#pragma once
// The base of every screen. A screen is a component on its template's root; its widgets are wired in the template
// to its reference holder (a BaseUIViewRefs named after the screen with "Refs"). Screens open and close only
// through the root screen manager (UIViewController), which calls Show and Hide; a sub-screen is driven by the
// screen it sits in. Show initialises once, then subscribes the screen's hub fields and activates it; Hide
// unsubscribes and deactivates it, so a screen listens only while it is open.
#include <any>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/signal.h"

namespace PellunKit::UIView {

// The holder of a screen's widget references: a component whose fields the template wires.
class BaseUIViewRefs : public eng::Component {};

template <class... T>
class BaseUIViewController;

// What the manager stores and loads: a screen of any kind.
template <>
class BaseUIViewController<> : public eng::Component {
  public:
    virtual void Show(std::any model) = 0;
    virtual void Hide() = 0;
    // Builds ahead, while the screen is still closed, what its opening would otherwise build in its first frames.
    virtual void Prepare() {}
};

template <class T>
class BaseUIViewController<T> : public BaseUIViewController<> {
  public:
    // Initialises on the first show, then subscribes and activates.
    void Show(std::any /*model*/) override {
        if (!_isInitialized) {
            _isInitialized = true;
            Initialize();
        }
        RegisterEvents();
        SetState(true);
    }
    void Hide() override {
        UnregisterEvents();
        SetState(false);
    }
    virtual void RegisterEvents() = 0;
    virtual void UnregisterEvents() = 0;
    virtual void InitializeTexts() = 0;
    virtual void InitializeButtons() = 0;
    virtual void Initialize() {
        InitializeButtons();
        InitializeTexts();
    }

    template <class V>
    void VisitFields(V& v) {
        v("ViewRefs", _viewRefs);
    }

  protected:
    // Shows or hides the screen's own node.
    void SetState(bool state) { GetNode().SetActive(state); }
    // The click of every button: the click sound, then a medium haptic (each obeys its switch).
    void PlayButtonImpact();

    eng::Handle<T> _viewRefs;
    bool _isInitialized = false;
};

// A part of another screen, shown and hidden by it; OnCloseView is invoked after every Hide.
template <class T>
class BaseUISubViewController : public BaseUIViewController<T> {
  public:
    eng::Signal<> OnCloseView;

    void Hide() override {
        BaseUIViewController<T>::Hide();
        OnCloseView.Invoke();
    }
    void InitializeTexts() override {}
    void InitializeButtons() override {}
};

namespace detail {
void PlayButtonImpact();
}

template <class T>
void BaseUIViewController<T>::PlayButtonImpact() {
    detail::PlayButtonImpact();
}

}  // namespace PellunKit::UIView
