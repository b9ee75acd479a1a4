/*
 * Drives the screen controller through the static event manager and checks which screens are open,
 * in what order, and which hooks ran. Screens are probes loaded from content written in SetUp;
 * each hook appends its tag and name to a shared journal, which the tests compare as a whole. The
 * root must be shown before a test fires events, since hiding it leaves the queries with their
 * defaults.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/scene/types.h"
#include "kit/events/event_manager.h"
#include "kit/ui/ui_view_controller.h"
#include "tests/engine/fixture.h"

namespace {

using PellunKit::UIView::BaseUIViewController;
using PellunKit::UIView::BaseUIViewRefs;
using PellunKit::UIView::UIViewController;
using PellunKit::UIView::Views;

// Shared by the whole file because the probes are created from content and hold no link to the
// test. SetUp empties it so that no entries carry over.
std::vector<std::string> journal;

struct ProbeViewRefs : BaseUIViewRefs {};

// A screen that records what the framework asks of it; the Shop opens the Bank from its Show.
struct ProbeView : BaseUIViewController<ProbeViewRefs> {
    // Read from the screen's JSON; it prefixes the journal entries and picks out the Shop for its
    // nested show.
    std::string tag;
    ENG_FIELDS_BASE(BaseUIViewController<ProbeViewRefs>, tag)
    void Show(std::any model) override {
        // Written before the base Show, which runs the other hooks, so the journal keeps the true
        // order. A model must hold a std::string, or the cast throws.
        journal.push_back(tag + ".Show" + (model.has_value() ? "(" + std::any_cast<std::string>(model) + ")" : ""));
        BaseUIViewController::Show(model);
        if (tag == "Shop") EventManager::DoFireShowViewEvent(UIViewDataModel(Views::Bank));
    }
    void RegisterEvents() override { journal.push_back(tag + ".Register"); }
    void UnregisterEvents() override { journal.push_back(tag + ".Unregister"); }
    void InitializeTexts() override { journal.push_back(tag + ".Texts"); }
    void InitializeButtons() override { journal.push_back(tag + ".Buttons"); }
};

class UIViewControllerTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        // Listeners are static and outlive a test. TearDown clears them too, before the engine
        // goes down.
        EventManager::ClearAllListeners();
        // The JSON names components by these strings, so they are registered before anything is
        // instantiated.
        eng::Types::Register<ProbeView>("ProbeView");
        eng::Types::Register<ProbeViewRefs>("ProbeViewRefs");
        eng::Types::Register<PellunKit::UIView::UIViewRefs>("UIViewRefs");
        eng::Types::Register<UIViewController>("UIViewController");
        // No screen is written for RateUsView, which the missing-screen test relies on. The odd
        // position, scale and anchors are there to be reset when a screen is bound.
        for (const char* name : {"Settings", "Shop", "Bank"}) {
            WriteContent(std::string("screens/") + name + ".json", std::string(R"({"name": ")") + name +
                                                                       R"(", "position": [5, 5, 0], "scale": 3,
                             "rect": {"anchorMin": [0.2, 0.2], "anchorMax": [0.5, 0.5], "size": [40, 40]},
                             "components": [{"type": "ProbeViewRefs"},
                                            {"type": "ProbeView", "tag": ")" +
                                                                       name + R"(", "ViewRefs": "."}]})");
        }
        WriteContent("screens/root.json", R"({"name": "Screens", "components": [
            {"type": "UIViewRefs", "ViewContainer": "Container"}, {"type": "UIViewController", "ViewRefs": "."}],
            "children": [{"name": "Container"}]})");
        _root = eng::Instantiate("screens/root")->GetComponent<UIViewController>();
        _root->Show({});
        journal.clear();
    }
    void TearDown() override {
        EventManager::ClearAllListeners();
        EngineTest::TearDown();
    }
    UIViewController* _root = nullptr;
};

TEST_F(UIViewControllerTest, ShowsOnceInitialisesOnceAndHidesInReverse) {
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::Settings, std::string("first")));
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::Settings, std::string("second")));  // open: dropped
    // Nothing from the second request appears, not even its Show.
    EXPECT_EQ(journal, (std::vector<std::string>{"Settings.Show(first)", "Settings.Buttons", "Settings.Texts",
                                                 "Settings.Register"}));
    EXPECT_TRUE(EventManager::DoFireIsOnlyViewActiveEvent(Views::Settings));

    // The Shop opens the Bank from its Show, so the Bank is recorded first and the Shop closes first.
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::Shop));
    // The Bank's show runs to its end inside the Shop's, so its id goes in first.
    EXPECT_EQ(_root->ActiveViewIds(), (std::vector<Views>{Views::Settings, Views::Bank, Views::Shop}));
    EXPECT_FALSE(EventManager::DoFireIsOnlyViewActiveEvent(Views::Settings));
    EXPECT_TRUE(_root->IsViewOpen(Views::Shop));
    // Without an id, the last one recorded is hidden: here the Shop, though the Bank was requested
    // after it.
    EventManager::DoFireHideViewEvent();
    EXPECT_FALSE(_root->IsViewOpen(Views::Shop));
    EXPECT_TRUE(_root->IsViewOpen(Views::Settings));
    EXPECT_EQ(_root->ActiveViewIds().back(), Views::Bank);
    EventManager::DoFireHideAllViewsEvent();
    EXPECT_EQ(EventManager::DoFireGetOpenViewsCountEvent(), 0);
    EventManager::DoFireHideViewEvent();  // nothing open: nothing happens
    EventManager::DoFireHideViewEvent(Views::Shop);

    // Opened again, the same instance shows without a second initialisation.
    auto* settings = _root->BoundView(Views::Settings);
    journal.clear();
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::Settings));
    EXPECT_EQ(_root->BoundView(Views::Settings), settings);
    // Buttons and Texts belong to the first show only, while Register runs again on this one.
    EXPECT_EQ(journal, (std::vector<std::string>{"Settings.Show", "Settings.Register"}));
    EXPECT_TRUE(settings->GetNode().ActiveSelf());
}

TEST_F(UIViewControllerTest, ABoundScreenFillsItsContainerAndAMissingOneFails) {
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::Settings));
    eng::Node& node = _root->BoundView(Views::Settings)->GetNode();
    EXPECT_EQ(node.Parent()->Name(), "Container");
    EXPECT_EQ(node.LocalPosition(), eng::Vector3(0));
    EXPECT_EQ(node.LocalScale(), eng::Vector3(1));
    EXPECT_EQ(node.Rect().anchorMin, eng::Vector2(0, 0));
    EXPECT_EQ(node.Rect().anchorMax, eng::Vector2(1, 1));
    // With anchors at the parent's corners, a zero size delta makes the screen exactly as large as
    // the container.
    EXPECT_EQ(node.Rect().sizeDelta, eng::Vector2(0, 0));

    // The load error passes through the event call to whoever fired it, and the failed screen must
    // not be left in the list of open ones.
    EXPECT_THROW(EventManager::DoFireShowViewEvent(UIViewDataModel(Views::RateUsView)), eng::LoadError);
    EXPECT_EQ(_root->ActiveViewIds(), (std::vector<Views>{Views::Settings}));
}

TEST_F(UIViewControllerTest, WithNoManagerTheQueriesAnswerTheirDefaults) {
    // Hiding the root takes away the listener that answers these queries, so the event manager
    // falls back to zero, false and an empty camera.
    _root->Hide();
    EXPECT_EQ(EventManager::DoFireGetOpenViewsCountEvent(), 0);
    EXPECT_FALSE(EventManager::DoFireIsOnlyViewActiveEvent(Views::Settings));
    EXPECT_FALSE(EventManager::DoFireGetUICameraEvent().Camera);
}

}  // namespace
