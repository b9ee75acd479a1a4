// The tray below a ball of toys and the clock at the top, drawn offscreen with software GL to look at: a
// filling row with its warning, a merge popping, and the clock in its warning and freeze states.
#include <gtest/gtest.h>

#include <iostream>

#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "match/clock/clock_controller.h"
#include "match/match_types.h"
#include "match/tray/tray_controller.h"
#include "tests/engine/fixture.h"

namespace {

using namespace Pellun::Casual::Quorrel;
using PellunKit::Configurations::Configs;

struct Ball : ITrayHandler {
    void MovePropBackInOrb(Prop*, int) override {}
    bool IsMagnetActive() override { return false; }
    void PropsMerged() override {}
    void RemoveProp(int) override {}
};

// The whole test is one run on a virtual clock, and each picture depends on all the time spent
// before it: a longer wait near the start also changes what the later clock pictures show.
TEST(TrayPicture, TrayAndClockInALevel) {
    eng::AppConfig c;
    c.offscreen = true;
    c.virtualClock = true;
    c.seed = 7;
    auto data = test::TempFolder("tray-data"), pictures = test::TempFolder("tray-pictures");
    c.dataDir = data.string();
    std::string error;
    ASSERT_TRUE(eng::Application::Init(c, error)) << error;
    ASSERT_TRUE(eng::Prefs::Open(error, data.string())) << error;
    // Listeners outlive a single test, so any left by an earlier one go first. Doing this after
    // the tray is set up would also drop the tray's own, and the mini tray event below would not
    // reach it.
    EventManager::ClearAllListeners();
    ASSERT_TRUE(PellunKit::Configurations::Configs::Load(error)) << error;
    RegisterMatchTypes();

    eng::Node* eye = eng::Node::Create("Main Camera");
    eye->SetPosition({0, 0, -15});
    auto* camera = eye->AddComponent<eng::Camera>();
    camera->fieldOfView = 40;
    camera->background = {0.24f, 0.55f, 0.96f, 1};
    camera->backgroundBottom = {0.15f, 0.17f, 0.52f, 1};
    eng::Node* ui = eng::Node::Create("UICamera");
    ui->SetPosition({0, 500, -100});
    ui->SetLayer(5);
    auto* uiCamera = ui->AddComponent<eng::Camera>();
    uiCamera->orthographic = true;
    uiCamera->orthographicSize = 5;
    uiCamera->clear = eng::CameraClear::Depth;
    // 32 is 1 << 5, the bit of layer 5, which the canvas and the clock's place use. The main
    // camera takes ~32, all other layers, so no node is drawn by both.
    uiCamera->cullingMask = 32;
    uiCamera->depth = 1;
    camera->cullingMask = ~32;

    // A ball with a few toys in it, and more toys waiting to be picked.
    auto toy = eng::Assets::Require<eng::Material>("materials/toy");
    eng::Node* orb = eng::Node::Create("Orb");
    orb->SetPosition({0, 0.6f, 0});
    eng::Node* glass = eng::Node::Create("Glass", orb);
    glass->SetLocalScale(3.05f);
    auto* glassRenderer = glass->AddComponent<eng::MeshRenderer>();
    glassRenderer->model = eng::Assets::Require<eng::Model>("models/sphere");
    glassRenderer->material = eng::Assets::Require<eng::Material>("materials/glass");
    const char* models[] = {"apple", "banana", "donut", "burger", "car", "duck", "beachball", "star"};
    std::vector<Prop*> props;
    for (int i = 0; i < 24; ++i) {
        eng::Node* n = eng::Node::Create("Toy", orb);
        // Each toy turns 2.4 radians on from the last, while the radius cycles through 0.6, 1.15,
        // 1.7 and 2.25 and the depth through -1, 0 and 1. Toy 5 gets angle 12, radius 1.15 and
        // depth 1.
        float a = static_cast<float>(i) * 2.4f, r = 0.6f + static_cast<float>(i % 4) * 0.55f;
        n->SetLocalPosition({r * std::cos(a), r * std::sin(a), static_cast<float>(i % 3) - 1.0f});
        n->SetLocalEulerAngles({static_cast<float>(i) * 37.0f, static_cast<float>(i) * 53.0f, 0});
        auto* mr = n->AddComponent<eng::MeshRenderer>();
        mr->model = eng::Assets::Require<eng::Model>(std::string("models/toys/") + models[i % 8]);
        mr->material = toy;
        Prop* p = n->AddComponent<SimpleProp>();
        // Eight kinds with three copies each: indices 0, 8 and 16 are kind 0. The picks below
        // choose props by index, so they count on this order.
        p->SetPropID(i % 8);
        props.push_back(p);
    }

    // The tray and the clock are handed pointers to ball and flow, which as locals of the test
    // stay alive until after Shutdown.
    Ball ball;
    struct Flow : ITrayOutOfSlotsHandler, ITrayItemsMergeHandler, IHeartBeat, IClockTimeOutHandler {
        void TrayOutOfSlots() override {}
        void TrayCloseToFull() override {}
        void TrayPropsMergeComplete(eng::Vector3, eng::Vector3, bool, bool) override {}
        void TrayPropsMerged() override {}
        void PlayHeartBeat() override {}
        void StopHeartBeat() override {}
        void ClockTimeOut() override {}
    } flow;
    auto* tray = eng::Instantiate("prefabs/match/Tray")->GetComponent<TrayController>();
    tray->Initialize(&flow, &ball, &flow, &flow, camera);
    tray->LoadNewTray("Normal");

    eng::Node* canvasNode = eng::Node::Create("Canvas");
    canvasNode->SetLayer(5);
    canvasNode->AddComponent<eng::Canvas>()->camera = ui;
    // The clock sits in the place the in-level display keeps for it, at the top under the level's title.
    eng::Node* place = eng::Node::Create("ClockPlace", canvasNode);
    place->SetLayer(5);
    place->Rect().anchorMin = place->Rect().anchorMax = {0.5f, 1};
    place->Rect().pivot = {0.5f, 1};
    place->Rect().sizeDelta = {300, 150};
    place->Rect().anchoredPosition = {0, -170};
    auto* view = eng::Instantiate("prefabs/match/Clock", place)->GetComponent<ClockView>();
    view->Initialize();
    auto* clock = eng::Node::Create("ClockController")->AddComponent<ClockController>();
    clock->Initialize(&flow, &flow);
    clock->SetTimerValue(45);
    clock->LoadClock(true, "Normal");
    clock->StartGame();

    auto shot = [&](const char* name) {
        eng::Application::Step(1.0f / 60, true);
        auto file = (pictures / name).string();
        EXPECT_TRUE(eng::Application::SaveScreenshot(file));
        std::cout << "picture in " << file << "\n";
    };
    auto run = [](float seconds) {
        // The cast drops part frames: 0.12 seconds is 7.2 frames, so 7 are stepped.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) eng::Application::Step(1.0f / 60, false);
    };
    shot("tray-empty.png");
    // Kinds 0, 1, 2, 3, then a second 1 and a second 0: it lands beside its kind.
    for (int i : {0, 1, 2, 3, 9, 8}) {
        // Index 9 is kind 1 and index 8 is kind 0, so six props are in the tray at the end, with
        // two kinds one short of a merge.
        tray->MovePropToTray(props[static_cast<size_t>(i)]);
        run(0.12f);
    }
    run(0.1f);
    shot("tray-flying.png");
    run(1.0f);
    shot("tray-last-slots.png");
    tray->MovePropToTray(props[16]);  // the third 0: a merge
    // The first term lets the third prop arrive and the second goes 30 percent into the merge, so
    // the picture still catches it in progress when the configured times change.
    run(Configs::ZandrillGameConfigs->PropMoveTime + 0.3f * Configs::ZandrillGameConfigs->PropsMergeTime);
    shot("tray-merging.png");
    run(0.25f);
    shot("tray-merge-pop.png");
    // Counting the earlier waits, a little over 18 seconds plus the merge wait have passed since
    // StartGame when the clock is drawn.
    run(16);
    shot("clock-warning.png");
    clock->FreezeTime();
    run(2);
    shot("clock-frozen.png");
    run(9);
    clock->GiveBonusTime();
    run(Configs::ZandrillViewConfigs->ClockMoveTimeOnBoost + 0.5f);
    shot("clock-extra-time.png");
    run(3);
    EventManager::DoFireMiniTrayPurchasedEvent();
    // Index 12 is kind 4, which the row does not hold, so the prop takes a well of its own and no
    // merge starts.
    tray->MovePropToTray(props[12]);
    run(1);
    shot("tray-extra-slot.png");
    // Listeners go before Shutdown, so none is left pointing at a component that it destroys.
    EventManager::ClearAllListeners();
    eng::Application::Shutdown();
    std::filesystem::remove_all(data);
}

}  // namespace
