/*
 * Sends taps through the frame loop to a canvas with a button, while a world object behind it
 * reports a hit at every screen point. The tests compare how often the button's listener and the
 * object were called. Since the object is hit everywhere, a click on it shows that the interface
 * let the pointer through, and none shows that something in front took it. Points are canvas units
 * from the centre, which the fixture turns into pixels.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui_fixture.h"

using namespace eng;

namespace {

// Stands for a 3-D object behind the interface that the physics casts would find anywhere on the screen.
struct WorldObject : Component, Raycaster, IPointerClickHandler, IPointerDownHandler {
    int clicks = 0, downs = 0;
    // The event system is handed a bare pointer to this object, so the registration has to end
    // when the object is disabled.
    void OnEnable() override { EventSystem::AddRaycaster(this); }
    void OnDisable() override { EventSystem::RemoveRaycaster(this); }
    void Raycast(const Vector2& p, std::vector<RaycastResult>& out) override {
        RaycastResult r;
        r.node = &GetNode();
        r.module = this;
        r.distance = 5;
        r.screenPosition = p;
        out.push_back(r);
    }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    void OnPointerDown(PointerEventData&) override { ++downs; }
};

class UiEvents : public test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        world = Node::Create("Toy")->AddComponent<WorldObject>();
        // Covers x from -150 to 150 and y from -360 to -240, so the taps at (400, 500) and (0,
        // 300) miss it.
        buttonNode = Box("Play", {0, -300}, {300, 120});
        buttonNode->AddComponent<Image>();
        // Lies over the button's own image without a handler of its own, so a tap on it has to
        // reach the Button through the parent.
        Node* face = Box("Face", {0, 0}, {300, 110}, buttonNode);
        face->AddComponent<Image>();
        button = buttonNode->AddComponent<Button>();
        button->face = face;
        button->onClick.AddListener([this] { ++clicks; });
        Frames(1);
    }
    WorldObject* world = nullptr;
    Node* buttonNode = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(UiEvents, ButtonTakesTheTapAndBlocksTheObjectBehind) {
    Tap({0, -300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world->downs, 0);
    // Beside the button the tap reaches the object.
    Tap({400, 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world->clicks, 1);
    // A press that slides off before lifting is no click.
    Press({0, -300});
    Move({0, 300});
    Release({0, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, FaceGoesDownWhileHeldAndComesBack) {
    Node* face = button->face.Get();
    const float rest = face->LocalPosition().y;
    Press({0, -300});
    // Time for the face to finish its travel before its place is compared.
    Frames(10);
    EXPECT_FLOAT_EQ(face->LocalPosition().y, rest - button->pressDepth);
    EXPECT_TRUE(button->IsPressed());
    Release({0, -300});
    Frames(10);
    EXPECT_FLOAT_EQ(face->LocalPosition().y, rest);
    // Hidden while held, it comes back up.
    Press({0, -300});
    Frames(10);
    buttonNode->SetActive(false);
    buttonNode->SetActive(true);
    // One frame instead of ten, and no release was sent: the face must be back at once, not on its
    // way.
    Frames(1);
    EXPECT_FLOAT_EQ(face->LocalPosition().y, rest);
}

TEST_F(UiEvents, GroupsThatBlockNothingLetTapsThrough) {
    auto* group = buttonNode->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    Tap({0, -300});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(world->clicks, 1);

    // A graphic that is no raycast target does not block either.
    group->blocksRaycasts = true;
    // Covers the button's image and the face's; either one left on would still catch the tap.
    for (Image* i : buttonNode->GetComponentsInChildren<Image>()) i->raycastTarget = false;
    Tap({0, -300});
    EXPECT_EQ(world->clicks, 2);
}

TEST_F(UiEvents, DisabledButtonsBlockButDoNotClick) {
    auto* group = root->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({0, -300});
    // The button's own flag is on, but the group above it is off: both must allow it before it
    // counts as interactable.
    button->interactable = true;
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(world->clicks, 0);
    EXPECT_FALSE(button->IsInteractable());
    group->interactable = true;
    button->SetInteractable(false);
    auto drawn = Draw();
    ASSERT_FALSE(drawn.calls.empty());
    EXPECT_FLOAT_EQ(drawn.calls[0].vertices[0].color.r, button->disabledTint.r);
    Tap({0, -300});
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    Tap({0, -300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, FrontMostGraphicWinsAndMasksCutTaps) {
    // A popup over the button: the later sibling is drawn over it and takes the tap.
    Node* popup = Box("Popup", {0, 0}, {1125, 2000});
    popup->AddComponent<Image>();
    Tap({0, -300});
    EXPECT_EQ(clicks, 0);
    // Left active, the popup would also take the next tap.
    popup->SetActive(false);

    // A button moved outside its mask's rectangle cannot be tapped where it is hidden.
    Node* view = Box("View", {0, 0}, {200, 200});
    view->AddComponent<RectMask>();
    buttonNode->SetParent(view, false);
    Frames(1);
    Tap({0, -300});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(world->clicks, 1);
}

TEST_F(UiEvents, ToggleFlipsAndTellsListeners) {
    Node* node = Box("Sound", {0, 300}, {200, 100});
    node->AddComponent<Image>();
    Node* knob = Box("Knob", {0, 0}, {50, 50}, node);
    auto* toggle = node->AddComponent<Toggle>();
    // The knob is active only while the toggle is on, and the toggle starts off.
    toggle->graphic = knob;
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    Frames(1);
    EXPECT_FALSE(knob->ActiveSelf());
    Tap({0, 300});
    Tap({0, 300});
    // False as second argument changes the state silently: heard keeps its two entries although
    // the toggle ends up on.
    toggle->SetIsOn(true, false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(knob->ActiveSelf());
}

TEST_F(UiEvents, AThrowingListenerIsLoggedAndTheOthersRun) {
    button->onClick.AddListener([] { throw std::runtime_error("boom"); });
    int after = 0;
    // Added behind the throwing listener, so it runs only if the exception is caught for each
    // listener and not around the whole list.
    button->onClick.AddListener([&] { ++after; });
    Tap({0, -300});
    EXPECT_EQ(after, 1);
    EXPECT_EQ(NewErrors(), 1);
}

}  // namespace
