/*
 * Turns a pointer gesture into at most one prop selection. A press clears the drag flag, a
 * movement at or over the threshold sets it, and a click with the flag still clear casts a sphere
 * and sorts out the hits. Initialize must run before the first gesture, because it sets the layer
 * mask and the threshold that the handlers read. The hits pass from the cast to the two selecting
 * methods through the shared _collidersBuffer.
 */
#include "match/props/smart_prop_selection.h"

#include "engine/scene/node.h"
#include "kit/config/configs.h"
#include "kit/util/utility.h"
#include "match/props/prop.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;

namespace {
constexpr const char* kPropLayer = "Prop";

// The prop of a hit: on the collider's node, or on its parent (a collider on a child of the toy).
Prop* PropOf(const eng::RaycastHit& hit) {
    eng::Node* node = hit.node.Get();
    if (!node) return nullptr;
    if (Prop* prop = node->GetComponent<Prop>()) return prop;
    return node->Parent() ? node->Parent()->GetComponent<Prop>() : nullptr;
}
}  // namespace

void SmartPropSelection::Initialize(ISmartPropTray* smartPropTray) {
    _smartPropTray = smartPropTray;
    NormalizeValues();
    // The props in the ball are on the configured layer; it goes by the name the casts ask for.
    if (eng::layers::NameToLayer(kPropLayer) < 0) eng::layers::SetName(Configs::Zandrill().PropLayerInOrb, kPropLayer);
    _layerMask = eng::layers::Mask({kPropLayer});
}

void SmartPropSelection::NormalizeValues() {
    _normalizationFactor = Utility::ScreenRatioNormalizedValue();
    _dragThreshold = _normalizationFactor * Configs::Zandrill().OrbMinDragThreshold;
}

void SmartPropSelection::OnPointerDown(eng::PointerEventData&) { _isDragged = false; }

void SmartPropSelection::OnDrag(eng::PointerEventData& e) {
    // The flag stays set until the next press, so a gesture that once passed the threshold is no
    // tap even if it ends where it began.
    if (eng::Magnitude(e.delta) * _normalizationFactor >= _dragThreshold) _isDragged = true;
}

void SmartPropSelection::OnPointerClick(eng::PointerEventData& e) {
    if (_isDragged || !Camera) return;
    eng::Vector3 origin = e.pointerPressRaycast.worldPosition;
    eng::Vector3 direction = eng::Normalized(Camera->Position() - origin);
    int hits = eng::Physics::SphereCast({origin, direction}, Configs::Zandrill().SphereCastRadius, _collidersBuffer,
                                        kCastDistance, _layerMask);
    if (hits == 1)
        AutoSelectProp();
    else if (hits > 1)
        SelectPropByPriority(hits);
}

void SmartPropSelection::AutoSelectProp() {
    if (Prop* prop = PropOf(_collidersBuffer[0])) prop->ItemSelected();
}

void SmartPropSelection::SelectPropByPriority(int propsHit) {
    for (int i = 0; i < propsHit && i < kMaxHits; ++i) {
        Prop* prop = PropOf(_collidersBuffer[static_cast<size_t>(i)]);
        if (!prop) return;
        // With three hits whose kinds the tray holds 1, 2 and 2 times, the second is picked; when
        // no kind reaches 2, nothing is selected.
        if (_smartPropTray && _smartPropTray->GetPropCountInTray(prop->PropID()) > 1) {
            prop->ItemSelected();
            return;
        }
    }
}

}  // namespace Pellun::Casual::Quorrel
