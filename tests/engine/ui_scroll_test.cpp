/*
 * Drives scroll views with simulated presses, moves and frame steps, then checks where the content
 * comes to rest. The fixture builds one vertical list, whose tests read the content's anchored y
 * and the scroll velocity. The last test puts a list inside a sideways pager and checks that a
 * drag moves just one of the two.
 */
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui_fixture.h"

using namespace eng;

namespace {

class UiScroll : public test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // A vertical list 600 high showing 2000 units of content, its top at the view's top.
        view = Box("List", {0, 0}, {400, 600});
        view->AddComponent<Image>();
        view->AddComponent<RectMask>();
        content = Box("Content", {0, 0}, {400, 2000}, view);
        // With anchor and pivot both at the top centre, anchoredPosition.y is how far the content
        // has moved up: 0 lines up the tops, and 2000 - 600 = 1400 lines up the bottoms.
        content->Rect().anchorMin = content->Rect().anchorMax = {0.5f, 1};
        content->Rect().pivot = {0.5f, 1};
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        Frames(1);
    }
    // Drags from `from` by `by` canvas units over `frames` frames, then lifts.
    void Fling(Vector2 from, Vector2 by, int frames) {
        Press(from);
        // The cast avoids integer division, which would give 0 until the last step. A drag from y
        // -200 by 300 in 5 frames moves to -140, -80, -20, 40 and 100, where it is also released.
        for (int i = 1; i <= frames; ++i) Move(from + by * (static_cast<float>(i) / frames));
        Release(from + by);
    }
    float Y() const { return content->Rect().anchoredPosition.y; }
    Node* view = nullptr;
    Node* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(UiScroll, AFlingGlidesOnSlowsDownAndSettles) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);  // at the top
    Fling({0, -200}, {0, 300}, 5);
    const float released = Y();
    EXPECT_GE(released, 299);  // the finger moved it 300, the glide has begun
    EXPECT_GT(scroll->Velocity().y, 1000);
    Frames(10);
    EXPECT_GT(Y(), released + 100);  // it glides on
    float previous = Y();
    // The huge start value lets the first frame pass; from then on a frame may move no further
    // than the one before it, give or take rounding.
    float step = 1e9f;
    for (int i = 0; i < 30; ++i) {  // ever more slowly
        Frames(1);
        float now = Y() - previous;
        EXPECT_LE(now, step + 1e-3f);
        step = now;
        previous = Y();
    }
    Run(10);
    EXPECT_EQ(scroll->Velocity(), Vector2(0));
    EXPECT_LE(Y(), 1400 + 0.5f);  // never past the end once settled
    EXPECT_GE(Y(), 0);
}

TEST_F(UiScroll, PulledPastAnEdgeItLagsAndSpringsBack) {
    Press({0, 0});
    Move({0, -200});
    Move({0, -400});
    // Pulled 400 down from the top: it follows less than the finger.
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -400);
    Release({0, -400});
    Run(2);
    EXPECT_NEAR(Y(), 0, 0.5f);
    EXPECT_EQ(scroll->Velocity(), Vector2(0));
}

TEST_F(UiScroll, NormalizedPositionMapsToTheEnds) {
    // The position runs against y: y = (1 - p) * 1400, so 0 gives 1400, 0.5 gives 700 and 1 gives
    // 0.
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(Y(), 1400, 1e-3f);  // the bottom end shows
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(Y(), 700, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-5f);
    std::vector<float> heard;
    scroll->onValueChanged.AddListener([&](Vector2 p) { heard.push_back(p.y); });
    scroll->SetNormalizedPosition({0, 1});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0], 1, 1e-5f);
    Frames(5);
    EXPECT_NEAR(Y(), 0, 1e-3f);  // and stays there
}

// A list that hands sideways drags to the scroll view around it, as a paged menu needs.
struct NestedList : ScrollRect {
    // Not owned. It must be set before a sideways drag, which OnBeginDrag passes on without a null
    // check.
    ScrollRect* parent = nullptr;
    bool toParent = false;
    void OnInitializePotentialDrag(PointerEventData& e) override {
        ScrollRect::OnInitializePotentialDrag(e);
        // The direction is not known yet, so both views prepare for the drag.
        if (parent) parent->OnInitializePotentialDrag(e);
    }
    void OnBeginDrag(PointerEventData& e) override {
        // Decided once and kept until the drag ends, so a drag that bends midway stays with its
        // first view. A first step of (-50, 6.7) goes to the parent; an equal split stays with the
        // list.
        toParent = std::fabs(e.delta.x) > std::fabs(e.delta.y);
        if (toParent)
            parent->OnBeginDrag(e);
        else
            ScrollRect::OnBeginDrag(e);
    }
    void OnDrag(PointerEventData& e) override {
        if (toParent)
            parent->OnDrag(e);
        else
            ScrollRect::OnDrag(e);
    }
    void OnEndDrag(PointerEventData& e) override {
        ScrollRect::OnEndDrag(e);
        if (toParent) parent->OnEndDrag(e);
        toParent = false;
    }
};

TEST_F(UiScroll, ANestedListHandsSidewaysDragsToItsParent) {
    view->SetActive(false);
    Node* pages = Box("Pages", {0, 0}, {1125, 1500});
    pages->AddComponent<Image>();
    Node* strip = Box("Strip", {0, 0}, {3375, 1500}, pages);
    auto* paged = pages->AddComponent<ScrollRect>();
    paged->content = strip;
    paged->vertical = false;
    // Without edges to spring back to or a glide after release, the strip rests where the drag
    // left it.
    paged->movementType = MovementType::Unrestricted;
    paged->inertia = false;
    Node* listNode = Box("List", {0, 0}, {400, 600}, strip);
    listNode->AddComponent<Image>();
    Node* column = Box("Column", {0, 0}, {400, 2000}, listNode);
    column->Rect().anchorMin = column->Rect().anchorMax = {0.5f, 1};
    column->Rect().pivot = {0.5f, 1};
    auto* list = listNode->AddComponent<NestedList>();
    list->content = column;
    list->horizontal = false;
    list->inertia = false;
    list->parent = paged;
    Frames(1);

    Fling({0, 0}, {-300, 40}, 6);
    EXPECT_NEAR(strip->Rect().anchoredPosition.x, -300, 1);
    EXPECT_NEAR(column->Rect().anchoredPosition.y, 0, 1e-3f);

    // The list has moved 300 left with the strip, so the second drag starts at x -300 to land on
    // it.
    Fling({-300, -100}, {20, 250}, 6);
    EXPECT_NEAR(strip->Rect().anchoredPosition.x, -300, 1);
    EXPECT_NEAR(column->Rect().anchoredPosition.y, 250, 1);
}

}  // namespace
