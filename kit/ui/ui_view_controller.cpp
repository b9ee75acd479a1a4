/*
 * Opens and closes screens by id in answer to events. A screen is instantiated from its template
 * on first need and stays bound after hiding, so a later show reuses it. Open screens are held
 * twice, in a map for lookup and in a list that gives the closing order; both must contain the
 * same ids. ShowView binds, raises and shows a screen before recording it, while HideView removes
 * the record before hiding.
 */
#include "kit/ui/ui_view_controller.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "kit/events/event_manager.h"

namespace PellunKit::UIView {

using Events::Bind;

void UIViewController::Initialize() {
    BaseUIViewController::Initialize();
    _uICameraModel = UICameraModel(_viewRefs ? _viewRefs->UICamera : eng::Handle<eng::Camera>());
}

void UIViewController::RegisterEvents() {
    EventManager::OnShowView += Bind(this, &UIViewController::ShowView);
    EventManager::OnPrepareView += Bind(this, &UIViewController::PrepareView);
    // HideView is overloaded, so the cast picks the version that fits each event.
    EventManager::OnHideView += Bind(this, static_cast<void (UIViewController::*)()>(&UIViewController::HideView));
    EventManager::OnHideViewWithId +=
        Bind(this, static_cast<void (UIViewController::*)(Views)>(&UIViewController::HideView));
    EventManager::OnHideAllViews += Bind(this, &UIViewController::HideAllViews);
    EventManager::OnGetOpenViewsCount += Bind(this, &UIViewController::GetOpenViewsCount);
    EventManager::OnGetUICamera += Bind(this, &UIViewController::GetUICamera);
    EventManager::IsOnlyViewActive += Bind(this, &UIViewController::IsOnlyViewActive);
}

// Mirrors RegisterEvents entry by entry; an event added there needs its removal here, with the
// same cast.
void UIViewController::UnregisterEvents() {
    EventManager::OnShowView -= Bind(this, &UIViewController::ShowView);
    EventManager::OnPrepareView -= Bind(this, &UIViewController::PrepareView);
    EventManager::OnHideView -= Bind(this, static_cast<void (UIViewController::*)()>(&UIViewController::HideView));
    EventManager::OnHideViewWithId -=
        Bind(this, static_cast<void (UIViewController::*)(Views)>(&UIViewController::HideView));
    EventManager::OnHideAllViews -= Bind(this, &UIViewController::HideAllViews);
    EventManager::OnGetOpenViewsCount -= Bind(this, &UIViewController::GetOpenViewsCount);
    EventManager::OnGetUICamera -= Bind(this, &UIViewController::GetUICamera);
    EventManager::IsOnlyViewActive -= Bind(this, &UIViewController::IsOnlyViewActive);
}

void UIViewController::ShowView(UIViewDataModel dataModel) {
    if (_activeViews.contains(dataModel.ViewId)) return;  // open already: the model is dropped
    BindView(dataModel.ViewId);
    BaseUIViewController<>* view = _bindedUIViews.at(dataModel.ViewId).operator->();
    // Later siblings draw over earlier ones, so the newest screen comes out on top even when its
    // instance is an old one.
    view->GetNode().SetAsLastSibling();
    view->Show(std::move(dataModel.ViewModel));
    // Recorded only once shown, so that a screen its Show opened is recorded before it.
    _activeViews[dataModel.ViewId] = view;
    // If screen A opens B from its own Show, the list reads B, A, and the plain HideView closes A
    // first.
    _activeViewIds.push_back(dataModel.ViewId);
}

// Builds the screen ahead of time without recording it as open, so the later ShowView finds it
// bound and skips the instantiation.
void UIViewController::PrepareView(Views viewId) {
    if (_activeViews.contains(viewId)) return;
    BindView(viewId);
    _bindedUIViews.at(viewId)->Prepare();
}

void UIViewController::BindView(Views viewId) {
    if (_bindedUIViews.contains(viewId)) return;
    // A screen missing from the content is an error that reaches the firer; nothing is recorded.
    eng::Node* node =
        eng::Instantiate(kTemplateFolder + eng::EnumName(viewId), _viewRefs ? _viewRefs->ViewContainer.Get() : nullptr);
    auto* view = node->GetComponent<BaseUIViewController<>>();
    if (!view) {
        // Destroyed before the throw, or the useless node would stay in the container.
        eng::Node::Destroy(node);
        throw eng::LoadError("the screen template '" + eng::EnumName(viewId) + "' has no screen component");
    }
    // Inactive, so that binding alone, as PrepareView does, puts nothing on screen.
    node->SetActive(false);
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalScale(1);
    // Fill the container whatever the template says.
    eng::RectTransform& rect = node->Rect();
    // Anchors at opposite corners with a zero sizeDelta make the screen match its container's
    // size.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {0, 0};
    _bindedUIViews[viewId] = view;
}

void UIViewController::HideView(Views viewId) {
    auto it = _activeViews.find(viewId);
    if (it == _activeViews.end()) return;
    // Copied out because the erase below invalidates the iterator.
    eng::Handle<BaseUIViewController<>> view = it->second;
    // Forgotten first: a Hide that fires hide requests of its own must not find itself still open.
    _activeViews.erase(it);
    std::erase(_activeViewIds, viewId);
    // The handle is tested because the screen may have been destroyed while it was recorded as
    // open.
    if (view) view->Hide();
}

// Closes the screen recorded last; with none open it does nothing.
void UIViewController::HideView() {
    if (!_activeViewIds.empty()) HideView(_activeViewIds.back());
}

// Each pass removes the last id, which ends the loop as long as the map and the list agree. A
// screen opened by another's Hide is closed as well.
void UIViewController::HideAllViews() {
    while (!_activeViewIds.empty()) HideView();
}

int UIViewController::GetOpenViewsCount() { return static_cast<int>(_activeViewIds.size()); }

UICameraModel UIViewController::GetUICamera() { return _uICameraModel; }

bool UIViewController::IsOnlyViewActive(Views viewId) {
    return _activeViewIds.size() == 1 && _activeViewIds.front() == viewId;
}

bool UIViewController::IsViewOpen(Views viewId) const { return _activeViews.contains(viewId); }

// Answers for prepared and hidden screens too, not just open ones; nullptr means the id was never
// bound or its screen is gone.
BaseUIViewController<>* UIViewController::BoundView(Views viewId) const {
    auto it = _bindedUIViews.find(viewId);
    return it == _bindedUIViews.end() ? nullptr : it->second.Get();
}

}  // namespace PellunKit::UIView
