#pragma once
// Pointer events on widgets and 3-D objects. Each frame the pointer is raycast through every registered
// Raycaster (interface canvases, physics cameras); the front-most hit receives the events, so a widget
// blocks what lies under it. A component receives an event by deriving from its handler interface; the
// event goes to the first such component on the hit node or its ancestors.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace eng {

class Raycaster;

struct RaycastResult {
    Handle<Node> node;
    Raycaster* module = nullptr;
    // Front to back: a higher sortLayer wins, then a higher depth, then a shorter distance.
    int sortLayer = 0;
    int depth = 0;
    float distance = 0;
    Vector3 worldPosition{0, 0, 0};
    Vector3 worldNormal{0, 0, 0};
    Vector2 screenPosition{0, 0};
    bool IsValid() const { return static_cast<bool>(node); }
};

// Finds what lies under a screen point. Register with EventSystem::AddRaycaster while enabled.
class Raycaster {
  public:
    virtual ~Raycaster();
    virtual void Raycast(const Vector2& screenPosition, std::vector<RaycastResult>& results) = 0;
};

struct PointerEventData {
    int pointerId = -1;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};  // movement since the previous pointer event
    Vector2 pressPosition{0, 0};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Handle<Node> pointerEnter;
    Handle<Node> pointerPress;     // receives up and click
    Handle<Node> rawPointerPress;  // what was hit at the press
    Handle<Node> pointerDrag;      // receives the drag events
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;
    // Ancestors that received the current enter and still contain the pointer.
    std::vector<Handle<Node>> hovered;
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

class EventSystem {
  public:
    static void AddRaycaster(Raycaster* r);
    static void RemoveRaycaster(Raycaster* r);
    // Every hit under a screen point, front-most first.
    static std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition);
    // Sends this frame's pointer events; called by the frame loop after input is polled.
    static void Process();
    // Pixels a press must move before it becomes a drag.
    static float DragThreshold() { return _dragThreshold; }
    static void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    // Whether the pointer is over something that takes events.
    static bool IsPointerOverObject();
    // Forgets the current press (after a relaunch or a scene change).
    static void Reset();

    // The first active component on `node` or its ancestors that implements H, with its node.
    template <class H>
    static H* HandlerIn(Node* node, Node** where = nullptr) {
        for (Node* n = node; n; n = n->Parent()) {
            for (const auto& c : n->Components())
                if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) {
                    if (where) *where = n;
                    return h;
                }
        }
        return nullptr;
    }

  private:
    static inline float _dragThreshold = 10;
};

}  // namespace eng
