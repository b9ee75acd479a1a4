/*
 * Drives an Animator through a small button controller and checks its states, the values its clips
 * write and the errors bad controllers give. AnimatorTest builds a node tree whose names match the
 * curve paths. Tests set parameters, then step frames, because a parameter takes effect in a later
 * step, and read the result from the nodes and from Fader. One further test loads the same
 * controller from a content file through a template.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/json.h"
#include "engine/fx/animated_properties.h"
#include "engine/fx/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "tests/engine/fixture.h"

namespace {

using eng::Animator;

// A component with one animatable number, as an image exposes its alpha.
struct Fader : eng::Component, eng::IAnimatedProperties {
    float alpha = 1;
    // False tells the caller that this component has no such number, and `value` is then left
    // untouched.
    bool GetAnimatedFloat(std::string_view name, float& value) const override {
        if (name != "alpha") return false;
        value = alpha;
        return true;
    }
    // The name is not looked at, as alpha is the one number this component offers.
    void SetAnimatedFloat(std::string_view, float value) override { alpha = value; }
};

// A button: Idle, Pressed on a trigger and back after its clip, Inactive while a bool holds.
const char* kButton = R"({
  "parameters": [{"name": "Pressed", "type": "Trigger"}, {"name": "Inactive", "type": "Bool"},
                 {"name": "Level", "type": "Int"}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "transitions": [
       {"to": "Pressed", "conditions": [{"parameter": "Pressed"}]},
       {"to": "Big", "conditions": [{"parameter": "Level", "mode": "Greater", "threshold": 2}]}]},
    {"name": "Pressed", "clip": {"length": 1, "curves": [
       {"path": "Icon", "property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0.5},
                                                      {"time": 1, "value": 1}]}]},
     "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Inactive", "clip": {"curves": [
       {"path": "Icon", "property": "alpha", "keys": [{"time": 0, "value": 0.4}]},
       {"path": "Icon/Badge", "property": "active", "keys": [{"time": 0, "value": 0}]}]},
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "Inactive", "mode": "IfNot"}]}]},
    {"name": "Big", "clip": {"curves": [{"property": "position", "keys": [{"time": 0, "value": [0, 10, 0]}]}]},
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "Level", "mode": "Less", "threshold": 3}],
                      "duration": 1}]}
  ],
  "anyState": [{"to": "Inactive", "conditions": [{"parameter": "Inactive"}]}]
})";

// Sets up the tree Button, Icon, Badge. Curve paths are relative to the animator's node:
// "Icon/Badge" reaches the badge, and a curve without a path, as in state Big, moves the button
// itself.
class AnimatorTest : public test::EngineTest {
  protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        root = eng::Node::Create("Button");
        icon = eng::Node::Create("Icon", root);
        badge = eng::Node::Create("Badge", icon);
        fader = icon->AddComponent<Fader>();
        animator = root->AddComponent<Animator>();
        // Parsed straight from the text, so no content file is needed; "button" is the name handed
        // over for messages.
        animator->controller = eng::AnimatorController::FromJson(eng::Json::Parse(kButton), "button");
    }
    // Steps of a tenth of a second keep the clip times exact.
    void Steps(int n) { Frames(n, 0.1f); }

    eng::Node *root = nullptr, *icon = nullptr, *badge = nullptr;
    Fader* fader = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerMovesOnceAndExitTimeReturns) {
    // Parameters can be addressed by hash or by name; this test uses both forms.
    static const int kPressed = Animator::StringToHash("Pressed");
    Steps(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger(kPressed);
    Steps(1);
    EXPECT_TRUE(animator->IsInState("Pressed"));
    Steps(8);  // 0.9 s into a clip of 1 s
    EXPECT_TRUE(animator->IsInState("Pressed"));
    Steps(2);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // The trigger was used up by the first transition, so the button stays idle.
    Steps(5);
    EXPECT_TRUE(animator->IsInState("Idle"));

    // A trigger reset before the step moves nothing.
    animator->SetTrigger("Pressed");
    animator->ResetTrigger("Pressed");
    Steps(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, KeysInterpolateAndUnanimatedPropertiesReturnToRest) {
    animator->SetTrigger("Pressed");
    Steps(1);  // enters Pressed at time 0
    // Each entry gives further steps and the scale then due. The scale falls from 1 to 0.5 in half
    // a second and climbs back, so the readings at 0.1, 0.3, 0.5, 0.7 and 0.9 s are 0.9, 0.7, 0.5,
    // 0.7 and 0.9.
    const std::pair<int, float> expected[] = {{1, 0.9f}, {2, 0.7f}, {2, 0.5f}, {2, 0.7f}, {2, 0.9f}};
    for (auto [steps, scale] : expected) {
        Steps(steps);
        EXPECT_NEAR(icon->LocalScale().x, scale, 1e-4) << "at " << animator->NormalizedTime();
        EXPECT_NEAR(icon->LocalScale().z, scale, 1e-4);  // one number is a uniform scale
    }
    Steps(3);
    ASSERT_TRUE(animator->IsInState("Idle"));
    // Idle has no clip, so the scale must go back to what it was before the animation, not stay at
    // the last value written.
    EXPECT_NEAR(icon->LocalScale().x, 1, 1e-4);
}

TEST_F(AnimatorTest, BoolFromAnyStateDrivesComponentNumbersAndSwitches) {
    Steps(1);
    animator->SetBool("Inactive", true);
    Steps(1);
    EXPECT_TRUE(animator->IsInState("Inactive"));
    // The curve has a single key, which holds its value for as long as the state lasts.
    EXPECT_FLOAT_EQ(fader->alpha, 0.4f);
    EXPECT_FALSE(badge->ActiveSelf());
    Steps(3);
    EXPECT_TRUE(animator->IsInState("Inactive"));  // any-state transitions do not restart their own target

    // The way out is the state's own transition, whose IfNot condition is met once the bool is
    // false. The alpha and the badge then return to their values from before the state.
    animator->SetBool("Inactive", false);
    Steps(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FLOAT_EQ(fader->alpha, 1);
    EXPECT_TRUE(badge->ActiveSelf());
}

TEST_F(AnimatorTest, CrossFadeBlendsBetweenStates) {
    Steps(1);
    // Greater is strict, so with a threshold of 2 the value 3 is enough to enter Big, whose clip
    // puts y at 10.
    animator->SetInteger("Level", 3);
    Steps(1);
    ASSERT_TRUE(animator->IsInState("Big"));
    EXPECT_NEAR(root->LocalPosition().y, 10, 1e-4);
    // 1 is less than 3, so the way back to Idle opens, with a fade of one second.
    animator->SetInteger("Level", 1);
    Steps(1);  // the fade starts
    EXPECT_TRUE(animator->IsInTransition());
    Steps(5);
    // Half a second into the fade both states weigh the same: halfway between 10 and the rest
    // position 0 is 5. The target already shows as the next state.
    EXPECT_NEAR(root->LocalPosition().y, 5, 1e-3);
    EXPECT_EQ(animator->NextStateHash(), Animator::StringToHash("Idle"));
    Steps(5);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_NEAR(root->LocalPosition().y, 0, 1e-4);
}

TEST_F(AnimatorTest, PlaySpeedAndEnabled) {
    // The second argument is a share of the clip's length, here 0.5 s. The following step advances
    // to 0.6 s, where the scale is 0.6; at speed 2 the next one covers 0.2 s and gives 0.8.
    animator->Play("Pressed", 0.5f);
    Steps(1);
    EXPECT_NEAR(icon->LocalScale().x, 0.6f, 1e-4);
    animator->speed = 2;
    Steps(1);
    EXPECT_NEAR(icon->LocalScale().x, 0.8f, 1e-4);

    animator->SetEnabled(false);
    Steps(3);
    // While disabled the animator neither advances nor restores anything, so the last scale stays.
    EXPECT_NEAR(icon->LocalScale().x, 0.8f, 1e-4);
    // Switched on again it starts over from the default state.
    animator->SetEnabled(true);
    // The restart shows at once, with no step in between.
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, WrongNamesAreReportedNotApplied) {
    int errors = NewErrors();
    animator->SetTrigger("Nope");
    // The name exists but has another type, so the call must not fire the trigger, and the state
    // stays Idle.
    animator->SetFloat("Pressed", 1);  // a trigger, not a float
    Steps(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(NewErrors(), errors);  // warnings, not errors

    struct Case {
        const char* what;
        const char* json;
        const char* says;
    };
    // Each controller has one defect, and FromJson must refuse it with a LoadError. The first has
    // an exit time, so that its missing target is what gets reported and not a transition free to
    // fire every frame; the fourth has neither condition nor exit time.
    const Case cases[] = {
        {"unknown target", R"({"states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]})",
         "no state 'B'"},
        {"unknown parameter",
         R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "X"}]}]}]})",
         "no parameter 'X'"},
        {"comparison on a bool",
         R"({"parameters": [{"name": "On", "type": "Bool"}], "states": [{"name": "A", "transitions": [
             {"to": "A", "conditions": [{"parameter": "On", "mode": "Greater"}]}]}]})",
         "cannot be tested with Greater"},
        {"transition that always fires", R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
         "would fire every frame"},
        {"no states", R"({"states": []})", "at least one state"},
    };
    for (const Case& c : cases) {
        try {
            eng::AnimatorController::FromJson(eng::Json::Parse(c.json), "anim/bad.json");
            ADD_FAILURE() << c.what << " loaded";
        } catch (const eng::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
            // The name passed to FromJson must appear in the message, so that the broken file can
            // be found.
            EXPECT_NE(std::string(e.what()).find("anim/bad.json"), std::string::npos) << c.what;
        }
    }
}

TEST_F(AnimatorTest, TemplatesNameTheirControllerByPath) {
    WriteContent("anim/button.json", kButton);
    WriteContent("ui/button.json",
                 R"({"name": "Play", "components": [{"type": "Animator", "controller": "anim/button"}],
        "children": [{"name": "Icon", "children": [{"name": "Badge"}]}]})");
    // The template and the controller it names are both given as paths below the content folder
    // without the .json ending. The children carry the names used in the clips' curve paths.
    eng::Node* play = eng::Instantiate("ui/button");
    auto* a = play->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->controller, nullptr);
    a->SetTrigger("Pressed");
    Frames(1);
    EXPECT_TRUE(a->IsInState("Pressed"));
}

}  // namespace
