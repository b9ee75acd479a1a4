// The toys of the first pack: every template loads as a prop of its own kind, and, to look at, the 24 side by
// side (front and back) and a full ball of them drawn offscreen with software GL.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/template.h"
#include "kit/config/configs.h"
#include "kit/kit_types.h"
#include "level_features/level_features_types.h"
#include "level_features/tutorial/gameplay_tutorial.h"
#include "match/match_types.h"
#include "match/orb/orb_controller.h"
#include "match/props/prop.h"
#include "tests/engine/fixture.h"

namespace {

using namespace Pellun::Casual::Quorrel;
using PellunKit::Configurations::Configs;

// The first pack must hold exactly this many toys, with ids 0 to 23. The picture grid below relies
// on the number too: 24 toys at four to a row make six rows.
constexpr int kToys = 24;

// Linux resolves /proc/self/exe to the running test binary, so the content folder is found beside
// it whatever the working directory is.
std::string ContentRoot() { return (std::filesystem::canonical("/proc/self/exe").parent_path() / "content").string(); }

class ToyContentTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Assets::SetRoot(ContentRoot());
        PellunKit::RegisterKitTypes();
        RegisterMatchTypes();
        RegisterLevelFeaturesTypes();
        std::string error;
        ASSERT_TRUE(Configs::Load(error)) << error;
    }
};

TEST_F(ToyContentTest, EveryToyOfTheFirstPackIsAPropOfItsOwnKind) {
    const auto& pack = Configs::ZandrillGameConfigs->PropsPacksData.at(0);
    EXPECT_EQ(pack.LevelsToUnlock, 0);
    ASSERT_EQ(pack.PropsPrefabs.size(), static_cast<size_t>(kToys));
    // Sets drop duplicates, so a size of 24 at the end proves that no two toys share an id or a
    // model. With the lowest id 0 and the highest 23, each number in between is then taken exactly
    // once.
    std::set<int> ids;
    std::set<std::string> models;
    for (const auto& ref : pack.PropsPrefabs) {
        SCOPED_TRACE(ref.ResourceFilePath());
        eng::Node* node = eng::Instantiate(ref.ResourceFilePath());
        auto* prop = node->GetComponent<SimpleProp>();
        ASSERT_NE(prop, nullptr);
        // The kind is the file's number, so a saved level names the same toy after a content change.
        std::string file = std::filesystem::path(ref.ResourceFilePath()).filename().string();
        // The text before the first dash is the number: for a name starting with "7-", find gives
        // 1, substr gives "7" and the id must be 7. Without a dash the whole name goes to stoi,
        // which reads leading digits and throws when there are none.
        EXPECT_EQ(prop->PropID(), std::stoi(file.substr(0, file.find('-'))));
        EXPECT_EQ(prop->PropType(), ::PropType::Simple);
        ids.insert(prop->PropID());
        auto* hull = node->GetComponent<eng::HullCollider>();
        ASSERT_NE(hull, nullptr);
        ASSERT_TRUE(hull->model);
        EXPECT_GE(hull->model->HullPoints().size(), 8u);
        EXPECT_EQ(prop->_Collider.Get(), hull);
        EXPECT_EQ(prop->_Rigidbody.Get(), node->GetComponent<eng::Rigidbody>());
        ASSERT_TRUE(prop->outline);
        EXPECT_FALSE(prop->outline->Enabled());
        auto* renderer = node->GetComponent<eng::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->model, hull->model);
        models.insert(renderer->model->Path());
        eng::Node::Destroy(node);
    }
    EXPECT_EQ(ids.size(), static_cast<size_t>(kToys));
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), kToys - 1);
    EXPECT_EQ(models.size(), static_cast<size_t>(kToys));

    // The tutorial's three are distinct toys of the pack, as tutorial props of their own kinds.
    std::set<std::string> tutorial;
    for (const auto& ref : Configs::ZandrillGameConfigs->TutorialProps) {
        eng::Node* node = eng::Instantiate(ref.ResourceFilePath());
        auto* prop = node->GetComponent<Pellun::Casual::Quorrel::TutorialProp>();
        ASSERT_NE(prop, nullptr) << ref.ResourceFilePath();
        // The ids gathered from the pack are 0 to 23, so a tutorial prop needs one outside that
        // range, while its model, checked below, must be one the pack already uses.
        EXPECT_FALSE(ids.count(prop->PropID())) << "a tutorial kind shares a pack toy's id";
        auto* renderer = node->GetComponent<eng::MeshRenderer>();
        EXPECT_TRUE(models.count(renderer->model->Path())) << ref.ResourceFilePath();
        tutorial.insert(renderer->model->Path());
        eng::Node::Destroy(node);
    }
    EXPECT_EQ(tutorial.size(), 3u);
    Frames(1);
    EXPECT_EQ(NewErrors(), 0);
}

