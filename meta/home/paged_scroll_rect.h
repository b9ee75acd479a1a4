#pragma once
// The scroll view under the home screen's strip of panels. It moves the strip while a finger drags it and tells
// its owner when a drag begins and ends, so that the owner's page snapper can take over once the finger lifts.
#include "engine/ui/scroll_rect.h"
#include "engine/ui/signal.h"

class PagedScrollRect : public eng::ScrollRect {
  public:
    eng::Signal<> onBeginDrag;
    eng::Signal<> onEndDrag;

    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;
};
