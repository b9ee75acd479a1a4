/*
 * Runs the small counter that slides in when an event collectable is on its way, pulses as it
 * lands and slides out after the last one. `Show` adds an expected arrival and `PropCollected`
 * takes one off; the count of those still due decides when to hide. `Initialize` has to come
 * first, since it saves the resting place, icon scale and icon slot that the other methods restore
 * from, and binds the event that hands this view out.
 */
#include "level_features/hud/mini_live_ops_prop_collection_view.h"

#include <algorithm>
#include <string>

#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"
#include "kit/config/game_records.h"
#include "kit/events/event_manager.h"

using PellunKit::Events::Bind;

void MiniLiveOpsPropCollectionView::Initialize() {
    // A second run could take a hidden container's shifted place as its resting place, and would
    // bind the event twice.
    if (_initialized) return;
    _initialized = true;
    if (_animationPoint) {
        // The landing point is taken before `ForceHide` below shifts the container, so it is
        // measured with the counter at rest.
        const eng::Vector3 p = _animationPoint->Position();
        _animationPosition = eng::Vector2(p.x, p.y);
    }
    if (_icon) {
        _iconScale = _icon->GetNode().LocalScale();
        _iconSlot = _icon->GetNode().Rect().sizeDelta;
    }
    eng::Node* container = _container ? _container.Get() : &GetNode();
    _initialPosition = eng::Vector2(container->LocalPosition().x, container->LocalPosition().y);
    ForceHide();
    EventManager::OnGetMiniLiveOpsPropCollectionView += Bind(this, &MiniLiveOpsPropCollectionView::GetCollectionView);
}

void MiniLiveOpsPropCollectionView::OnDestroy() {
    if (_initialized)
        EventManager::OnGetMiniLiveOpsPropCollectionView -=
            Bind(this, &MiniLiveOpsPropCollectionView::GetCollectionView);
}

MiniLiveOpsPropCollectionViewData MiniLiveOpsPropCollectionView::GetCollectionView() {
    return MiniLiveOpsPropCollectionViewData{this};
}

void MiniLiveOpsPropCollectionView::ForceHide() {
    // Arrivals still expected are forgotten, so a new level does not wait for collectables of the
    // last one.
    _arrivalsDue = 0;
    eng::Node* container = _container ? _container.Get() : &GetNode();
    eng::tween::Kill(container);
    if (_icon) eng::tween::Kill(&_icon->GetNode());
    container->SetLocalPosition(eng::Vector3(_initialPosition.x - kSlideDistance, _initialPosition.y, 0));
    GetNode().SetActive(false);
}

void MiniLiveOpsPropCollectionView::Show() {
    ++_arrivalsDue;
    _miniLiveOpsPropCollectionModel = EventManager::DoFireGetMiniLiveOpsPropsDataEvent();
    GetNode().SetActive(true);
    // A pulse cut short may have left the icon enlarged.
    if (_icon) _icon->GetNode().SetLocalScale(_iconScale);
    eng::Node* container = _container ? _container.Get() : &GetNode();
    eng::tween::Kill(container);
    eng::tween::LocalMoveX(container, _initialPosition.x, 0.3f).Ease(eng::Ease::OutBack);
    SetCollectedText(_miniLiveOpsPropCollectionModel.TotalCollected);
    const MiniLiveOpsDataModel* event = _miniLiveOpsPropCollectionModel.EventData;
    if (!event) return;
    eng::Handle<MiniLiveOpsPropCollectionView> self(this);
    // Numbers each show so that a late load is ignored: if the sprite for show 1 arrives after
    // show 2 has begun, 1 no longer equals `_shows` and it is dropped.
    const int show = ++_shows;
    ResourcesSprite(event->Icon).LoadAsset([self, show](std::shared_ptr<eng::Sprite> sprite) {
        if (self && self->_shows == show) self->SetIcon(std::move(sprite));
    });
}

void MiniLiveOpsPropCollectionView::SetIcon(std::shared_ptr<eng::Sprite> sprite) {
    // Without an icon of its own the event keeps the counter's.
    if (!_icon || !sprite) return;
    _icon->sprite = std::move(sprite);
    _icon->SetNativeSize();
    eng::Vector2& size = _icon->GetNode().Rect().sizeDelta;
    if (size.x <= 0 || size.y <= 0 || _iconSlot.x <= 0 || _iconSlot.y <= 0) return;
    // Scales down to the slot measured at start, keeping proportions, and never up. A 160 by 100
    // sprite in an 80 by 80 slot gives min(1, 0.5, 0.8) = 0.5, so 80 by 50.
    const float fit = std::min({1.0f, _iconSlot.x / size.x, _iconSlot.y / size.y});
    size *= fit;
}

void MiniLiveOpsPropCollectionView::PropCollected() {
    // Held at 0 because a collectable may land after `ForceHide` has cleared the count; a negative
    // value would upset the next show.
    _arrivalsDue = std::max(0, _arrivalsDue - 1);
    SetCollectedText(_miniLiveOpsPropCollectionModel.TotalCollected + 1);
    if (!_icon) {
        // Without an icon there is no pulse whose end could trigger the hide, so it is decided
        // here.
        if (_arrivalsDue == 0) Hide();
        return;
    }
    eng::Node* icon = &_icon->GetNode();
    eng::tween::Kill(icon);
    icon->SetLocalScale(_iconScale);
    eng::tween::Scale(icon, _iconScale * 1.25f, 0.15f)
        .Ease(eng::Ease::Linear)
        .Loops(2, eng::LoopType::Yoyo)
        .OnComplete([self = eng::Handle<MiniLiveOpsPropCollectionView>(this)] {
            // Another collectable still on its way lands on the counter before it goes.
            if (self && self->_arrivalsDue == 0) self->Hide();
        });
}

void MiniLiveOpsPropCollectionView::Hide() {
    eng::Node* container = _container ? _container.Get() : &GetNode();
    eng::tween::Kill(container);
    eng::tween::LocalMoveX(container, _initialPosition.x - kSlideDistance, 0.3f)
        .Ease(eng::Ease::InBack)
        .OnComplete([self = eng::Handle<MiniLiveOpsPropCollectionView>(this)] {
            // Switched off only after the slide, so the exit is seen. `Show` kills the container's
            // tween, which keeps a pending exit from closing a counter that is back in use.
            if (self) self->GetNode().SetActive(false);
        });
}

eng::Vector3 MiniLiveOpsPropCollectionView::GetPropIconPositon() {
    return eng::Vector3(_animationPosition.x, _animationPosition.y, 0);
}

void MiniLiveOpsPropCollectionView::SetCollectedText(int collected) {
    if (!_collectedText) return;
    _collectedText->SetText(std::to_string(collected) + "/" +
                            std::to_string(_miniLiveOpsPropCollectionModel.ToCollect));
}
