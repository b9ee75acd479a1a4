#include <functional>

#include "engine/app/systems.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_raycaster.h"
#include "engine/render/camera.h"
#include "match/props/smart_prop_selection.h"
#include "tests/match/props_fixture.h"

namespace test {
namespace {

using Pellun::Casual::Quorrel::SimpleProp;
using Pellun::Casual::Quorrel::SmartPropSelection;

struct PickRecorder : Pellun::Casual::Quorrel::IPropHandler {
    std::vector<int> picked;
    void PropSelected(Prop* prop) override { picked.push_back(prop->PropID()); }
    bool IsMagnetActive() override { return false; }
    int GetHintOutlinedPropID() override { return -1; }
};

// A world camera on -z, a tap catcher behind the ball, and toys on the props' layer; taps go through the
// engine's pointer path.
class TapAssistTest : public PropsTest {
  protected:
    void SetUp() override {
        PropsTest::SetUp();
        eng::Node* eye = eng::Node::Create("Camera");
        eye->SetPosition({0, 0, -15});
        camera = eye->AddComponent<eng::Camera>();
        camera->fieldOfView = 40;
        eye->AddComponent<eng::PhysicsRaycaster>();
        eng::Node* catcher = eng::Node::Create("TapCatcher");
        catcher->SetPosition({0, 0, 4});
        catcher->AddComponent<eng::BoxCollider>()->size = {20, 20, 0.2f};
        assist = catcher->AddComponent<SmartPropSelection>();
        assist->Camera = eng::Handle<eng::Node>(eye);
        assist->Initialize(&tray);
        eng::Systems::Add(eng::Phase::Physics, "test.pointer", [this] {
            if (pointer) pointer();
            pointer = nullptr;
        });
    }
    // A toy of kind `id` at `position` with a collider of radius 0.3.
    Prop* AddToy(int id, eng::Vector3 position) {
        eng::Node* node = eng::Node::Create("Toy");
        auto* collider = node->AddComponent<eng::SphereCollider>();
        collider->radius = 0.3f;
        auto* prop = node->AddComponent<SimpleProp>();
        prop->SetPropID(id);
        prop->_Collider = eng::Handle<eng::Collider>(collider);
        prop->Initialize(nullptr, &recorder, 1, 0, camera, false);
        node->SetPosition(position);
        return prop;
    }
    void Pointer(std::function<void()> f) {
        pointer = std::move(f);
        Frames(1);
    }
    // A tap on the screen point in front of world point `at`.
    void TapAt(eng::Vector3 at, eng::Vector2 dragBy = {0, 0}) {
        eng::Vector3 s = camera->WorldToScreenPoint(at);
        eng::Vector2 p(s.x, s.y);
        Pointer([=] { eng::Input::MouseButton(0, true, p); });
        for (int i = 1; i <= 4 && (dragBy.x != 0 || dragBy.y != 0); ++i)
            Pointer([=] { eng::Input::MouseMove(p + dragBy * (static_cast<float>(i) / 4)); });
        Pointer([=] { eng::Input::MouseButton(0, false, p + dragBy); });
    }

    eng::Camera* camera = nullptr;
    SmartPropSelection* assist = nullptr;
    PickRecorder recorder;
    std::function<void()> pointer;
};

Prop* TrayProp(int id) {
    eng::Node* node = eng::Node::Create("InTray");
    auto* prop = node->AddComponent<SimpleProp>();
    prop->SetPropID(id);
    return prop;
}

TEST_F(TapAssistTest, ATapBesideTheToysPicksTheOneThatCompletesATriple) {
    // Two toys on one line of sight, one in front of the ball's centre and one behind it; the tap lands
    // between them and the tray, so only the sweep finds them.
    AddToy(1, {0, 0, 1.5f});
    AddToy(2, {0, 0, -1.5f});
    Frames(2);
    struct Case {
        const char* name;
        std::vector<int> tray;
        std::vector<int> picked;
    };
    const Case cases[] = {
        {"the front kind has two in the tray", {2, 2, 1}, {2}},
        {"the back kind has two in the tray", {1, 1, 2}, {1}},
        {"neither has two: a guess would be wrong, so nothing", {1, 2}, {}},
        {"an empty tray", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tray.row.clear();
        for (int id : c.tray) tray.row.push_back(TrayProp(id));
        recorder.picked.clear();
        TapAt({0.5f, 0, 0});
        EXPECT_EQ(recorder.picked, c.picked);
    }
}

TEST_F(TapAssistTest, ALoneToyNearTheTapIsPickedButADragPicksNothing) {
    AddToy(5, {0, 0.2f, 0});
    AddToy(6, {2.2f, 0, 0});  // far from the tap
    Frames(2);
    TapAt({0.55f, 0.2f, 0});
    EXPECT_EQ(recorder.picked, (std::vector<int>{5}));
    TapAt({0.55f, 0.2f, 0}, {0, 80});
    EXPECT_EQ(recorder.picked, (std::vector<int>{5}));
    // Too far from any toy: nothing.
    TapAt({-1.5f, -1.5f, 0});
    EXPECT_EQ(recorder.picked, (std::vector<int>{5}));
}

}  // namespace
}  // namespace test
