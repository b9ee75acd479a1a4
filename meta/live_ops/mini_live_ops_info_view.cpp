/*
 * Fills the event popup when it opens and gives its bar back when it goes. Show lends the bar out
 * through an event, then Refresh asks for the current event's data and sets icon, title and banner
 * from it. The banner arrives at once in Prepare or through a callback in Refresh; both end in
 * PlaceBanner, which records the theme so that a later call can skip the work. The close button
 * and Hide both go through ReturnBar, where one flag allows a single return per opening.
 */
#include "meta/live_ops/mini_live_ops_info_view.h"

#include <algorithm>
#include <exception>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "kit/config/game_records.h"
#include "kit/events/event_manager.h"
#include "kit/ui/views.h"

using PellunKit::UIView::ViewAnimationController;
using PellunKit::UIView::Views;

// Grows by 2.5 a unit above length 5 and is held between 5 and 25: length 7 or less gives 5, 10
// gives 12.5, 15 or more gives 25.
float MiniLiveOpsInfoView::CurveScaleFor(int length) {
    return std::clamp((static_cast<float>(length) - 5) * 2.5f, 5.0f, 25.0f);
}

void MiniLiveOpsInfoView::Initialize() {
    BaseUIViewController::Initialize();
    if (_viewRefs)
        _viewAnimController =
            std::make_unique<ViewAnimationController>(_viewRefs->Container.Get(), _viewRefs->Overlay.Get());
}

void MiniLiveOpsInfoView::InitializeButtons() {
    if (_viewRefs && _viewRefs->CloseButton)
        _viewRefs->CloseButton->onClick.AddListener([this] { CloseButtonClicked(); });
}

void MiniLiveOpsInfoView::Show(std::any model) {
    BaseUIViewController::Show(std::move(model));
    if (!_viewRefs) return;
    // Arms ReturnBar for this opening; the flag starts true, so a Hide before any Show sends no
    // bar.
    _barReturned = false;
    EventManager::DoFireSetLiveOpsInfoViewDataEvent(MiniLiveOpsInterfaceData{_viewRefs->LiveOpsBar.Get()});
    Refresh();
    if (_viewAnimController) _viewAnimController->MoveIn(eng::Vector3(0.7f), 0.3f, eng::Ease::OutBack);
}

void MiniLiveOpsInfoView::Prepare() {
    const MiniLiveOpsPropCollectionModel data = EventManager::DoFireGetMiniLiveOpsPropsDataEvent();
    if (!_viewRefs || !data.EventData) return;
    const MiniLiveOpsDataModel& theme = *data.EventData;
    if (_bannerObject && _miniLiveOpsEventLoaded == theme.MiniLiveOpsEvent) return;
    // A banner that cannot be made now is left to the popup's own request when it opens.
    try {
        if (auto t = eng::Assets::Load<eng::Template>(theme.BannerTemplate.ResourceFilePath()))
            PlaceBanner(*t, theme.MiniLiveOpsEvent);
    } catch (const std::exception& e) {
        eng::log::Error("{}", e.what());
    }
}

// Relies on Show having checked _viewRefs. With no current event the popup keeps the contents it
// had.
void MiniLiveOpsInfoView::Refresh() {
    const MiniLiveOpsPropCollectionModel data = EventManager::DoFireGetMiniLiveOpsPropsDataEvent();
    if (!data.EventData) return;
    const MiniLiveOpsDataModel& theme = *data.EventData;
    _propSprite.Load(_viewRefs->PropIcon, theme.Icon);
    ShowTitle(theme.EventName);
    if (_bannerObject && _miniLiveOpsEventLoaded == theme.MiniLiveOpsEvent) return;
    // Another theme's banner goes before the load starts, so it does not stand under the new title
    // meanwhile.
    if (eng::Node* old = _bannerObject.Get()) eng::Node::Destroy(old);
    _bannerObject = {};
    // A callback builds only while its number is still the latest: if request 1 is pending when
    // request 2 starts, 1 is dropped on arrival. The handle covers a popup destroyed in between.
    const int load = ++_bannerLoads;
    eng::Handle<MiniLiveOpsInfoView> self(this);
    const MiniLiveOpsEvent wanted = theme.MiniLiveOpsEvent;
    ResourcesAsset<eng::Template>(theme.BannerTemplate)
        .LoadAsset([self, load, wanted](std::shared_ptr<eng::Template> t) {
            if (!self || self->_bannerLoads != load || !t) return;
            self->PlaceBanner(*t, wanted);
        });
}

void MiniLiveOpsInfoView::PlaceBanner(const eng::Template& t, MiniLiveOpsEvent theme) {
    if (!_viewRefs) return;
    // A banner asked for earlier and still on its way is not wanted any more.
    ++_bannerLoads;
    eng::Node* banner = eng::Instantiate(t, _viewRefs->EventContainer.Get());
    if (!banner) return;
    // The old banner goes only once the new one exists, so a failed instantiation leaves banner
    // and recorded theme matching.
    if (eng::Node* old = _bannerObject.Get()) eng::Node::Destroy(old);
    banner->SetLocalPosition(eng::Vector3(0));
    banner->SetLocalScale(eng::Vector3(1));
    _bannerObject = eng::Handle<eng::Node>(banner);
    _miniLiveOpsEventLoaded = theme;
}

void MiniLiveOpsInfoView::ShowTitle(const std::string& name) {
    eng::Text* title = _viewRefs->EventTitle.Get();
    if (!title) return;
    title->SetText(name);
    const int length = MiniLiveOpsTitle::Length(name);
    if (UI::CurveTextMesh* curve = _viewRefs->HeaderText.Get()) curve->CurveScale = CurveScaleFor(length);
    eng::Vector3 place = title->GetNode().LocalPosition();
    place.y = MiniLiveOpsTitle::Height(length);
    title->GetNode().SetLocalPosition(place);
}

void MiniLiveOpsInfoView::Hide() {
    ReturnBar();
    BaseUIViewController::Hide();
}

void MiniLiveOpsInfoView::ReturnBar() {
    if (_barReturned || !_viewRefs) return;
    // Set before the event fires, so the Hide that follows the close button does not return the
    // bar again.
    _barReturned = true;
    EventManager::DoFireMiniLiveOpsInfoViewClosedEvent(MiniLiveOpsInterfaceData{_viewRefs->LiveOpsBar.Get()});
}

void MiniLiveOpsInfoView::CloseButtonClicked() {
    if (IsClosing() || !_viewRefs) return;
    ReturnBar();
    auto hide = [] { EventManager::DoFireHideViewEvent(Views::MiniLiveOpsInfo); };
    if (_viewAnimController)
        _viewAnimController->MoveOut(hide, 0.2f, eng::Ease::InBack);
    else
        hide();
    PlayButtonImpact();
}
