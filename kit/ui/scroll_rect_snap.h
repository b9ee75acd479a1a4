#pragma once
// Turns a horizontal scroll panel of equally spaced pages into a paged view: a quick swipe moves one page, a slow
// drag settles on the page nearest the centre, and the panel glides to the chosen page, reporting each change.
// The owner calls SnapScroll every frame, and StartDrag / EndDrag from the scroll view's drag events.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"

struct ScrollRectModel {
    eng::Handle<eng::Node> Panel;
    std::vector<eng::Handle<eng::Node>> Rects;
    eng::Handle<eng::Node> Center;
    ScrollRectModel() = default;
    ScrollRectModel(eng::Handle<eng::Node> panel, std::vector<eng::Handle<eng::Node>> rects,
                    eng::Handle<eng::Node> center)
        : Panel(panel), Rects(std::move(rects)), Center(center) {}
};

class ScrollRectSnap {
  public:
    enum class DraggedDirection { Up = 0, Down = 1, Right = 2, Left = 3 };

    ScrollRectSnap(std::function<void(int)> callback, eng::Node* panel, std::vector<eng::Handle<eng::Node>> rects,
                   eng::Node* center, float reorderDistance, int startRectIndex, float lerpSpeed, float time,
                   float scrollSensitivity);

    // The page last reported.
    eng::Node* CurrentItem() const { return _currentItem.Get(); }
    void SetCurrentItem(eng::Node* item) { _currentItem = item; }
    int TargetIndex() const { return _minRectNum; }

    void Initialize();
    // One frame of targeting and gliding.
    void SnapScroll();
    void StartDrag();
    void EndDrag();
    // Glides to page `index` (kept inside the pages) until the next drag.
    void GoToRect(int index);
    static DraggedDirection GetDragDirection(const eng::Vector3& drag);
    // One glide step of the panel towards x = `position`.
    void LerpToRect(float position);

  private:
    float PageX(int i) const;
    int PageCount() const { return static_cast<int>(_rects.size()); }

    eng::Handle<eng::Node> _currentItem;
    eng::Handle<eng::Node> _panel;
    std::vector<eng::Handle<eng::Node>> _rects;
    eng::Handle<eng::Node> _center;
    std::function<void(int)> _snapCallback;
    std::vector<float> _rectsdistance;
    std::vector<float> _distReposition;
    bool _dragging = false;
    bool _targetNearestButton = true;
    bool _isIndexUpdate = false;
    float _reorderDistance = 0;
    float _lerpSpeed = 10, _defaultLerpSpeed = 10;
    int _startRectIndex = 0;
    int _rectDistance = 0;
    int _minRectNum = 0;
    float _scrollSensitivity = 0.2f;
    double _tapTime = 0;
    float _timeSensitivity = 0.35f;
    float _deltaTime = 0;
    eng::Vector3 _swipeStartPosition{0, 0, 0};
    DraggedDirection _swipeDirection = DraggedDirection::Right;
};
