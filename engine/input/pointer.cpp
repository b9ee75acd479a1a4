/*
 * Turns the polled input into pointer events on nodes. Each frame Process picks a touch or the
 * mouse, raycasts through the registered raycasters and then handles press, movement, release and
 * scroll in that order. The press chooses the nodes that later receive up, click and drag, and
 * these stay in the shared event data, with wasDown marking a press in progress. Handlers receive
 * that same data object and can change it, and nodes are kept between frames as handles.
 */
#include "engine/input/pointer.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/input/input.h"
#include "engine/time/time.h"

namespace eng {

namespace {
// Not owned; the Raycaster destructor takes its own entry out.
std::vector<Raycaster*> raycasters;
PointerEventData mouse;  // the one pointer: the mouse, or the first finger
bool wasDown = false;

// Calls the first active handler of type H on the target and returns the target, or null if there
// is none. It returns right after the call, so a handler that changes the component list does not
// disturb the loop.
template <class H, class F>
Node* Execute(Node* target, F&& call) {
    // Only the target's own components; ExecuteHierarchy walks up.
    if (!target) return nullptr;
    for (const auto& c : target->Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) {
            Guarded("pointer event on " + target->Name(), [&] { call(*h); });
            return target;
        }
    return nullptr;
}

template <class H, class F>
Node* ExecuteHierarchy(Node* start, F&& call) {
    Node* where = nullptr;
    H* h = EventSystem::HandlerIn<H>(start, &where);
    if (!h) return nullptr;
    // The handler may destroy its own node, so the result is read back through a handle and not
    // from the raw pointer.
    Handle<Node> alive(where);
    Guarded("pointer event on " + where->Name(), [&] { call(*h); });
    return alive.Get();
}

// Finds who would receive an event without sending it.
template <class H>
Node* HandlerNode(Node* start) {
    Node* where = nullptr;
    EventSystem::HandlerIn<H>(start, &where);
    return where;
}

// Compares the old and new chains of ancestors, so nodes in both get neither event. Moving between
// two buttons on one panel sends exit to the first and enter to the second, and nothing to the
// panel. A null newEnter exits everything.
void ExitAndEnter(PointerEventData& e, Node* newEnter) {
    Node* oldEnter = e.pointerEnter.Get();
    if (newEnter == oldEnter) return;
    // Exit everything that no longer contains the pointer, innermost first; enter what newly does.
    std::vector<Node*> newChain;
    for (Node* n = newEnter; n; n = n->Parent()) newChain.push_back(n);
    // The hovered list is stored outermost first, so walking it backwards exits children before
    // their parents.
    for (auto it = e.hovered.rbegin(); it != e.hovered.rend(); ++it) {
        Node* n = it->Get();
        if (!n || std::find(newChain.begin(), newChain.end(), n) != newChain.end()) continue;
        Execute<IPointerExitHandler>(n, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    }
    std::vector<Handle<Node>> hovered;
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        Node* n = *it;
        bool already =
            std::any_of(e.hovered.begin(), e.hovered.end(), [n](const Handle<Node>& h) { return h.Get() == n; });
        hovered.emplace_back(n);
        if (!already) Execute<IPointerEnterHandler>(n, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
    }
    e.hovered = std::move(hovered);
    e.pointerEnter = newEnter;
}

RaycastResult FirstHit(const Vector2& p) {
    auto hits = EventSystem::RaycastAll(p);
    return hits.empty() ? RaycastResult{} : hits.front();
}
}  // namespace

Raycaster::~Raycaster() { EventSystem::RemoveRaycaster(this); }

void EventSystem::AddRaycaster(Raycaster* r) {
    if (std::find(raycasters.begin(), raycasters.end(), r) == raycasters.end()) raycasters.push_back(r);
}

void EventSystem::RemoveRaycaster(Raycaster* r) { std::erase(raycasters, r); }

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPosition) {
    std::vector<RaycastResult> results;
    // Loops over a copy, so a raycaster that registers or unregisters others during the call does
    // not invalidate the loop.
    for (Raycaster* r : std::vector<Raycaster*>(raycasters)) r->Raycast(screenPosition, results);
    std::erase_if(results, [](const RaycastResult& r) { return !r.node; });
    // A hit on layer 1 at depth 0 comes before one on layer 0 at depth 9. Full ties keep the order
    // in which the hits were reported.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortLayer != b.sortLayer) return a.sortLayer > b.sortLayer;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.distance < b.distance;
    });
    return results;
}

bool EventSystem::IsPointerOverObject() { return static_cast<bool>(mouse.pointerEnter); }

// Sends no exit, up or end-drag events. With wasDown cleared, the release of a press that was
// still held is ignored too.
void EventSystem::Reset() {
    mouse = PointerEventData{};
    wasDown = false;
}

