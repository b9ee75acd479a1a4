/*
 * Exercises the scene layer from single components up to whole scene loads: callback order,
 * deferred destruction, handles, transforms, JSON templates and background loading. Recorder
 * appends each callback, prefixed with its tag, to the shared journal, and the tests compare that
 * journal with the expected order or search it. The fixture empties the journal and registers
 * Recorder before each test, so templates can create it by name. Most checks depend on stepping
 * frames, since starting, updating and destroying happen there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/types.h"
#include "tests/engine/fixture.h"

namespace {

std::vector<std::string> journal;

struct Recorder : eng::Component {
    std::string tag = "r";
    // Listing tag here lets a template set it by its key, which is how the JSON below gives each
    // recorder its own prefix.
    ENG_FIELDS(tag)
    void Awake() override { journal.push_back(tag + ".Awake"); }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void Update() override { journal.push_back(tag + ".Update"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

// Overrides nothing, as the counterpart to Recorder in the check for an Update override.
struct Quiet : eng::Component {};

// Has one field for each kind of value a template must convert: a path to a node, a path to a
// component, a colour and an array.
struct Holder : eng::Component {
    eng::Handle<eng::Node> target;
    eng::Handle<Recorder> recorder;
    eng::Color tint;
    std::vector<int> numbers;
    ENG_FIELDS(target, recorder, tint, numbers)
};

class SceneTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        eng::Types::Register<Recorder>("Recorder");
    }
};

TEST_F(SceneTest, LifecycleRunsInOrderAndFollowsActivity) {
    eng::Node* node = eng::Node::Create("a");
    auto* r = node->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent; Start waits for the first frame and comes just
    // before the first Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));

    journal.clear();
    node->SetActive(false);
    Frames(1);
    node->SetActive(true);
    r->SetEnabled(false);
    r->SetEnabled(true);
    // Switching the node and switching the component give the same pair of calls. Awake and Start
    // do not repeat, and the frame spent inactive adds no Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
}

TEST_F(SceneTest, InactiveParentDefersAwakeUntilActivated) {
    eng::Node* parent = eng::Node::Create("p");
    parent->SetActive(false);
    eng::Node* child = eng::Node::Create("c", parent);
    child->AddComponent<Recorder>();
    // The child is active itself, but its inactive parent holds back even Awake; activating the
    // parent then runs both callbacks at once, without a frame.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(SceneTest, DestroyWaitsForFrameEndAndEmptiesHandles) {
    eng::Node* parent = eng::Node::Create("p");
    eng::Node* child = eng::Node::Create("c", parent);
    auto* r = child->AddComponent<Recorder>();
    eng::Handle<Recorder> handle(r);
    eng::Handle<eng::Node> childHandle(child);
    // Destroying the parent takes the child and its component along, which is why both handles are
    // empty after the frame.
    eng::Node::Destroy(parent);
    EXPECT_TRUE(handle);  // still there for the rest of the frame
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    // Going through an emptied handle throws instead of reading a destroyed component.
    EXPECT_THROW(handle->tag, eng::DeadHandleError);
    EXPECT_EQ(journal.back(), "r.OnDestroy");
}

TEST_F(SceneTest, DelayedDestroyCountsGameTime) {
    eng::Handle<eng::Node> n(eng::Node::Create("n"));
    eng::Node::Destroy(n.Get(), 1.0f);
    Run(0.9f);
    EXPECT_TRUE(n);
    // 0.9 s falls short of the 1 s delay; another 0.2 s makes 1.1 s and passes it.
    Run(0.2f);
    EXPECT_FALSE(n);
}

TEST_F(SceneTest, TransformsComposeThroughParents) {
    eng::Node* parent = eng::Node::Create("p");
    eng::Node* child = eng::Node::Create("c", parent);
    parent->SetLocalPosition({1, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale(2);
    child->SetLocalPosition({0, 0, 1});
    // Scale applies first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), turns to
    // (2, 0, 0) and moves to (3, 0, 0).
    eng::Vector3 p = child->Position();
    EXPECT_NEAR(p.x, 3, 1e-5);  // +z turned 90 degrees about y is +x, doubled
    EXPECT_NEAR(p.z, 0, 1e-5);
    uint64_t before = child->TransformVersion();
    parent->SetLocalPosition({0, 0, 0});
    // Moving the parent changes the child's version too, although the child's own local values
    // were not touched.
    EXPECT_NE(child->TransformVersion(), before);

    // Re-parenting keeps the world placement.
    child->SetParent(nullptr);
    // With the parent at the origin the child stood at x = 2; detached, it keeps that place and
    // the scale of 2 it had from the parent.
    EXPECT_NEAR(child->Position().x, 2, 1e-5);
    EXPECT_NEAR(child->LossyScale().x, 2, 1e-5);
}

TEST_F(SceneTest, UpdateSkipsTypesWithoutOne) {
    EXPECT_TRUE(eng::detail::kOverridesUpdate<Recorder>);
    EXPECT_FALSE(eng::detail::kOverridesUpdate<Quiet>);
}

TEST_F(SceneTest, TemplatesWireReferencesIncludesAndStyles) {
    eng::Types::Register<Holder>("Holder");
    // A style is named as file, dot, entry: "palette.Warm" picks the Warm object in
    // styles/palette.json.
    WriteContent("styles/palette.json", R"({"Warm": {"tint": "#ff8000"}})");
    WriteContent("parts/label.json", R"({"name": "Label", "components": [{"type": "Recorder", "tag": "label"}],
        "children": [{"name": "Inner"}]})");
    WriteContent("screen.json", R"({"name": "Screen", "children": [
        {"name": "Title", "include": "parts/label", "components": [{"type": "Recorder", "tag": "title"}]},
        {"name": "Body", "components": [{"type": "Holder", "style": "palette.Warm", "target": "Title/Inner",
                                         "recorder": "/Title", "numbers": [1, 2]}]}]})");
    eng::Node* screen = eng::Instantiate("screen");
    auto* holder = screen->Find("Body")->GetComponent<Holder>();
    ASSERT_NE(holder, nullptr);
    // The path starts at the template's root, not at Body, which has no child called Title.
    EXPECT_EQ(holder->target.Get(), screen->Find("Title/Inner"));
    EXPECT_EQ(holder->recorder->tag, "title");  // the override of the included component
    // The hex pairs are divided by 255: ff is 255 and gives 1, 80 is 128 and gives 128/255, 00
    // gives 0.
    EXPECT_EQ(holder->tint, eng::Color(1, 128 / 255.0f, 0));
    EXPECT_EQ(holder->numbers, (std::vector<int>{1, 2}));

    // A copy points into itself.
    eng::Node* copy = eng::Instantiate(*screen);
    auto* copied = copy->Find("Body")->GetComponent<Holder>();
    // A handle copied as it stands would still point at the node in the first screen, so copying
    // has to redirect it to the matching node.
    EXPECT_EQ(copied->target.Get(), copy->Find("Title/Inner"));
    EXPECT_EQ(copied->numbers, holder->numbers);
}

TEST_F(SceneTest, TemplateErrorsNameFilePathAndReason) {
    // The key "tga" matches no field of Recorder, and loading has to reject it rather than skip
    // it.
    WriteContent("bad_field.json", R"({"name": "A", "components": [{"type": "Recorder", "tga": "x"}]})");
    WriteContent("bad_type.json", R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})");
    WriteContent("bad_ref.json", R"({"name": "A", "components": [{"type": "Recorder", "tag": 3}]})");
    // Turns a load failure into its text. If loading succeeds, the result is "no error", which
    // contains none of the expected parts and so fails the check.
    auto message = [](const char* path) {
        try {
            eng::Instantiate(path);
        } catch (const eng::LoadError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // The message leads from the file through the node and the component's index and type to the
    // field at fault.
    EXPECT_THAT(message("bad_field"),
                testing::HasSubstr("bad_field.json: A.components[0]:Recorder.tga: no such field"));
    EXPECT_THAT(message("bad_type"), testing::HasSubstr("unknown component type 'Nope'"));
    EXPECT_THAT(message("bad_ref"), testing::HasSubstr("tag: expected a string"));
    EXPECT_THAT(message("missing"), testing::HasSubstr("no template at 'missing'"));
}

TEST_F(SceneTest, BackgroundLoadHoldsActivationAndKeepsPersistentNodes) {
    WriteContent("scenes/First.json",
                 R"({"roots": [{"name": "One", "components": [{"type": "Recorder", "tag": "one"}]}]})");
    WriteContent("scenes/Second.json",
                 R"({"roots": [{"name": "Two", "components": [{"type": "Recorder", "tag": "two"}]}]})");
    // Scenes are loaded by their index in this list: 0 is First, 1 is Second.
    eng::SceneManager::SetBuildList({"First", "Second"});
    eng::SceneManager::LoadScene(0);
    Frames(1);
    ASSERT_NE(eng::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->Name(), "First");
    eng::Node* keep = eng::Node::Create("Keep");
    eng::Node::DontDestroyOnLoad(keep);
    eng::Handle<eng::Node> kept(keep);

    auto op = eng::SceneManager::LoadSceneAsync(1);
    // Set before the next frame runs, so the load cannot activate the scene ahead of the checks.
    op->allowSceneActivation = false;
    Frames(10);
    // Progress stays at 0.9 while activation is held, however many frames pass.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    // Drops what loading First recorded, so the entries found below come from the switch itself.
    journal.clear();
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->Name(), "Second");
    // These look for presence alone; the order between the old scene's OnDestroy and the new
    // scene's Awake is left open.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "one.OnDestroy"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "two.Awake"), journal.end());
    // Keep was created while First was active and outlives it, unlike the node One.
    EXPECT_TRUE(kept);
}

}  // namespace
