#pragma once
// Tap assist: a tap that lands between the props (on the catcher behind the ball) sweeps a sphere from the
// tapped point back towards the viewer and picks a prop it finds. One prop found is picked; of several, only one
// whose kind the tray already holds twice, so that the tap completes a triple instead of guessing.
#include <array>

#include "engine/input/pointer.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "match/core/match_interfaces.h"

namespace Pellun::Casual::Quorrel {

class SmartPropSelection : public eng::Component,
                           public eng::IPointerDownHandler,
                           public eng::IDragHandler,
                           public eng::IPointerClickHandler {
  public:
    eng::Handle<eng::Node> Camera;  // the world camera's node
    ENG_FIELDS(Camera)

    // Once, with the tray.
    void Initialize(ISmartPropTray* smartPropTray);
    // Recomputes the screen factor and the drag that makes a gesture a turn of the ball.
    void NormalizeValues();

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;

    // Of the first `propsHit` hits, picks the first prop whose kind the tray holds at least twice.
    void SelectPropByPriority(int propsHit);
    // Picks the prop of the first hit.
    void AutoSelectProp();

  private:
    static constexpr int kMaxHits = 5;
    static constexpr float kCastDistance = 100;

    bool _isDragged = false;
    float _dragThreshold = 0;
    uint32_t _layerMask = 0;
    ISmartPropTray* _smartPropTray = nullptr;
    float _normalizationFactor = 1;
    std::array<eng::RaycastHit, kMaxHits> _collidersBuffer;
};

}  // namespace Pellun::Casual::Quorrel
