/*
 * Chooses a target page from pointer movement and glides the panel towards it, one step per
 * SnapScroll call. StartDrag suspends the glide and EndDrag releases it. The first frame after
 * that measures the gesture: a quick swipe changes _minRectNum by one, while a slow drag leaves
 * later frames to pick the page nearest the centre. GoToRect sets the same index directly and
 * turns nearest-page targeting off until the next drag. LerpToRect does the moving and reports a
 * changed page through the callback.
 */
#include "kit/ui/scroll_rect_snap.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/time/time.h"

namespace {
// A swipe shorter than this (screen pixels) is a tap, not a page turn.
constexpr float kSwipePixels = 25;
}  // namespace

ScrollRectSnap::ScrollRectSnap(std::function<void(int)> callback, eng::Node* panel,
                               std::vector<eng::Handle<eng::Node>> rects, eng::Node* center, float reorderDistance,
                               int startRectIndex, float lerpSpeed, float time, float scrollSensitivity)
    : _panel(panel),
      _rects(std::move(rects)),
      _center(center),
      _snapCallback(std::move(callback)),
      _reorderDistance(reorderDistance),
      _lerpSpeed(lerpSpeed),
      _defaultLerpSpeed(lerpSpeed),
      _startRectIndex(startRectIndex),
      _minRectNum(startRectIndex),
      _scrollSensitivity(scrollSensitivity),
      _timeSensitivity(time) {
    Initialize();
}

void ScrollRectSnap::Initialize() {
    _rectsdistance.assign(_rects.size(), 0);
    _distReposition.assign(_rects.size(), 0);
    // Fewer than two pages have no spacing; the panel then simply stays on its one page.
    _startRectIndex = std::clamp(_startRectIndex, 0, std::max(0, PageCount() - 1));
    _minRectNum = _startRectIndex;
    if (PageCount() >= 2 && _rects[0] && _rects[1])
        _rectDistance =
            static_cast<int>(std::fabs(_rects[1]->Rect().anchoredPosition.x - _rects[0]->Rect().anchoredPosition.x));
    // The panel moves opposite to the pages: with a spacing of 1080 and start index 2 it stands at
    // x = -2160.
    if (_panel) _panel->Rect().anchoredPosition = {-static_cast<float>(_rectDistance * _startRectIndex), 0};
    // Set here so that the starting page is not reported as a change.
    if (PageCount() > 0) _currentItem = _rects[_startRectIndex];
}

float ScrollRectSnap::PageX(int i) const {
    return i >= 0 && i < PageCount() && _rects[i] ? _rects[i]->Rect().anchoredPosition.x : 0;
}

void ScrollRectSnap::SnapScroll() {
    if (!_panel || PageCount() == 0) return;
    eng::Vector2 pointer = eng::Input::MousePosition();
    if (eng::Input::GetMouseButtonDown(0)) {
        _swipeStartPosition = {pointer, 0};
        _tapTime = eng::Time::Elapsed();
    }
    if (_targetNearestButton && _center) {
        for (int i = 0; i < PageCount(); ++i) {
            float pageX = _rects[i] ? _rects[i]->Position().x : 0;
            _distReposition[i] = _center->Position().x - pageX;
            _rectsdistance[i] = std::fabs(_distReposition[i]);
        }
    }
    if (_dragging || _isIndexUpdate) {
        // StartDrag zeroes _deltaTime, so with a positive _timeSensitivity no nearest page is
        // picked while the drag runs.
        if (_targetNearestButton && _deltaTime >= _timeSensitivity) {
            // The last page within the tolerance wins: distances 540 and 540 choose index 1. The
            // comparison is strict, so a tolerance of 0 would match no page.
            float nearest = *std::min_element(_rectsdistance.begin(), _rectsdistance.end());
            for (int i = 0; i < PageCount(); ++i)
                if (std::fabs(nearest - _rectsdistance[i]) < _scrollSensitivity) _minRectNum = i;
        }
    } else {
        // Runs once after each drag ends: a quick, long enough sideways swipe turns one page.
        eng::Vector3 d = eng::Vector3(pointer, 0) - _swipeStartPosition;
        _swipeDirection = GetDragDirection(d);
        _deltaTime = static_cast<float>(std::fabs(eng::Time::Elapsed() - _tapTime));
        if (std::fabs(d.x) > kSwipePixels && _deltaTime < _timeSensitivity) {
            // Dragging left brings in the next page: from x = 600 to 500 in 0.2 seconds, with a
            // limit of 0.35, page 1 becomes 2. The end pages stay put, and a mostly vertical drag
            // matches neither case.
            if (_swipeDirection == DraggedDirection::Left && _minRectNum < PageCount() - 1) ++_minRectNum;
            if (_swipeDirection == DraggedDirection::Right && _minRectNum > 0) --_minRectNum;
        }
        // Hands over to the branch above from the next frame: after a slow drag it settles on the
        // nearest page, after a quick swipe it leaves the chosen index alone.
        _isIndexUpdate = true;
    }
    if (!_dragging) LerpToRect(-PageX(_minRectNum));
}

void ScrollRectSnap::StartDrag() {
    // The last gesture's duration is no guide while this one runs: left standing, a long wait before a quick
    // swipe would let the drag pick the nearest page, and the swipe would then turn one page further.
    _deltaTime = 0;
    _dragging = true;
    _targetNearestButton = true;
    _isIndexUpdate = false;
    _lerpSpeed = _defaultLerpSpeed;
}

void ScrollRectSnap::EndDrag() { _dragging = false; }

// The index is clamped, so 7 among five pages becomes 4. The callback is left to the next glide
// step.
void ScrollRectSnap::GoToRect(int index) {
    _targetNearestButton = false;
    _minRectNum = std::clamp(index, 0, std::max(0, PageCount() - 1));
}

// The larger axis decides and a tie counts as vertical. No movement at all comes out as Down,
// which turns no page.
ScrollRectSnap::DraggedDirection ScrollRectSnap::GetDragDirection(const eng::Vector3& drag) {
    eng::Vector3 n = eng::Normalized(drag);
    if (std::fabs(n.x) > std::fabs(n.y)) return n.x > 0 ? DraggedDirection::Right : DraggedDirection::Left;
    return n.y > 0 ? DraggedDirection::Up : DraggedDirection::Down;
}

void ScrollRectSnap::LerpToRect(float position) {
    if (!_panel) return;
    eng::Vector2& anchored = _panel->Rect().anchoredPosition;
    float x = eng::Lerp(anchored.x, position, eng::Time::DeltaTime() * _lerpSpeed);
    // The change is reported on the first step towards a page, not on arrival, and CurrentItem
    // still gives the old page inside the callback.
    if (_minRectNum < PageCount() && CurrentItem() != _rects[_minRectNum].Get()) {
        if (_snapCallback) _snapCallback(_minRectNum);
        _currentItem = _rects[_minRectNum];
    }
    // Each step covers a fraction of the remaining distance, so the last quarter unit is closed
    // outright to make the panel land exactly.
    anchored.x = std::fabs(position - x) < 0.25f ? position : x;
}
