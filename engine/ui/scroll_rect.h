#pragma once
// A scroll view: dragging moves `content` inside `viewport`; let go, it glides on and slows down (inertia),
// and springs back when pulled past an edge (elastic). `content` is a child of `viewport` (its node by
// default) and usually sits under a RectMask there. The drag handlers are virtual so that a list inside
// another scroll view can hand drags along the other direction to its parent.
#include "engine/core/reflect.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/ui/signal.h"

namespace eng {

enum class MovementType { Unrestricted, Elastic, Clamped };
ENG_ENUM_NAMES(MovementType, Unrestricted, Elastic, Clamped)

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    Handle<Node> content;
    Handle<Node> viewport;  // empty: this node
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // the part of the speed left after a second
    float scrollSensitivity = 1;      // canvas units per wheel step
    ENG_FIELDS(content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate,
               scrollSensitivity)

    Signal<Vector2> onValueChanged;  // the normalized position, whenever the content moved

    // Scroll position per axis: 0 at the left or bottom end, 1 at the right or top end.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    // Canvas units per second of the content's glide.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(const Vector2& v) { _velocity = v; }
    // Stops the glide at once.
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _dragging; }
    // Whether the view takes the pointer now (enabled, and every canvas group above allows it).
    bool IsInteractable() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

  protected:
    // The content's bounds and the viewport's, in the viewport's space (min x, min y, max x, max y).
    Vector4 ContentBounds() const;
    Vector4 ViewBounds() const;
    // How far the content must move so that it covers the view after moving by `delta`.
    Vector2 CalculateOffset(const Vector2& delta) const;

  private:
    Node* Viewport() const;
    bool PointerToView(const Vector2& screen, Vector2& local) const;
    void MoveContentTo(const Vector2& anchored);
    Vector2 ContentPosition() const;

    Vector2 _velocity{0, 0};
    Vector2 _pointerStart{0, 0}, _contentStart{0, 0};
    Vector2 _previousPosition{0, 0};
    bool _dragging = false;
    bool _hasPrevious = false;
};

}  // namespace eng
