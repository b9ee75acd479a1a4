#pragma once
// A stars controller with a stars counter of its own, on the headless engine and a fresh save: the counter is
// built in code with the same parts the HUD wires, so the stars really fly and land.
#include <memory>
#include <string>

#include "engine/prefs/prefs.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/config/configs.h"
#include "kit/data/database_json_manager.h"
#include "kit/events/event_manager.h"
#include "match/stars/stars_controller.h"
#include "tests/engine/ui_fixture.h"

namespace test {

// The level the hub answers as the current one (0-based).
inline int g_currentLevel = 10;
inline int CurrentLevel() { return g_currentLevel; }

class StarsTest : public UiTest {
  protected:
    using StarsController = Pellun::Casual::Quorrel::StarsController;
    using StarsView = Pellun::Casual::Quorrel::StarsView;
    using StarsComboView = Pellun::Casual::Quorrel::StarsComboView;
    using StarsRefs = Pellun::Casual::Quorrel::StarsRefs;

    void SetUp() override {
        UiTest::SetUp();
        std::string error;
        ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
        PellunKit::Database::DatabaseJsonManager::Reset();
        using PellunKit::Configurations::Configs;
        Configs::GameConfigs = std::make_shared<GameConfig>();
        Configs::GameConfigs->StarsComboDurationRange = ValueRange(3, 8);
        Configs::GameConfigs->StarsComboUnlockLevel = 2;
        Configs::GameConfigs->StarsToTimeValue = 2;
        Configs::ViewConfigs = std::make_shared<ViewConfig>();
        Configs::ViewConfigs->ButtonMoveInTime = 0.4f;
        Configs::ViewConfigs->ButtonMoveOutTime = 0.3f;
        g_currentLevel = 10;
        EventManager::OnGetCurrentLevel += PellunKit::Events::Bind(&CurrentLevel);
        BuildView();
        controller = MakeController();
    }
    void TearDown() override {
        EventManager::ClearAllListeners();
        PellunKit::Configurations::Configs::Clear();
        UiTest::TearDown();
    }

    // The counter as the HUD has it: a plate with the count, the star icon, the combo bar and the flights.
    void BuildView() {
        eng::Node* counter = Box("Stars", {-300, 800}, {330, 190});
        eng::Node* container = Box("Container", {0, 0}, {330, 190}, counter);
        eng::Node* icon = Box("Icon", {-100, 0}, {136, 136}, container);
        icon->AddComponent<eng::Image>();
        eng::Node* count = Box("Count", {50, 0}, {200, 100}, container);
        countText = count->AddComponent<eng::Text>();
        eng::Node* combo = Box("Combo", {0, -80}, {270, 56}, container);
        comboView = combo->AddComponent<StarsComboView>();
        eng::Node* track = Box("Track", {0, 0}, {220, 36}, combo);
        comboView->BarBG = track;
        comboView->ComboBar = Box("Fill", {0, 0}, {210, 26}, track)->AddComponent<eng::Image>();
        eng::Node* badge = Box("Badge", {120, 0}, {96, 64}, combo);
        comboView->ComboTextContainer = badge;
        comboView->ComboText = badge->AddComponent<eng::Text>();
        eng::Node* clock = Box("Clock", {0, 700}, {300, 150});
        flights = Box("Flights", {0, 0}, {1125, 2000});
        view = counter->AddComponent<StarsView>();
        view->ViewContainer = container;
        view->StarsComboView = comboView;
        view->StarsContainer = flights;
        view->TargetPoint = icon;
        view->ClockPoint = clock;
        view->StarIcon = icon;
        view->StarsCountText = countText;
        canvas->Layout();
        view->Initialize();
    }
    // A controller as the scene piece makes it, initialised.
    StarsController* MakeController() {
        eng::Node* node = eng::Node::Create("StarsController");
        eng::Node* star = eng::Node::Create("Star", node);
        star->Rect().sizeDelta = {84, 84};
        star->AddComponent<eng::Image>();
        star->SetActive(false);
        auto* refs = node->AddComponent<StarsRefs>();
        refs->StarsContainer = node;
        refs->StarObj = star;
        auto* c = node->AddComponent<StarsController>();
        c->Refs = refs;
        c->Initialize();
        return c;
    }
    // A merge in the middle of the screen.
    int Merge(bool increaseMultiplier = true, bool doubleReward = false) {
        return controller->GiveStarsOnMerge({270, 480, 10}, increaseMultiplier, doubleReward);
    }
    std::string Shown() const { return countText->GetText(); }
    float BarFill() const { return comboView->ComboBar->fillAmount; }
    bool BarShown() const { return comboView->BarBG->ActiveSelf(); }

    StarsController* controller = nullptr;
    StarsView* view = nullptr;
    StarsComboView* comboView = nullptr;
    eng::Text* countText = nullptr;
    eng::Node* flights = nullptr;
};

}  // namespace test
