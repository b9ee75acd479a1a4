/*
 * Exercises the kit's widgets on a live UI scene: the notice floater, the button themes and
 * styles, curved text and the switch. The tests build the nodes by hand, assign the fields a
 * template would fill, then advance frames or time and read positions, colours and texts. The
 * event hub and the view configuration are static, so what a test puts there has to be removed
 * again.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/ui/button_style.h"
#include "kit/ui/button_theme_controller.h"
#include "kit/ui/curve_text_mesh.h"
#include "kit/ui/floater.h"
#include "kit/ui/switch_toggle.h"
#include "tests/engine/ui_fixture.h"

namespace {

// Listeners are cleared on both sides of a test: before it, so nothing left over reacts to its
// events, and after it, so its own widgets aren't called by a later test.
class WidgetsTest : public test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        CopyFonts();
        EventManager::ClearAllListeners();
    }
    void TearDown() override {
        EventManager::ClearAllListeners();
        UiTest::TearDown();
    }
};

TEST_F(WidgetsTest, ALaterNoticeRestartsTheFloaterFromRest) {
    eng::Node* holder = Box("Floater", {0, 100}, {600, 100});
    holder->SetActive(false);  // wired before it wakes, as a template would be
    auto* text = eng::Node::Create("Text", holder)->AddComponent<eng::Text>();
    auto* floater = holder->AddComponent<Floater>();
    floater->_floater = text;
    // The holder is both the node that gets moved and the one that carries the components, so its
    // position shows the motion directly.
    floater->_floaterTransform = holder;
    auto* controller = holder->AddComponent<FloaterController>();
    controller->Floater = floater;
    holder->SetActive(true);
    Frames(1);  // the controller's first run initialises the floater
    EXPECT_FALSE(text->GetNode().ActiveSelf());

    EventManager::DoFireShowFloaterEvent(FloaterText("Out Of Coins"));
    Run(0.5f);
    EXPECT_GT(holder->Rect().anchoredPosition.y, 100);
    EventManager::DoFireShowFloaterEvent(FloaterText("Out Of Lives"));
    EXPECT_EQ(holder->Rect().anchoredPosition.y, 100);  // back at rest, then up again
    EXPECT_EQ(text->GetText(), "Out Of Lives");
    // This is 1.7 s after the first notice and 1.2 s after the second. The text is still up only
    // if the first notice's end at 1.5 s was cancelled; 0.4 s later the second has run out too.
    Run(1.2f);
    EXPECT_TRUE(text->GetNode().ActiveSelf());  // the second runs its full 1.5 s
    Run(0.4f);
    EXPECT_FALSE(text->GetNode().ActiveSelf());

    // A disabled controller must not react to the event, so the text stays hidden.
    holder->GetComponent<FloaterController>()->SetEnabled(false);
    EventManager::DoFireShowFloaterEvent(FloaterText("ignored"));
    EXPECT_FALSE(text->GetNode().ActiveSelf());
}

// Nothing is called on the theme when the flag changes. It notices by itself during the next
// frame, hence a frame before each check.
TEST_F(WidgetsTest, ThemeFollowsWhetherTheButtonCanBePressed) {
    using Pellun::Casual::UI::Utilities::ButtonThemeController;
    eng::Node* node = Box("Button", {0, 0}, {200, 100});
    auto* button = node->AddComponent<eng::Button>();
    button->interactable = false;
    auto* base = eng::Node::Create("Base", node)->AddComponent<eng::Image>();
    auto* theme = node->AddComponent<ButtonThemeController>();
    theme->BaseImage = base;
    theme->NormalTheme.BaseColor = {0, 1, 0, 1};
    theme->DisabledTheme.BaseColor = {0.5f, 0.5f, 0.5f, 1};
    Frames(1);
    EXPECT_EQ(base->GetColor(), theme->DisabledTheme.BaseColor);  // starting disabled shows at once
    button->interactable = true;
    Frames(1);
    EXPECT_EQ(base->GetColor(), theme->NormalTheme.BaseColor);
}

TEST_F(WidgetsTest, CurvedTextLiftsAndTurnsGlyphsButNotSpaces) {
    eng::Node* node = Box("Title", {0, 0}, {1000, 200});
    auto* text = node->AddComponent<eng::Text>();
    text->SetText("SPECIAL OFFER");
    auto* curve = node->AddComponent<UI::CurveTextMesh>();
    curve->CurveScale = 0;
    // The vertices must exist before they are copied, and the copy by value keeps the flat layout
    // after Warp has changed the text's own.
    text->ForceMeshUpdate();
    std::vector<eng::Vertex2D> flat = text->Vertices();
    curve->Warp();
    for (size_t i = 0; i < flat.size(); ++i)
        EXPECT_NEAR(text->Vertices()[i].position.y, flat[i].position.y, 1e-3) << "scale 0 keeps the baseline";

    curve->CurveScale = 40;
    curve->Warp();
    const eng::TextMeshData& info = text->TextInfo();
    int lifted = 0;
    for (const auto& g : info.glyphs) {
        if (!g.visible) {
            EXPECT_EQ(g.vertexIndex, -1);  // spaces have no vertices to move
            continue;
        }
        // The same index is valid in both arrays because the text doesn't change between them. The
        // margin of 1 keeps rounding from counting as lift.
        if (text->Vertices()[g.vertexIndex].position.y > flat[g.vertexIndex].position.y + 1) ++lifted;
    }
    EXPECT_GT(lifted, 4);  // the humps of the default curve lift most glyphs
    UI::AnimationCurve line{{{0, 0}, {1, 2}}};
    EXPECT_NEAR(line.Evaluate(0.5f), 1, 1e-5);  // flat tangents: half way between the keys at the middle
}

}  // namespace

namespace {

// The handle is placed at its off position, x = -40, and the on position is the mirror image, +40.
TEST_F(WidgetsTest, SwitchShowsItsStateAndAClickFlipsIt) {
    eng::Node* node = Box("Switch", {0, 0}, {200, 100});
    auto* toggle = node->AddComponent<eng::Toggle>();
    auto* bg = node->AddComponent<eng::Image>();
    // Set before Initialize because the switch takes its off colour from the image; only the on
    // colour is given as an override.
    bg->SetColor({0.3f, 0.3f, 0.3f, 1});
    eng::Node* handle = Box("Handle", {-40, 0}, {80, 80}, node);
    auto* sw = node->AddComponent<SwitchToggle>();
    sw->_toggle = toggle;
    sw->_bgImage = bg;
    sw->_uiHandleRectTransform = handle;
    sw->_overrideDefaultSettings = true;
    sw->_bgORActiveColor = {0.2f, 0.8f, 0.3f, 1};
    int clicks = 0;
    sw->Initialize([&] { ++clicks; }, true);
    sw->Show(true);
    Run(0.7f);
    EXPECT_NEAR(handle->Rect().anchoredPosition.x, 40, 1e-3);
    EXPECT_EQ(bg->GetColor(), sw->_bgORActiveColor);

    // Raises the toggle's event directly. One click in total also shows that Initialize and Show
    // don't run the callback.
    toggle->onValueChanged.Invoke(false);  // the control's click
    Run(0.7f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(sw->State());
    EXPECT_NEAR(handle->Rect().anchoredPosition.x, -40, 1e-3);
    EXPECT_EQ(bg->GetColor(), eng::Color(0.3f, 0.3f, 0.3f, 1));  // back to the colours it was built with
}

TEST_F(WidgetsTest, ButtonStyleTakesTheColoursOfItsKind) {
    using Pellun::Casual::UI::Utilities::ButtonStyle;
    auto view = std::make_shared<ViewConfig>();
    // Each entry holds the kind, then the base colour, then the top colour. Gray is left out on
    // purpose, for the lookup that finds nothing.
    view->ButtonColors = {{ButtonColorType::Green, {0, 1, 0, 1}, {0.5f, 1, 0.5f, 1}},
                          {ButtonColorType::Orange, {1, 0.5f, 0, 1}, {1, 0.8f, 0.4f, 1}}};
    // Must be set before the node wakes, since activating it is what applies the colours. No kind
    // was chosen by then, so the green result also pins the default.
    PellunKit::Configurations::Configs::ViewConfigs = view;
    eng::Node* node = Box("Play", {0, 0}, {300, 120});
    node->SetActive(false);
    auto* base = eng::Node::Create("Base", node)->AddComponent<eng::Image>();
    auto* top = eng::Node::Create("Top", node)->AddComponent<eng::Image>();
    auto* style = node->AddComponent<ButtonStyle>();
    style->_baseImage = base;
    style->_topImage = top;
    node->SetActive(true);
    EXPECT_EQ(base->GetColor(), eng::Color(0, 1, 0, 1));
    style->SetButtonColor(ButtonColorType::Orange);
    EXPECT_EQ(top->GetColor(), eng::Color(1, 0.8f, 0.4f, 1));
    style->SetButtonColor(ButtonColorType::Gray);  // not in the asset: the colours stay
    EXPECT_EQ(top->GetColor(), eng::Color(1, 0.8f, 0.4f, 1));
    // The configuration is static and would otherwise stay in place for the tests that follow.
    PellunKit::Configurations::Configs::ViewConfigs.reset();
}

}  // namespace