// Draws with a real GL context; the pictures are for a person to judge.
class ToyPictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::AppConfig c;
        c.offscreen = true;
        c.virtualClock = true;
        c.seed = 11;
        _data = test::TempFolder("toys-data");
        // One folder for all the pictures, so that a run leaves every one of them to look at.
        _pictures = std::filesystem::temp_directory_path() / "quorrel-toy-pictures";
        std::filesystem::create_directories(_pictures);
        c.dataDir = _data.string();
        std::string error;
        ASSERT_TRUE(eng::Application::Init(c, error)) << error;
        PellunKit::RegisterKitTypes();
        RegisterMatchTypes();
        ASSERT_TRUE(Configs::Load(error)) << error;
        eng::Node* eye = eng::Node::Create("Main Camera");
        eye->SetPosition({0, 0, -15});
        camera = eye->AddComponent<eng::Camera>();
        camera->fieldOfView = 40;
        camera->background = {0.24f, 0.55f, 0.96f, 1};
        camera->backgroundBottom = {0.15f, 0.17f, 0.52f, 1};
    }
    void TearDown() override {
        // The engine shuts down before its data folder is deleted, so anything it writes on the
        // way out still has its folder. The picture folder is left alone.
        eng::Application::Shutdown();
        std::filesystem::remove_all(_data);
    }
    void Save(const std::string& name) {
        // This frame is the one that is saved, and it also moves time on by 1/60 second. The
        // waiting loops pass false instead of true. The check below covers only the saving, not
        // what the picture shows.
        eng::Application::Step(1.0f / 60, true);
        auto file = (_pictures / name).string();
        EXPECT_TRUE(eng::Application::SaveScreenshot(file));
        std::cout << "picture in " << file << "\n";
    }
    eng::Camera* camera = nullptr;
    std::filesystem::path _data, _pictures;
};

TEST_F(ToyPictureTest, TheToysSideBySide) {
    const auto& pack = Configs::ZandrillGameConfigs->PropsPacksData.at(0).PropsPrefabs;
    std::vector<eng::Node*> toys;
    for (int i = 0; i < kToys; ++i) {
        eng::Node* toy = eng::Instantiate(pack.at(i).ResourceFilePath());
        // A kinematic body is not moved by gravity or contacts, so each toy keeps its place
        // through the frames that Save steps.
        toy->GetComponent<eng::Rigidbody>()->SetKinematic(true);
        // Four columns and six rows centred on the origin; i / 4 is an integer division that gives
        // the row. Toy 0 lands at x = -1.5 * 1.45 = -2.175 and y = 2.5 * 1.62 = 4.05, toy 23 at
        // 2.175 and -4.05.
        toy->SetPosition({(i % 4 - 1.5f) * 1.45f, (2.5f - i / 4) * 1.62f, 0});
        toy->SetLocalScale(1.25f);
        toys.push_back(toy);
    }
    for (float turn : {0.0f, 180.0f}) {
        // The yaw is 25 and then 205 degrees, so the two pictures show the same toys from opposite
        // sides.
        for (eng::Node* toy : toys) toy->SetLocalEulerAngles({-15, 25 + turn, 0});
        Save(turn == 0 ? "toys-front.png" : "toys-back.png");
    }
}

TEST_F(ToyPictureTest, AFullBall) {
    auto* orb = eng::Instantiate("prefabs/match/Orb")->GetComponent<OrbController>();
    ASSERT_NE(orb, nullptr);
    orb->Initialize(nullptr);
    orb->ShowOrb();
    eng::Node* props = orb->GetParentTransform()->Find("Props");
    const auto& pack = Configs::ZandrillGameConfigs->PropsPacksData.at(0).PropsPrefabs;
    // Three of each kind, a few at a time, as a level fills the ball.
    for (int i = 0; i < 3 * kToys; ++i) {
        // The modulo walks the pack three times, so its first toy comes at i = 0, 24 and 48, and
        // 72 toys are made in all.
        auto* prop = eng::Instantiate(pack.at(i % kToys).ResourceFilePath())->GetComponent<SimpleProp>();
        prop->Initialize(props, nullptr, 1, 0.3f, camera, false);
        if (i % 4 == 3) eng::Application::Step(1.0f / 60, false);
    }
    orb->LoadOrb();
    for (int i = 0; i < 240; ++i) eng::Application::Step(1.0f / 60, false);
    Save("ball.png");
    orb->CloseToFailEffect();
    orb->CloseToFailEffect();
    Save("ball-warning.png");
    orb->ShowCompletionEffect();
    // Eight frames here and the one inside Save put the picture 0.15 seconds into the effect.
    for (int i = 0; i < 8; ++i) eng::Application::Step(1.0f / 60, false);
    Save("ball-complete.png");
}

}  // namespace
