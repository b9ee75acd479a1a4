/*
 * Decides at the start of a drag whether it belongs to this list or to the scroll view around it.
 * That choice is held in _draggingParent, so later drag events follow it even if the pointer
 * changes direction. OnEndDrag clears it and passes the end on to the snapper and the parent.
 */
#include "kit/ui/nested_scroll_rect.h"

#include <cmath>

#include "kit/events/event_manager.h"

void NestedScrollRect::Awake() { _parentScroll = GetScrollParent(GetNode()); }

void NestedScrollRect::OnEnable() {
    // Looked up again because the list may have been moved under another parent since Awake.
    _parentScroll = GetScrollParent(GetNode());
    _scrollRectSnap = GetScrollSnapper();
}

eng::ScrollRect* NestedScrollRect::GetScrollParent(eng::Node& t) {
    for (eng::Node* n = t.Parent(); n; n = n->Parent())
        if (auto* s = n->GetComponent<eng::ScrollRect>()) return s;
    return nullptr;
}

ScrollRectSnap* NestedScrollRect::GetScrollSnapper() {
    if (_scrollRectSnap) return _scrollRectSnap;
    return EventManager::DoFreGetScrollSnapper().ScrollerRectSnap;
}

bool NestedScrollRect::IsPotentialParentDrag(const eng::Vector2& d) const {
    eng::ScrollRect* parent = _parentScroll.Get();
    if (!parent) return false;
    // With a horizontal parent, a delta of (8, 3) goes to the parent and (3, 8) to the list; a tie
    // stays with the list.
    if (parent->horizontal && !parent->vertical) return std::fabs(d.x) > std::fabs(d.y);
    if (parent->vertical && !parent->horizontal) return std::fabs(d.x) < std::fabs(d.y);
    // A parent that scrolls on both axes, or on neither, takes every drag.
    return true;
}

void NestedScrollRect::OnInitializePotentialDrag(eng::PointerEventData& e) {
    ScrollRect::OnInitializePotentialDrag(e);
    // The direction is not known yet, so both views are prepared.
    if (eng::ScrollRect* parent = _parentScroll.Get()) parent->OnInitializePotentialDrag(e);
}

void NestedScrollRect::OnBeginDrag(eng::PointerEventData& e) {
    if (IsPotentialParentDrag(e.delta)) {
        _parentScroll->OnBeginDrag(e);
        // The snapper may have been registered after this list was enabled; without one the parent still pages.
        if (!_scrollRectSnap) _scrollRectSnap = GetScrollSnapper();
        if (_scrollRectSnap) _scrollRectSnap->StartDrag();
        _draggingParent = true;
    } else {
        ScrollRect::OnBeginDrag(e);
    }
}

void NestedScrollRect::OnDrag(eng::PointerEventData& e) {
    if (_draggingParent && _parentScroll)
        _parentScroll->OnDrag(e);
    else
        ScrollRect::OnDrag(e);
}

void NestedScrollRect::OnEndDrag(eng::PointerEventData& e) {
    ScrollRect::OnEndDrag(e);
    if (_parentScroll && _draggingParent) {
        _draggingParent = false;
        if (_scrollRectSnap) _scrollRectSnap->EndDrag();
        _parentScroll->OnEndDrag(e);
    }
}
