#include "engine/fx/particle_system.h"
#include "engine/scene/template.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/rect_mask.h"
#include "tests/engine/ui_fixture.h"

using namespace eng;

namespace {

struct LayoutCase {
    const char* what;
    RectTransform r;
    Vector4 parent;
    Vector4 rect;      // expected, in the node's own space
    Vector2 position;  // expected pivot position in the parent
};

RectTransform Rt(Vector2 aMin, Vector2 aMax, Vector2 pos, Vector2 size, Vector2 pivot) {
    RectTransform r;
    r.anchorMin = aMin;
    r.anchorMax = aMax;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    r.pivot = pivot;
    return r;
}

TEST(RectLayout, AnchorsOffsetsAndPivot) {
    const Vector4 parent{-200, -100, 400, 200};
    const LayoutCase cases[] = {
        {"centred", Rt({.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {.5f, .5f}), parent, {-50, -25, 100, 50}, {0, 0}},
        {"moved", Rt({.5f, .5f}, {.5f, .5f}, {30, -10}, {100, 50}, {.5f, .5f}), parent, {-50, -25, 100, 50}, {30, -10}},
        {"pivot at lower left", Rt({.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {0, 0}), parent, {0, 0, 100, 50}, {0, 0}},
        {"top right corner", Rt({1, 1}, {1, 1}, {-10, -10}, {40, 40}, {1, 1}), parent, {-40, -40, 40, 40}, {190, 90}},
        {"stretched with margins",
         Rt({0, 0}, {1, 1}, {0, 0}, {-20, -40}, {.5f, .5f}),
         parent,
         {-190, -80, 380, 160},
         {0, 0}},
        {"stretched along x only",
         Rt({0, 1}, {1, 1}, {0, -30}, {0, 60}, {.5f, 1}),
         parent,
         {-200, -60, 400, 60},
         {0, 70}},
        {"parent off centre",
         Rt({0, 0}, {0, 0}, {10, 10}, {20, 20}, {.5f, .5f}),
         {0, 0, 50, 50},
         {-10, -10, 20, 20},
         {10, 10}},
    };
    for (const auto& c : cases) {
        Vector4 rect;
        Vector2 position;
        RectLayout::Compute(c.r, c.parent, rect, position);
        EXPECT_EQ(rect, c.rect) << c.what;
        EXPECT_EQ(position, c.position) << c.what;
    }
}

class UiLayout : public test::UiTest {};

TEST_F(UiLayout, CanvasFillsTheViewAndNestedRectsLandInTheWorld) {
    // 540 x 960 screen, view 10 units high: 5.625 units wide, 1125 canvas units, 2000 high.
    EXPECT_FLOAT_EQ(canvas->Scale(), 5.625f / 1125);
    EXPECT_FLOAT_EQ(canvas->Size().y, 2000);
    // A least height the screen already has changes nothing; a greater one widens the canvas instead.
    canvas->minimumHeight = 2000;
    EXPECT_FLOAT_EQ(canvas->Size().x, 1125);
    canvas->minimumHeight = 2400;
    EXPECT_FLOAT_EQ(canvas->Size().x, 1350);
    EXPECT_FLOAT_EQ(canvas->Size().y, 2400);
    EXPECT_FLOAT_EQ(canvas->Scale(), 5.625f / 1350);
    canvas->minimumHeight = 0;
    // Flying coins from 50 in front of the canvas to 100 behind it stay inside the camera's clip range.
    EXPECT_LE(camera->nearClip, canvas->planeDistance - 50);
    EXPECT_GE(camera->farClip, canvas->planeDistance + 100);
    Node* panel = Box("Panel", {0, 0}, {0, 0});
    panel->Rect().anchorMin = {0, 0.5f};
    panel->Rect().anchorMax = {1, 1};  // the upper half, full width
    Node* corner = Box("Corner", {0, 0}, {100, 100}, panel);
    corner->Rect().anchorMin = corner->Rect().anchorMax = {1, 1};
    corner->Rect().pivot = {1, 1};
    Frames(1);
    EXPECT_EQ(panel->Rect().rect, Vector4(-562.5f, -500, 1125, 1000));
    auto corners = RectLayout::WorldCorners(*corner);
    // Its top right corner is the view's top right corner, on the canvas plane.
    EXPECT_NEAR(corners[2].x, 2.8125f, 1e-4f);
    EXPECT_NEAR(corners[2].y, 5, 1e-4f);
    EXPECT_NEAR(corners[2].z, 0, 1e-4f);
    Vector4 screen = RectLayout::ScreenRect(*corner, *camera);
    EXPECT_NEAR(screen.x, 540 - 48, 0.01f);
    EXPECT_NEAR(screen.y, 960 - 48, 0.01f);
    EXPECT_NEAR(screen.z, 48, 0.01f);

    // Another camera on the same layer does not draw the canvas into its world.
    corner->AddComponent<Image>();
    test::RecordingBatch other;
    other.camera = Node::Create("Main Camera")->AddComponent<Camera>();
    canvas->Draw(other);
    EXPECT_TRUE(other.calls.empty());
    EXPECT_FALSE(Draw().calls.empty());
}

TEST_F(UiLayout, NodesMovedByCodeKeepTheirNewPlace) {
    Node* coin = Box("Coin", {100, 0}, {50, 50});
    Node* container = Box("Container", {-200, 300}, {400, 400});
    Frames(1);
    coin->SetPosition(coin->Position() + Vector3(1, 0, 0));  // one world unit: 200 canvas units
    Frames(2);
    EXPECT_NEAR(coin->Rect().anchoredPosition.x, 300, 1e-2f);
    EXPECT_NEAR(coin->LocalPosition().x, 300, 1e-2f);

    // Moved to a new parent and placed in the world in the same frame, as a flight starts: it stays there.
    coin->SetParent(container);
    coin->SetPosition({2, 1, 0});
    Frames(1);
    EXPECT_NEAR(coin->Position().x, 2, 1e-4f);
    EXPECT_NEAR(coin->Position().y, 1, 1e-4f);

    // Given a new anchored position after the move, the rectangle wins: a screen made to fill its container.
    coin->SetParent(root);
    coin->SetLocalPosition({0, 0, 0});
    coin->Rect().anchoredPosition = {10, 20};
    Frames(1);
    EXPECT_EQ(coin->LocalPosition(), Vector3(10, 20, 0));

    // A copy keeps the fields of its original, wherever it goes.
    Node* copy = Instantiate(*coin, container);
    Frames(1);
    EXPECT_EQ(copy->Rect().anchoredPosition, Vector2(10, 20));
}

TEST_F(UiLayout, TweensFadeGroupsAndFlyImagesInWorldUnits) {
    Node* panel = Box("Panel", {0, 0}, {400, 400});
    auto* group = panel->AddComponent<CanvasGroup>();
    Node* coin = Box("Coin", {0, 0}, {60, 60}, panel);
    auto* image = coin->AddComponent<Image>();
    Frames(1);
    tween::Fade(group, 0.5f, 0.2f);
    tween::Fade(image, 0.5f, 0.2f);
    tween::Move(coin, {1.5f, 3, 50}, 0.5f);  // towards the counter, deep behind the canvas
    Run(1);
    EXPECT_FLOAT_EQ(Draw().calls[0].vertices[0].color.a, 0.25f);
    EXPECT_NEAR(glm::length(coin->Position() - Vector3(1.5f, 3, 50)), 0, 1e-4f);
    Vector3 screen = camera->WorldToScreenPoint(coin->Position());
    EXPECT_GT(screen.z, camera->nearClip);
    EXPECT_LT(screen.z, camera->farClip);
}

TEST_F(UiLayout, LayoutGroupsPlaceAndSizeChildren) {
    Node* row = Box("Row", {0, 0}, {400, 100});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 10, 5, 5};
    h->spacing = 20;
    h->childAlignment = Alignment::MiddleCenter;
    Node* a = Box("A", {0, 0}, {50, 40}, row);
    Node* b = Box("B", {0, 0}, {70, 40}, row);
    Node* hidden = Box("Hidden", {0, 0}, {70, 40}, row);
    hidden->SetActive(false);
    Frames(1);
    // 50 + 20 + 70 = 140 wide, centred in 380: starts at -200 + 10 + 120.
    EXPECT_FLOAT_EQ(a->LocalPosition().x, -70 + 25);
    EXPECT_FLOAT_EQ(b->LocalPosition().x, -70 + 50 + 20 + 35);
    EXPECT_FLOAT_EQ(a->LocalPosition().y, 0);

    h->controlChildWidth = h->controlChildHeight = true;
    Frames(1);
    EXPECT_FLOAT_EQ(a->Rect().rect.z, 180);  // (380 - 20) / 2
    EXPECT_FLOAT_EQ(a->Rect().rect.w, 90);
    EXPECT_FLOAT_EQ(b->LocalPosition().x, -190 + 180 + 20 + 90);

    Node* column = Box("Column", {0, 0}, {100, 300});
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    Node* first = Box("First", {0, 0}, {100, 50}, column);
    Node* second = Box("Second", {0, 0}, {100, 50}, column);
    Frames(1);
    EXPECT_FLOAT_EQ(first->LocalPosition().y, 150 - 25);  // the first child on top
    EXPECT_FLOAT_EQ(second->LocalPosition().y, 150 - 50 - 10 - 25);
}

float Area(const std::vector<Vertex2D>& tris) {
    float sum = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vector3 a = tris[i].position, b = tris[i + 1].position, c = tris[i + 2].position;
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

TEST_F(UiLayout, ImagesSliceAndFill) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {64, 64};
    sprite->border = {16, 16, 16, 16};
    sprite->pixelsPerUnit = 100;
    Node* node = Box("Frame", {0, 0}, {400, 200});
    auto* image = node->AddComponent<Image>();
    image->sprite = sprite;
    image->imageType = ImageType::Sliced;
    Frames(1);
    auto batch = Draw();
    ASSERT_EQ(batch.calls.size(), 1u);
    const auto& v = batch.calls[0].vertices;
    EXPECT_EQ(v.size(), 9u * 6);
    // The lower left corner piece keeps its 16 units and the corner of the sprite's texture.
    const float toWorld = canvas->Scale();
    EXPECT_NEAR(v[2].position.x - v[0].position.x, 16 * toWorld, 1e-5f);
    EXPECT_NEAR(v[2].uv.x, 0.25f, 1e-5f);
    image->fillCenter = false;
    EXPECT_EQ(Draw().calls[0].vertices.size(), 8u * 6);

    // Filled: the drawn area follows fillAmount, for bars and for the radial sweep from every origin.
    const float full = 400 * 200 * toWorld * toWorld;
    image->imageType = ImageType::Filled;
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
        for (int origin = 0; origin < 4; ++origin)
            for (float amount : {0.0f, 0.125f, 0.3f, 0.5f, 0.9f, 1.0f}) {
                image->fillMethod = method;
                image->fillOrigin = origin;
                image->fillAmount = amount;
                image->fillClockwise = origin % 2 == 0;
                auto b = Draw();
                float area = b.calls.empty() ? 0 : Area(b.calls[0].vertices);
                if (method != FillMethod::Radial360) {
                    EXPECT_NEAR(area, full * amount, full * 1e-4f) << static_cast<int>(method) << origin << amount;
                } else if (amount == 0.125f || amount == 0.5f || amount == 1.0f) {
                    // A sweep to a corner or an edge middle covers exactly that share of the rectangle.
                    EXPECT_NEAR(area, full * amount, full * 1e-4f) << "radial" << origin << amount;
                }
            }
    // Preserving the aspect fits the square sprite inside, centred.
    image->imageType = ImageType::Simple;
    image->preserveAspect = true;
    auto fitted = Draw().calls[0].vertices;
    EXPECT_NEAR(fitted[2].position.x - fitted[0].position.x, 200 * toWorld, 1e-5f);
    EXPECT_NEAR(fitted[0].position.x + fitted[2].position.x, 0, 1e-5f);
    image->preserveAspect = false;
    image->imageType = ImageType::Filled;

    // Half a turn clockwise from the bottom covers the left half.
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = 0;
    image->fillClockwise = true;
    image->fillAmount = 0.5f;
    auto half = Draw();
    for (auto& vert : half.calls[0].vertices) EXPECT_LE(vert.position.x, 1e-5f);
}

TEST_F(UiLayout, GroupsFadeSubtreesAndMasksClip) {
    Node* panel = Box("Panel", {0, 0}, {400, 400});
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Node* inner = Box("Inner", {0, 0}, {100, 100}, panel);
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* image = inner->AddComponent<Image>();
    image->SetColor({1, 0, 0, 0.8f});
    panel->AddComponent<RectMask>();
    Frames(1);
    auto batch = Draw();
    ASSERT_EQ(batch.calls.size(), 1u);
    EXPECT_FLOAT_EQ(batch.calls[0].vertices[0].color.a, 0.2f);
    EXPECT_EQ(image->GetColor().a, 0.8f);  // the graphic's own colour is untouched
    EXPECT_EQ(batch.calls[0].clipDepth, 1);
    ASSERT_EQ(batch.clips.size(), 1u);
    EXPECT_NEAR(batch.clips[0].z, 400 * 0.48f, 0.01f);

    panel->GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_TRUE(Draw().calls.empty());
}

TEST_F(UiLayout, ParticlesOfAScreenDrawInTheTreesOrderSoThatALaterPopupCoversThem) {
    Node* screen = Box("Screen", {0, 0}, {400, 400});
    auto* sparks = Box("Sparks", {0, 0}, {10, 10}, screen)->AddComponent<ParticleSystem>();
    sparks->Emit(3);
    Box("Popup", {0, 0}, {300, 300})->AddComponent<Image>();
    Frames(1);
    auto batch = Draw();
    ASSERT_EQ(batch.calls.size(), 2u);
    EXPECT_EQ(batch.calls[0].vertices.size(), 3u * 6);  // the sparks first
    EXPECT_EQ(batch.calls[1].vertices.size(), 6u);      // then the popup over them
    // The renderer's pass after the interface leaves them to their canvas, so that they are drawn once.
    test::RecordingBatch apart;
    apart.camera = camera;
    sparks->Draw(apart);
    EXPECT_TRUE(apart.calls.empty());

    // Hidden with their screen; outside any canvas they are drawn apart again.
    screen->SetActive(false);
    ASSERT_EQ(Draw().calls.size(), 1u);
    sparks->GetNode().SetParent(Node::Create("World"));
    sparks->Emit(3);
    sparks->Draw(apart);
    EXPECT_EQ(apart.calls.size(), 1u);
}

}  // namespace