void EventSystem::Process() {
    PointerEventData& e = mouse;
    // One pointer: the first touch where touches are reported, else the left mouse button.
    bool down, pressed, released;
    Vector2 pos;
    if (Input::TouchSupported() && Input::TouchCount() > 0) {
        const Touch& t = Input::GetTouch(0);
        pos = t.position;
        pressed = t.phase == TouchPhase::Began;
        released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        down = !released;
    } else {
        pos = Input::MousePosition();
        pressed = Input::GetMouseButtonDown(0);
        released = Input::GetMouseButtonUp(0);
        down = Input::GetMouseButton(0);
    }
    e.delta = pos - e.position;
    // Updated before the early return below, so after idle frames the next delta still covers a
    // single frame.
    e.position = pos;
    // A mouse that is not held, pressed, released or scrolled is over whatever it is over without anyone asking:
    // entering and leaving only shape what a press shows, and a press looks again. Most frames end here.
    if (!pressed && !released && !down && !wasDown && Input::MouseScrollDelta() == Vector2(0, 0)) return;
    e.pointerCurrentRaycast = FirstHit(pos);
    e.pointerCurrentRaycast.screenPosition = pos;
    // Null when nothing was hit; the press and release code below accepts that.
    Node* over = e.pointerCurrentRaycast.node.Get();

    if (pressed) {
        e.eligibleForClick = true;
        // A finger can land far from the last known position, and that jump must not count as
        // movement that starts a drag.
        e.delta = {0, 0};
        e.dragging = false;
        e.useDragThreshold = true;
        e.pressPosition = pos;
        e.pointerPressRaycast = e.pointerCurrentRaycast;
        ExitAndEnter(e, over);
        Node* pressedNode =
            ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
        // Without a down handler, the node that would take the click becomes the pressed node, so
        // it can still be matched at release.
        if (!pressedNode) pressedNode = HandlerNode<IPointerClickHandler>(over);
        double now = Time::UnscaledElapsed();
        if (pressedNode && pressedNode == e.pointerPress.Get() && now - e.clickTime < 0.3)
            ++e.clickCount;
        else
            e.clickCount = 1;
        e.clickTime = now;
        e.pointerPress = pressedNode;
        e.rawPointerPress = over;
        // The drag target is fixed at the press and keeps receiving the drag after the pointer
        // leaves it.
        e.pointerDrag = HandlerNode<IDragHandler>(over);
        // A handler can clear useDragThreshold here to make the drag begin with the first
        // movement; each press sets it back to true.
        if (Node* d = e.pointerDrag.Get())
            Execute<IInitializePotentialDragHandler>(
                d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
        wasDown = true;
    }

    // A press and release within one frame skip the movement part and go straight to the release.
    if (!pressed || !released) {
        // Movement: enter and exit follow the pointer, pressed or not.
        if (!pressed) ExitAndEnter(e, over);
        if (wasDown && down) {
            Node* drag = e.pointerDrag.Get();
            if (drag && glm::length(e.delta) > 0) {
                // The distance is measured from the press position, not per frame. With a
                // threshold of 10, moving 4 pixels a frame in one direction starts the drag on the
                // third frame, at 12.
                if (!e.dragging && (!e.useDragThreshold || glm::length(pos - e.pressPosition) >= _dragThreshold)) {
                    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
                    e.dragging = true;
                }
                if (e.dragging) {
                    // When another node takes the drag, such as a list around a button, the
                    // pressed node gets its up event now and loses the click. If both are the same
                    // node, the press stands.
                    if (Node* p = e.pointerPress.Get(); p && p != drag) {
                        Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
                        e.eligibleForClick = false;
                        e.pointerPress.Reset();
                        e.rawPointerPress.Reset();
                    }
                    // Read from the handle again, because the handlers called above may have
                    // destroyed the node.
                    if (Node* d = e.pointerDrag.Get()) Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(e); });
                }
            }
        }
    }

    // The order is up, click, end drag. The dragging flag is still set during OnEndDrag, while the
    // press handles are already empty.
    if (released && wasDown) {
        if (Node* p = e.pointerPress.Get())
            Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        Node* clickHandler = HandlerNode<IPointerClickHandler>(over);
        Node* p = e.pointerPress.Get();
        // The click needs the release to resolve to the node chosen at the press. If a child took
        // the down event but only its parent handles clicks, the two differ and no click is sent.
        if (p && p == clickHandler && e.eligibleForClick)
            Execute<IPointerClickHandler>(p, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
        e.eligibleForClick = false;
        e.pointerPress.Reset();
        e.rawPointerPress.Reset();
        if (Node* d = e.pointerDrag.Get(); d && e.dragging)
            Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
        e.dragging = false;
        e.pointerDrag.Reset();
        wasDown = false;
        // A finger that lifts leaves whatever it was over.
        if (Input::TouchSupported()) ExitAndEnter(e, nullptr);
    }

    // Scrolling needs no press: the nearest handler at or above the hit node receives it.
    if (Input::MouseScrollDelta() != Vector2(0, 0) && over)
        ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace eng
