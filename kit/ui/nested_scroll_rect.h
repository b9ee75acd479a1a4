#pragma once
// A scroll list inside a page of the paged menu: a drag that runs along the paging direction goes to the paged
// panel (and its snapper hears that it started and ended); any other drag scrolls the list itself.
#include "engine/ui/scroll_rect.h"
#include "kit/ui/scroll_rect_snap.h"

class NestedScrollRect : public eng::ScrollRect {
  public:
    void Awake() override;
    void OnEnable() override;
    void OnInitializePotentialDrag(eng::PointerEventData& e) override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    // The nearest scroll view among the ancestors of `t`, or nullptr.
    static eng::ScrollRect* GetScrollParent(eng::Node& t);
    ScrollRectSnap* GetScrollSnapper();
    bool IsPotentialParentDrag(const eng::Vector2& inputDelta) const;

  private:
    eng::Handle<eng::ScrollRect> _parentScroll;
    bool _draggingParent = false;
    ScrollRectSnap* _scrollRectSnap = nullptr;  // owned by the menu shell that answered the query
};
