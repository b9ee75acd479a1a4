/*
 * Scrolls a content node behind a viewport by drag, wheel, inertia and elastic edges. Every move
 * goes through MoveContentTo, which respects the enabled axes, lays the content out and tells
 * listeners. Drag events place the content relative to where the drag began, while LateUpdate
 * measures its speed; once the drag ends, LateUpdate uses that speed to coast or springs the
 * content back. Bounds are compared in the viewport's own space, and CalculateOffset gives the
 * correction that brings the content back to an edge.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_layout.h"

namespace eng {

namespace {
// How far past an edge the content follows a finger that has pulled `overStretch` beyond it.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows ever more slowly and stays below viewSize: a pull of 100 in a view of 200 gives about
    // 43. The sign follows overStretch.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, as used for the elastic edges.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    // Approximates exp(-x), which keeps the spring stable at long frame times.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // The step has reached or passed the target, so it stops there instead of swinging back.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}
}  // namespace

Node* ScrollRect::Viewport() const {
    Node* v = viewport.Get();
    return v ? v : &GetNode();
}

bool ScrollRect::IsInteractable() const { return IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode()); }

Vector2 ScrollRect::ContentPosition() const {
    Node* c = content.Get();
    return c && c->HasRect() ? c->Rect().anchoredPosition : Vector2(0);
}

// Returns edges rather than origin and size: low x, low y, high x, high y. Index `axis` is
// therefore the low end and `axis + 2` the high end.
Vector4 ScrollRect::ViewBounds() const {
    Node* v = Viewport();
    Vector4 r = v->HasRect() ? v->Rect().rect : Vector4(0);
    return {r.x, r.y, r.x + r.z, r.y + r.w};
}

Vector4 ScrollRect::ContentBounds() const {
    Node* c = content.Get();
    if (!c || !c->HasRect()) return ViewBounds();
    // Computed from the rectangle's fields, not the last layout, so that a move made this frame counts.
    Vector4 rect;
    Vector2 position;
    RectLayout::Compute(c->Rect(), RectLayout::ParentRectOf(c->Parent()), rect, position);
    Vector3 s = c->LocalScale();
    Vector2 lo = position + Vector2(rect.x * s.x, rect.y * s.y);
    Vector2 hi = position + Vector2((rect.x + rect.z) * s.x, (rect.y + rect.w) * s.y);
    Node* v = Viewport();
    // Content nested deeper than the viewport is converted through world space; the corners may
    // swap on the way, so they are sorted again.
    if (c->Parent() && c->Parent() != v) {
        Vector3 a = v->InverseTransformPoint(c->Parent()->TransformPoint({lo.x, lo.y, 0}));
        Vector3 b = v->InverseTransformPoint(c->Parent()->TransformPoint({hi.x, hi.y, 0}));
        lo = glm::min(Vector2(a), Vector2(b));
        hi = glm::max(Vector2(a), Vector2(b));
    }
    // Content smaller than the view counts as filling it, placed by its pivot.
    Vector4 view = ViewBounds();
    // A list 100 high in a view of 300 with pivot 1 grows by 200 downwards only, so a short list
    // rests at the top.
    for (int axis = 0; axis < 2; ++axis) {
        float size = hi[axis] - lo[axis], viewSize = view[axis + 2] - view[axis];
        if (size < viewSize) {
            float grow = viewSize - size;
            lo[axis] -= grow * c->Rect().pivot[axis];
            hi[axis] += grow * (1 - c->Rect().pivot[axis]);
        }
    }
    return {lo.x, lo.y, hi.x, hi.y};
}

// The correction to add after moving the content by `delta`, zero while it still covers the view.
// With a view of 0 to 300 and content of -100 to 400, a delta of 150 puts the low edge at 50 and
// gives -50.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset(0);
    if (movementType == MovementType::Unrestricted) return offset;
    Vector4 c = ContentBounds(), v = ViewBounds();
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        float lo = c[axis] + delta[axis], hi = c[axis + 2] + delta[axis];
        if (lo > v[axis])
            offset[axis] = v[axis] - lo;
        else if (hi < v[axis + 2])
            offset[axis] = v[axis + 2] - hi;
    }
    return offset;
}

// 0 means that the low edges meet, 1 that the high edges meet, so a vertical list shows its top at
// 1. Content of -100 to 400 in a view of 0 to 300 has a range of 200 and stands at 0.5.
Vector2 ScrollRect::NormalizedPosition() const {
    Vector4 c = ContentBounds(), v = ViewBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float range = (c[axis + 2] - c[axis]) - (v[axis + 2] - v[axis]);
        // With nothing to scroll there is no range to divide by, so the answer is one end or the
        // other.
        if (range <= 1e-4f)
            out[axis] = v[axis] > c[axis] ? 1.0f : 0.0f;
        else
            out[axis] = (v[axis] - c[axis]) / range;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    Vector4 c = ContentBounds(), v = ViewBounds();
    Vector2 position = ContentPosition();
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        float range = (c[axis + 2] - c[axis]) - (v[axis + 2] - v[axis]);
        float wantedLo = v[axis] - value[axis] * range;
        position[axis] += wantedLo - c[axis];
    }
    MoveContentTo(position);
    // Leftover speed would carry the content away from the position just set.
    _velocity = {0, 0};
}

void ScrollRect::MoveContentTo(const Vector2& anchored) {
    Node* c = content.Get();
    if (!c || !c->HasRect()) return;
    Vector2 p = anchored;
    if (!horizontal) p.x = c->Rect().anchoredPosition.x;
    if (!vertical) p.y = c->Rect().anchoredPosition.y;
    // Listeners hear only of real changes.
    if (p == c->Rect().anchoredPosition) return;
    c->Rect().anchoredPosition = p;
    // Applied at once, so that the node's transform is up to date when listeners run.
    RectLayout::Apply(*c);
    onValueChanged.Invoke(NormalizedPosition());
}

bool ScrollRect::PointerToView(const Vector2& screen, Vector2& local) const {
    Canvas* canvas = Canvas::Of(GetNode());
    Camera* camera = canvas ? canvas->GetCamera() : nullptr;
    return camera && RectLayout::ScreenPointToLocal(*Viewport(), *camera, screen, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    if (IsInteractable()) _velocity = {0, 0};
}

// If the press cannot be mapped to the view, `_dragging` stays false and OnDrag ignores the
// gesture.
void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // From where the finger went down, so that the content moves as far as the finger did.
    if (!IsInteractable() || !PointerToView(e.pressPosition, _pointerStart)) return;
    _contentStart = ContentPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Vector2 local;
    if (!_dragging || !IsInteractable() || !PointerToView(e.position, local)) return;
    // Measured from the start of the drag rather than the last event, so edge corrections do not
    // add up.
    Vector2 position = _contentStart + (local - _pointerStart);
    // Past an edge the content lags behind the finger, more the further it is pulled.
    Vector2 offset = CalculateOffset(position - ContentPosition());
    // This puts the content exactly on the edge; elastic movement then lets it out again by the
    // reduced amount. A finger 100 past the edge of a 200 view shows a gap of about 43.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vector4 v = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], v[axis + 2] - v[axis]);
    }
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData&) {
    if (!IsInteractable()) return;
    Vector2 wheel = Input::MouseScrollDelta();
    Vector2 delta(wheel.x, wheel.y);
    // A view that scrolls along one axis also accepts the wheel's other axis when its own is
    // still.
    if (vertical && !horizontal) delta = {0, wheel.y != 0 ? wheel.y : wheel.x};
    if (horizontal && !vertical) delta = {wheel.x != 0 ? wheel.x : wheel.y, 0};
    delta.y = -delta.y;  // the wheel turned towards the user scrolls down the list
    Vector2 position = ContentPosition() + delta * scrollSensitivity;
    // Elastic content may be wheeled past its edge; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - ContentPosition());
    MoveContentTo(position);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::UnscaledDeltaTime();
    // Speed is a distance divided by dt, so a frame without time is skipped.
    if (dt <= 0) return;
    Vector2 position = ContentPosition();
    Vector2 offset = CalculateOffset({0, 0});
    if (!_dragging && (offset != Vector2(0) || _velocity != Vector2(0))) {
        for (int axis = 0; axis < 2; ++axis) {
            // Chosen for each axis: one can spring back from its edge while the other still
            // coasts.
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                _velocity[axis] = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half a second leaves half.
                _velocity[axis] *= std::pow(decelerationRate, dt);
                // Decay alone never reaches zero, so speeds below one unit per second are cut off
                // to let the content rest.
                if (std::fabs(_velocity[axis]) < 1) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - ContentPosition());
        MoveContentTo(position);
    }
    // The first frame has no earlier position to measure a speed from.
    if (_dragging && inertia && _hasPrevious) {
        // Follow the finger's speed, smoothed so that one jerky frame does not fling the list.
        Vector2 speed = (ContentPosition() - _previousPosition) / dt;
        // At 60 frames a second each frame takes over a sixth of the new speed; from 0.1 seconds
        // on it takes all of it.
        _velocity = glm::mix(_velocity, speed, std::min(1.0f, dt * 10));
    }
    // Stored after this frame's own movement, so the next difference holds only what happens from
    // here on.
    _previousPosition = ContentPosition();
    _hasPrevious = true;
}

// Ends a drag cut short by disabling, so that enabling again neither resumes it nor coasts.
void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {0, 0};
}

}  // namespace eng
