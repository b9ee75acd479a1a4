#pragma once
// The records of the screen framework that cross the hub: the show request, the screens' camera, the page
// snapper and the floating text. References never own: components are held by handle.
#include <any>
#include <string>
#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "kit/ui/views.h"

class ScrollRectSnap;

// A request to open a screen; ViewModel, any object or none, reaches the screen's Show unchanged.
struct UIViewDataModel {
    PellunKit::UIView::Views ViewId = PellunKit::UIView::Views::MainMenu;
    std::any ViewModel;

    UIViewDataModel() = default;
    // Opens `viewId` with `viewModel`.
    UIViewDataModel(PellunKit::UIView::Views viewId, std::any viewModel = {})
        : ViewId(viewId), ViewModel(std::move(viewModel)) {}
};

// The camera that draws the screens.
struct UICameraModel {
    eng::Handle<eng::Camera> Camera;

    UICameraModel() = default;
    // Wraps `camera`.
    explicit UICameraModel(eng::Handle<eng::Camera> camera) : Camera(camera) {}
};

// The page snapper of the menu's scroll area (a plain object the menu shell owns; not owned here).
struct ScrollSnapperModel {
    ScrollRectSnap* ScrollerRectSnap = nullptr;
};

// A line of floating text.
struct FloaterText {
    std::string Text;

    FloaterText() = default;
    // Shows `text`.
    explicit FloaterText(std::string text) : Text(std::move(text)) {}
};
