#pragma once
// The event's info popup: the event's banner, its title on the ribbon and its collectable's icon above a copy of
// the event bar, on which the countdown ticks while the popup is open. It opens once by itself for each new event
// and whenever the home bar is tapped. The banner is built for the event's theme and kept until the theme changes;
// a new event's popup is made, banner included, with the home screen, ahead of its opening.
#include <memory>
#include <string>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/game/level_types.h"
#include "kit/ui/base_ui_view_controller.h"
#include "kit/ui/curve_text_mesh.h"
#include "kit/ui/view_animation_controller.h"
#include "meta/live_ops/mini_live_ops_view.h"
#include "meta/live_ops/mini_live_ops_view_parts.h"

class MiniLiveOpsInfoViewRefs : public PellunKit::UIView::BaseUIViewRefs {
  public:
    eng::Handle<MiniLiveOpsView> LiveOpsBar;
    eng::Handle<eng::Button> CloseButton;
    eng::Handle<eng::Node> Container;
    eng::Handle<eng::Image> Overlay;
    eng::Handle<eng::Image> PropIcon;
    eng::Handle<eng::Node> EventContainer;  // holds the banner
    eng::Handle<eng::Text> EventTitle;
    eng::Handle<UI::CurveTextMesh> HeaderText;
    ENG_FIELDS(LiveOpsBar, CloseButton, Container, Overlay, PropIcon, EventContainer, EventTitle, HeaderText)
};

class MiniLiveOpsInfoView : public PellunKit::UIView::BaseUIViewController<MiniLiveOpsInfoViewRefs> {
  public:
    void Initialize() override;
    // Opens with the popup's animation and hands its bar to the event's owner.
    void Show(std::any model) override;
    // However the popup goes, its bar goes back to the owner, so the countdown returns to the home bar.
    void Hide() override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override;
    // Builds the current event's banner now, so that the popup's opening does not wait for it.
    void Prepare() override;

    // The close button: the bar goes back to the owner, then the popup closes.
    void CloseButtonClicked();
    // The banner shown now, and the theme it was built for.
    eng::Node* Banner() const { return _bannerObject.Get(); }
    MiniLiveOpsEvent BannerTheme() const { return _miniLiveOpsEventLoaded; }

    // How strongly a title of `length` units bends on this popup's ribbon.
    static float CurveScaleFor(int length);

  private:
    void Refresh();
    void PlaceBanner(const eng::Template& t, MiniLiveOpsEvent theme);
    void ShowTitle(const std::string& name);
    void ReturnBar();
    bool IsClosing() const { return _viewAnimController && _viewAnimController->IsClosing(); }

    std::unique_ptr<PellunKit::UIView::ViewAnimationController> _viewAnimController;
    eng::Handle<eng::Node> _bannerObject;
    MiniLiveOpsEvent _miniLiveOpsEventLoaded = MiniLiveOpsEvent::None;
    NativeSpriteLoader _propSprite;
    int _bannerLoads = 0;
    bool _barReturned = true;
};
