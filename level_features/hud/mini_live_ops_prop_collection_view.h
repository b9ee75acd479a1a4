#pragma once
// The HUD's counter of the running live-ops event: while a tapped collectable flies to it, it slides in from the
// left with the event's icon and the step's progress; when the collectable lands, the icon pulses, the count
// goes up by one, and the counter slides out again once nothing more is on its way.
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/game/interfaces.h"
#include "kit/game/meta_records.h"

class MiniLiveOpsPropCollectionView : public eng::Component, public IMiniLiveOpsPropSelectionView {
  public:
    // How far the counter slides out to the left, in canvas units.
    static constexpr float kSlideDistance = 300;

    eng::Handle<eng::Node> _animationPoint;  // where the collectables land
    eng::Handle<eng::Node> _container;       // what slides in and out
    eng::Handle<eng::Image> _icon;           // the event's icon
    eng::Handle<eng::Text> _collectedText;   // the step's progress, "collected/goal"
    ENG_FIELDS(_animationPoint, _container, _icon, _collectedText)

    // Once, as the HUD initialises: takes the counter's places, hides it and answers the hub's question for it.
    void Initialize();
    // Out of sight at once, as the HUD shows for a level.
    void ForceHide();
    // IMiniLiveOpsPropSelectionView
    void Show() override;
    void PropCollected() override;
    eng::Vector3 GetPropIconPositon() override;

    void OnDestroy() override;

  private:
    void Hide();
    void SetIcon(std::shared_ptr<eng::Sprite> sprite);
    void SetCollectedText(int collected);
    MiniLiveOpsPropCollectionViewData GetCollectionView();

    eng::Vector2 _animationPosition{0, 0};
    eng::Vector2 _initialPosition{0, 0};
    eng::Vector3 _iconScale{1, 1, 1};
    MiniLiveOpsPropCollectionModel _miniLiveOpsPropCollectionModel;
    // The icon's place on the counter: an event icon larger than this is shrunk to fit.
    eng::Vector2 _iconSlot{0, 0};
    int _arrivalsDue = 0;
    // Moves on with every show: an icon that loads for an earlier one is not put up.
    int _shows = 0;
    bool _initialized = false;
};
