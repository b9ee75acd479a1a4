/*
 * Forwards both drag events to the base scroll view first, then signals the listeners.
 */
#include "meta/home/paged_scroll_rect.h"

void PagedScrollRect::OnBeginDrag(eng::PointerEventData& e) {
    ScrollRect::OnBeginDrag(e);
    onBeginDrag.Invoke();
}

void PagedScrollRect::OnEndDrag(eng::PointerEventData& e) {
    ScrollRect::OnEndDrag(e);
    onEndDrag.Invoke();
}
