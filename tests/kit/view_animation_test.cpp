/*
 * Checks the popup's opening and closing, the value tweens and the fade on press by starting a
 * motion, letting time pass with Run and comparing the values it settles on. The fixture supplies
 * a popup with a dark overlay and a scaled container for the controller to move. Callbacks write
 * to locals captured by reference, so each test runs its tweens to the end or kills them before it
 * returns.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "kit/ui/fade_view.h"
#include "kit/ui/value_tween_ext.h"
#include "kit/ui/view_animation_controller.h"
#include "tests/engine/fixture.h"

namespace {

using PellunKit::UIView::ValueTweenExt;
using PellunKit::UIView::ViewAnimationController;

class ViewAnimationTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        _popup = eng::Node::Create("Popup");
        _overlay = eng::Node::Create("Overlay", _popup)->AddComponent<eng::Image>();
        // An alpha of 0.6 and the scale of 2 below are deliberately not 1, so a motion that ended
        // on fixed values and not on the scene's own would show.
        _overlay->SetColor({0, 0, 0, 0.6f});
        _container = eng::Node::Create("Container", _popup);
        _container->SetLocalScale(2);
    }
    eng::Node* _popup = nullptr;
    eng::Image* _overlay = nullptr;
    eng::Node* _container = nullptr;
};

TEST_F(ViewAnimationTest, OpensFromTheStartScaleAndClosesToATenth) {
    // The controller is given no target values, so the overlay's colour and the container's scale
    // must be in place before it is used.
    ViewAnimationController anim(_container, _overlay);
    anim.MoveIn(eng::Vector3(0.7f));
    EXPECT_EQ(_container->LocalScale(), eng::Vector3(0.7f));
    EXPECT_EQ(_overlay->GetColor().a, 0);
    Run(0.35f);
    EXPECT_NEAR(_container->LocalScale().x, 2, 1e-4);
    EXPECT_NEAR(_overlay->GetColor().a, 0.6f, 1e-4);

    bool closed = false;
    anim.MoveOut([&] { closed = true; });
    EXPECT_TRUE(anim.IsClosing());
    EXPECT_EQ(_overlay->GetColor().a, 1);  // the close starts fully dark
    Run(0.25f);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(anim.IsClosing());
    // A tenth of the resting scale: 2 * 0.1 = 0.2.
    EXPECT_NEAR(_container->LocalScale().x, 0.2f, 1e-4);
    EXPECT_NEAR(_overlay->GetColor().a, 0, 1e-4);
}

TEST_F(ViewAnimationTest, OpeningAgainRestartsAndClosingLeavesTheOpenRunning) {
    ViewAnimationController anim(_container, _overlay);
    anim.MoveIn(eng::Vector3(0.7f));
    Run(0.1f);
    anim.MoveIn(eng::Vector3(0.2f));
    EXPECT_EQ(_container->LocalScale(), eng::Vector3(0.2f));
    bool closed = false;
    anim.MoveOut([&] { closed = true; });
    // Long enough for both motions to finish although they overlap on the same container.
    Run(0.5f);
    EXPECT_TRUE(closed);  // both ran to their ends; the open was not killed by the close
}

TEST_F(ViewAnimationTest, ValueTweensDieWithTheirTarget) {
    bool called = false;
    ValueTweenExt::DOInvoke(_popup, 0.5f, [&] { called = true; });
    // Killing by target also drops a delayed call that hasn't fired yet. The run after it passes
    // the 0.5 s at which it was due.
    eng::tween::Kill(_popup);
    Run(1);
    EXPECT_FALSE(called);

    int last = 0;
    ValueTweenExt::DOInt(_popup, 0, 10, 0.5f, [&](int v) { last = v; });
    Run(0.6f);
    EXPECT_EQ(last, 10);

    float seen = 0;
    // This overload takes no target. It makes a node of its own to carry the tween, and the node
    // is gone once the tween completes.
    ValueTweenExt::DOFloat(0, 1, 0.5f, [&](float v) { seen = v; });
    EXPECT_NE(eng::SceneManager::GetActiveScene()->Find("Float Tween"), nullptr);
    Run(0.6f);
    EXPECT_FLOAT_EQ(seen, 1);
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->Find("Float Tween"), nullptr);
}

TEST_F(ViewAnimationTest, FadeViewFollowsThePress) {
    auto* group = eng::Node::Create("Group")->AddComponent<eng::CanvasGroup>();
    auto* fade = eng::Node::Create("Fade")->AddComponent<Pellun::Casual::UI::FadeView>();
    fade->_canvasGroups = {group};
    eng::PointerEventData e;
    // The handlers are called directly, so no pointer hit test is involved. Each 0.4 s run lets
    // the fade finish before the next event.
    fade->OnPointerDown(e);
    Run(0.4f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0);
    fade->OnPointerUp(e);
    Run(0.4f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1);
    fade->OnPointerDown(e);
    Run(0.4f);
    fade->OnPointerUp(e);
    fade->OnPointerExit(e);  // after the release: nothing more
    Run(0.4f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1);
    fade->OnPointerDown(e);
    Run(0.4f);
    fade->OnPointerExit(e);  // sliding off while held fades back in
    Run(0.4f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1);
}

}  // namespace
