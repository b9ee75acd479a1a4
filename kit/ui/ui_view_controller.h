#pragma once
// The root screen manager: opens a screen by its Views id (loading the template named after the id the first
// time and keeping the instance for the run), brings it to the front and shows it; closes the most recent, one
// by id, or all, in reverse order of opening. It serves the hub from its first show on.
#include <map>
#include <vector>

#include "engine/render/camera.h"
#include "kit/game/view_records.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/views.h"

namespace PellunKit::UIView {

class UIViewRefs : public BaseUIViewRefs {
  public:
    eng::Handle<eng::Node> ViewContainer;
    eng::Handle<eng::Camera> UICamera;
    ENG_FIELDS(ViewContainer, UICamera)
};

class UIViewController : public BaseUIViewController<UIViewRefs> {
  public:
    void Initialize() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

    void ShowView(UIViewDataModel dataModel);
    // Makes a closed screen ahead of its opening and lets it build what it can, so that its first frames open
    // without a stall.
    void PrepareView(Views viewId);
    void HideView();
    void HideView(Views viewId);
    void HideAllViews();
    int GetOpenViewsCount();
    UICameraModel GetUICamera();
    bool IsOnlyViewActive(Views viewId);
    // True from the screen's show until its hide begins.
    bool IsViewOpen(Views viewId) const;

    // The screens open now, oldest first.
    const std::vector<Views>& ActiveViewIds() const { return _activeViewIds; }
    // The instance of a screen made so far, or nullptr.
    BaseUIViewController<>* BoundView(Views viewId) const;
    // The folder of the screen templates below the content folder.
    static constexpr const char* kTemplateFolder = "screens/";

  private:
    void BindView(Views viewId);

    std::map<Views, eng::Handle<BaseUIViewController<>>> _bindedUIViews;
    std::map<Views, eng::Handle<BaseUIViewController<>>> _activeViews;
    std::vector<Views> _activeViewIds;
    UICameraModel _uICameraModel;
};

}  // namespace PellunKit::UIView
