#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "kit/ui/scroll_rect_snap.h"
#include "tests/engine/ui_fixture.h"

namespace {

// Five pages a screen apart on a panel under the canvas; the snapper starts on the middle one.
class ScrollSnapTest : public test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        _panel = eng::Node::Create("Panel", root);
        _panel->Rect().sizeDelta = {1125, 2000};
        std::vector<eng::Handle<eng::Node>> pages;
        for (int i = 0; i < 5; ++i) {
            eng::Node* page = eng::Node::Create("Page", _panel);
            page->Rect().anchoredPosition = {1125.0f * i, 0};
            page->Rect().sizeDelta = {1125, 2000};
            pages.emplace_back(page);
        }
        eng::Node* center = eng::Node::Create("Center", root);
        _snap = std::make_unique<ScrollRectSnap>([this](int page) { _reported.push_back(page); }, _panel, pages, center,
                                                 13, 2, 10, 0.35f, 0.2f);
        Frames(1);
        Settle();
        _reported.clear();
    }
    void Settle() {
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            _snap->SnapScroll();
        }
    }
    // A press, a move of `dx` pixels over `seconds`, and a release, as the menu's drag events report it.
    void Swipe(float dx, float seconds) {
        eng::Vector2 from{270, 480};
        eng::Input::MouseButton(0, true, from);
        _snap->SnapScroll();
        _snap->StartDrag();
        Run(seconds);
        eng::Input::MouseButton(0, false, from + eng::Vector2(dx, 0));
        _snap->EndDrag();
        _snap->SnapScroll();
        Settle();
    }
    float PanelX() const { return _panel->Rect().anchoredPosition.x; }

    eng::Node* _panel = nullptr;
    std::unique_ptr<ScrollRectSnap> _snap;
    std::vector<int> _reported;
};

TEST_F(ScrollSnapTest, QuickSwipesTurnOnePageAndShortOnesNone) {
    EXPECT_EQ(PanelX(), -2250);
    Swipe(-60, 0.1f);
    EXPECT_EQ(_snap->TargetIndex(), 3);
    EXPECT_EQ(PanelX(), -3375);  // exactly on the page once within a quarter unit
    EXPECT_EQ(_reported, (std::vector<int>{3}));
    Swipe(-25, 0.1f);  // exactly 25 pixels: no page turn
    EXPECT_EQ(_snap->TargetIndex(), 3);
    Swipe(-60, 0.1f);
    Swipe(-60, 0.1f);  // from the last page a further swipe stays there
    EXPECT_EQ(_snap->TargetIndex(), 4);
    Swipe(80, 0.1f);
    EXPECT_EQ(_snap->TargetIndex(), 3);
}

TEST_F(ScrollSnapTest, AQuickSwipeThatCarriesTheStripPastHalfAPageStillTurnsOne) {
    Swipe(10, 1.0f);  // a slow nudge before: no page turn, and a long gesture
    eng::Vector2 from{100, 480};
    eng::Input::MouseButton(0, true, from);
    _snap->SnapScroll();
    _snap->StartDrag();
    // The scroll view carries the strip with the finger, more than half a page.
    for (int i = 0; i < 9; ++i) {
        _panel->Rect().anchoredPosition.x += 70;
        Frames(1);
        _snap->SnapScroll();
    }
    eng::Input::MouseButton(0, false, from + eng::Vector2(300, 0));
    _snap->EndDrag();
    _snap->SnapScroll();
    Settle();
    EXPECT_EQ(_snap->TargetIndex(), 1);
    EXPECT_EQ(PanelX(), -1125);
}

TEST_F(ScrollSnapTest, GoToRectGlidesAndReportsOnce) {
    _snap->GoToRect(0);
    Settle();
    EXPECT_EQ(PanelX(), 0);
    EXPECT_EQ(_reported, (std::vector<int>{0}));
    _snap->GoToRect(99);  // kept inside the pages
    Settle();
    EXPECT_EQ(_snap->TargetIndex(), 4);
}

TEST(ScrollSnapDirection, FollowsTheLargerAxis) {
    using D = ScrollRectSnap::DraggedDirection;
    EXPECT_EQ(ScrollRectSnap::GetDragDirection({5, 1, 0}), D::Right);
    EXPECT_EQ(ScrollRectSnap::GetDragDirection({-5, 1, 0}), D::Left);
    EXPECT_EQ(ScrollRectSnap::GetDragDirection({1, 5, 0}), D::Up);
    EXPECT_EQ(ScrollRectSnap::GetDragDirection({1, -5, 0}), D::Down);
}

}  // namespace
