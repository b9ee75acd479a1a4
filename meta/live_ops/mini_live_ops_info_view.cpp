#include "meta/live_ops/mini_live_ops_info_view.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "kit/config/game_records.h"
#include "kit/events/event_manager.h"
#include "kit/ui/views.h"

using PellunKit::UIView::ViewAnimationController;
using PellunKit::UIView::Views;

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
    _barReturned = false;
    EventManager::DoFireSetLiveOpsInfoViewDataEvent(MiniLiveOpsInterfaceData{_viewRefs->LiveOpsBar.Get()});
    Refresh();
    if (_viewAnimController) _viewAnimController->MoveIn(eng::Vector3(0.7f), 0.3f, eng::Ease::OutBack);
}

void MiniLiveOpsInfoView::Refresh() {
    const MiniLiveOpsPropCollectionModel data = EventManager::DoFireGetMiniLiveOpsPropsDataEvent();
    if (!data.EventData) return;
    const MiniLiveOpsDataModel& theme = *data.EventData;
    _propSprite.Load(_viewRefs->PropIcon, theme.Icon);
    if (_bannerObject && _miniLiveOpsEventLoaded == theme.MiniLiveOpsEvent) return;
    if (eng::Node* old = _bannerObject.Get()) eng::Node::Destroy(old);
    _bannerObject = {};
    const int load = ++_bannerLoads;
    eng::Handle<MiniLiveOpsInfoView> self(this);
    const MiniLiveOpsEvent wanted = theme.MiniLiveOpsEvent;
    ResourcesAsset<eng::Template>(theme.BannerTemplate)
        .LoadAsset([self, load, wanted](std::shared_ptr<eng::Template> t) {
            if (!self || self->_bannerLoads != load || !t || !self->_viewRefs) return;
            eng::Node* banner = eng::Instantiate(*t, self->_viewRefs->EventContainer.Get());
            if (!banner) return;
            banner->SetLocalPosition(eng::Vector3(0));
            banner->SetLocalScale(eng::Vector3(1));
            self->_bannerObject = eng::Handle<eng::Node>(banner);
            self->_miniLiveOpsEventLoaded = wanted;
        });
    eng::Text* title = _viewRefs->EventTitle.Get();
    if (!title) return;
    title->SetText(theme.EventName);
    const int length = MiniLiveOpsTitle::Length(theme.EventName);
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
