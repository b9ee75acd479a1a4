// The developer tools in the real game: the hidden debug panel and its reset, the debug menu of a level, the A/B
// test panel, the test game type played through the game flow, and one game type played by itself.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/debug/ab_testing_debug_ui.h"
#include "app/debug/debug_menu_controller.h"
#include "app/debug/debug_ui.h"
#include "app/test_game/test_game_controller.h"
#include "app/zandrill/zandrill_controller.h"
#include "engine/app/application.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/data/database_json_manager.h"
#include "kit/events/event_manager.h"
#include "platform/ads/local_ads.h"
#include "platform/analytics/local_analytics.h"
#include "platform/platform_services.h"
#include "platform/remote_config/local_remote_variables.h"
#include "services/remote_config/max_ab_test_configs_manager.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Events::Bind;
using quorrel::drive::Driver;

constexpr const char* kDebugButton = "DebugUI/DebugButton";

bool PanelShown() { return Driver::FindActive("DebugUI/DebugPanel") != nullptr; }
bool InScene(const char* name) { return eng::SceneManager::GetSceneByName(name) != nullptr; }

// How many lines of the analytics file record `event`.
int CountLogged(const std::string& event) {
    std::ifstream file(Pellun::Platform::AnalyticsLog::Path());
    int count = 0;
    for (std::string line; std::getline(file, line);)
        if (eng::Json::Parse(line)["event"].AsString() == event) ++count;
    return count;
}

// Taps the hidden debug button `times` times, where it is on screen, whether or not it takes taps.
void TapDebugButton(Driver& d, int times) {
    eng::Node* button = Driver::FindActive(kDebugButton);
    ASSERT_NE(button, nullptr);
    const auto point = d.ScreenPointOf(*button);
    ASSERT_TRUE(point.has_value());
    for (int i = 0; i < times; ++i) {
        d.TapAt(*point);
        d.Wait(0.05);
    }
}

class DebugTools : public ::testing::Test {
  protected:
    // A player on the home screen at `level`, with the developer tools switched on or off.
    void AtHome(int level, bool debug) {
        ASSERT_NO_FATAL_FAILURE(play_test::LaunchPlayer(d, level, {{"isAlreadyLoaded", "0"}}));
        ASSERT_TRUE(play_test::WaitForScreen(d, "GameMenu"));
        Configs::GameConfigs->Debug = debug;
        d.Wait(1);
    }
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    Driver d{{}};
};

TEST_F(DebugTools, FifteenTapsOnTheHiddenButtonShowThePanelAndFifteenMoreHideIt) {
    ASSERT_NO_FATAL_FAILURE(AtHome(5, true));
    ASSERT_NO_FATAL_FAILURE(TapDebugButton(d, DebugUI::kTaps - 1));
    EXPECT_FALSE(PanelShown());
    ASSERT_NO_FATAL_FAILURE(TapDebugButton(d, 1));
    EXPECT_TRUE(PanelShown());
    ASSERT_NO_FATAL_FAILURE(TapDebugButton(d, DebugUI::kTaps - 1));
    EXPECT_TRUE(PanelShown()) << "the button stays in reach over the panel";
    ASSERT_NO_FATAL_FAILURE(TapDebugButton(d, 1));
    EXPECT_FALSE(PanelShown());

    // The meta-file button swaps the panel for the A/B test panel.
    ASSERT_NO_FATAL_FAILURE(TapDebugButton(d, DebugUI::kTaps));
    ASSERT_TRUE(play_test::Tap(d, "DebugPanel/Container/MetaFileButton"));
    EXPECT_FALSE(PanelShown());
    EXPECT_NE(Driver::FindActive("DebugUI/MetaFileDebugPanel"), nullptr);
}

TEST_F(DebugTools, WithTheDebugSwitchOffTheHiddenButtonsLetEveryTapThrough) {
    ASSERT_NO_FATAL_FAILURE(AtHome(5, false));
    ASSERT_NO_FATAL_FAILURE(TapDebugButton(d, 2 * DebugUI::kTaps));
    EXPECT_FALSE(PanelShown());
    // What lies under the corner still takes the tap: nothing covers it.
    std::string error;
    EXPECT_FALSE(d.Tap(kDebugButton, error));
    EXPECT_NE(error.find("is covered by"), std::string::npos) << error;

    // Neither does the level's debug menu open.
    ASSERT_TRUE(play_test::Tap(d, "StartButton", 1));
    ASSERT_TRUE(play_test::WaitForLevel(d));
    auto* menu = eng::SceneManager::FindObjectOfType<Pellun::Casual::Quorrel::DebugMenuController>();
    ASSERT_NE(menu, nullptr);
    eng::Node* level = Driver::FindActive("GameplayHud/Header/Level");
    ASSERT_NE(level, nullptr);
    for (int i = 0; i < Pellun::Casual::Quorrel::DebugMenuController::kTaps; ++i) {
        d.TapAt(*d.ScreenPointOf(*level));
        d.Wait(0.05);
    }
    EXPECT_FALSE(menu->IsActive());
}

TEST_F(DebugTools, TheEleventhTapOnTheLevelNumberOpensTheDebugMenuWithTheTierAndTheTwentySecondClosesIt) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 5));
    Configs::GameConfigs->Debug = true;
    d.Wait(0.1);
    constexpr int taps = Pellun::Casual::Quorrel::DebugMenuController::kTaps;
    for (int i = 1; i <= 2 * taps; ++i) {
        ASSERT_TRUE(play_test::Tap(d, "GameplayHud/Header/Level", 0.05)) << "tap " << i;
        const bool open = i >= taps && i < 2 * taps;
        ASSERT_EQ(Driver::FindActive("GameplayHud/DebugMenu") != nullptr, open) << "tap " << i;
        if (open) {
            EXPECT_TRUE(play_test::Shows(std::to_string(EventManager::DoFireGetCurrentDifficultyTierEvent())));
        }
    }
}

// Each control of the A/B test panel that counts as a change.
class AbTestChange : public DebugTools, public ::testing::WithParamInterface<const char*> {
  protected:
    void OpenPanel() {
        ASSERT_NO_FATAL_FAILURE(TapDebugButton(d, DebugUI::kTaps));
        ASSERT_TRUE(play_test::Tap(d, "DebugPanel/Container/MetaFileButton"));
    }
};

TEST_P(AbTestChange, ApplyDoesNothingWithoutAChangeAndWithOneWipesTheSaveAndCloses) {
    ASSERT_NO_FATAL_FAILURE(AtHome(5, true));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    // Each meta data file has its button, labelled with its name.
    for (const std::string& file : Configs::GameConfigs->MetaFileVersions) EXPECT_TRUE(play_test::Shows(file)) << file;
    const std::string control = std::string("MetaFileDebugPanel/Container/") + GetParam();
    const std::string apply = "MetaFileDebugPanel/Container/ApplyButton";
    ASSERT_TRUE(play_test::Tap(d, apply, 1));
    EXPECT_FALSE(eng::Application::IsQuitting());
    EXPECT_EQ(Driver::SavedValue("CurrentLevel"), "5");

    // A change is forgotten when the panel closes.
    ASSERT_TRUE(play_test::Tap(d, control, 0.5));
    ASSERT_TRUE(play_test::Tap(d, "MetaFileDebugPanel/Container/ExitButton"));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_TRUE(play_test::Tap(d, apply, 1));
    EXPECT_FALSE(eng::Application::IsQuitting());
    EXPECT_EQ(Driver::SavedValue("CurrentLevel"), "5");

    ASSERT_TRUE(play_test::Tap(d, control, 0.5));
    ASSERT_TRUE(play_test::Tap(d, apply, 0));
    EXPECT_EQ(Driver::SavedValue("CurrentLevel"), "");
    d.Wait(AbTestingDebugUI::kQuitDelay / 2);
    EXPECT_FALSE(eng::Application::IsQuitting());
    d.Wait(AbTestingDebugUI::kQuitDelay);
    EXPECT_TRUE(eng::Application::IsQuitting());

    // The next start is a first launch.
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    EXPECT_EQ(Driver::SavedValue("CurrentLevel"), "");
    EXPECT_EQ(Driver::SavedValue("GameFirstLaunch"), "");
    EXPECT_EQ(Driver::SavedValue("WaitForRemoteConfigs"), "");
}

INSTANTIATE_TEST_SUITE_P(Controls, AbTestChange, ::testing::Values("CameraRow", "UnlockAdRow", "MetaFiles/Second"));

TEST_F(DebugTools, TheResetWipesTheSaveAndTheWalletAndStartsAgainAsAFirstLaunch) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 5));
    ASSERT_NO_FATAL_FAILURE(play_test::WinAndClaimStars(d));
    CurrencyManager::AddCurrency(Currency::Cash, 750);
    ASSERT_GT(CurrencyManager::GetCurrency(Currency::Stars), 0);
    d.Wait(1);
    Configs::GameConfigs->Debug = true;
    std::ofstream(Pellun::Platform::LocalRemoteVariables::Path(), std::ios::trunc)
        << R"({"experiment_group": "B", "resume_inter": "1", "in_level_inter": "1"})";
    ASSERT_NO_FATAL_FAILURE(TapDebugButton(d, DebugUI::kTaps));
    ASSERT_TRUE(PanelShown());
    ASSERT_TRUE(play_test::Tap(d, "DebugPanel/Container/ResetButton", 0.1));
    EXPECT_FALSE(PanelShown());

    // The game starts again from the loading scene, which asks for the remote configuration as on a first launch
    // and is let out by its answer.
    struct Updates {
        int count = 0;
        void Update() { ++count; }
    } updates;
    const int listener =
        Pellun::Casual::Ads::MaxAbTestConfigsManager::OnRemoteConfigsUpdate.AddListener([&] { updates.Update(); });
    for (int i = 0; i < 120 && !InScene("Loading"); ++i) d.Frame();
    ASSERT_TRUE(InScene("Loading"));
    EXPECT_FALSE(InScene("Gameplay"));
    EXPECT_EQ(Driver::SavedValue("WaitForRemoteConfigs"), "") << "a first launch waits";
    for (int i = 0; i < 600 && InScene("Loading"); ++i) d.Frame();
    Pellun::Casual::Ads::MaxAbTestConfigsManager::OnRemoteConfigsUpdate.RemoveListener(listener);
    EXPECT_EQ(updates.count, 1);
    EXPECT_EQ(Driver::SavedValue("WaitForRemoteConfigs"), "0");
    // The reloaded run plays with the values it received, saved for the next launches.
    EXPECT_EQ(Driver::SavedValue("experiment_group"), "B");
    EXPECT_EQ(Configs::RemoteAppConfigs->AbTestExperimentGroup, "B");
    EXPECT_TRUE(Configs::RemoteAppConfigs->CanShowInterOnResume);
    EXPECT_TRUE(Configs::RemoteAppConfigs->CanShowInLevelInterstitial);
    d.Wait(2);
    ASSERT_TRUE(InScene("Gameplay"));

    // Level 0 is launched at once, with the tutorial, on a fresh wallet.
    auto* game = play_test::Game();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsAlreadyLoaded());
    EXPECT_TRUE(game->GetTutorial()->IsGameplayTutorialActive());
    EXPECT_EQ(EventManager::DoFireGetCurrentLevelEvent(), 0);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Cash), Configs::GameConfigs->InitialCash);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Stars), Configs::GameConfigs->InitialStars);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::BankCash), 0);
    // Only the new run answers.
    EXPECT_EQ(EventManager::OnGetCurrentLevel.AnswererCount(), 1);
    EXPECT_EQ(Driver::SavedValue("TotalLevelsPassed"), "");
    // Nothing of the old save is left in the kit's plain copy of it either.
    EXPECT_FALSE(PellunKit::Database::DatabaseJsonManager::Entries().contains("LifeTimeStars"));
    EXPECT_FALSE(PanelShown());
    ASSERT_NE(DebugUI::Instance(), nullptr);
    // The ad service, started once per run, goes on serving the new run: a video watched to the end pays.
    d.Wait(3);
    ASSERT_TRUE(EventManager::DoFireIsRvLoadedEvent());
    std::string outcome;
    ASSERT_TRUE(EventManager::DoFireShowAdEvent(
        PellunKit::Events::AdEventData(Pellun::Casual::Ads::AdType::RewardedVideo, "skip_level",
                                       [&outcome](bool r) { outcome = r ? "true" : "false"; })));
    d.Wait(Pellun::Platform::Local().Settings.RewardedSeconds + 0.5);
    EXPECT_EQ(outcome, "true");
    // And the analytics hear the new run as a first session.
    EXPECT_EQ(CountLogged("first_session"), 2);
}

// The test game type, as a level past the end of the level list: its play button wins or loses the level, and
// the flow runs its complete or fail path. The seed decides which.
class TestGameLevel : public DebugTools, public ::testing::WithParamInterface<uint64_t> {
  protected:
    struct Outcomes {
        int completed = 0;
        int failed = 0;
        void Completed() { ++completed; }
        void Failed() { ++failed; }
        void AddTestGameLevel() {
            EventManager::DoFireAddLevelDataEvent(
                LevelDataModel(listEnd, GameType{TestGameController::kGameName}, false, false));
        }
        int listEnd = play_test::ShippedRows("[LEVEL DATA]");
    };
    Outcomes outcomes;
};

TEST_P(TestGameLevel, ThePlayButtonCompletesOrFailsTheLevelThroughTheFlow) {
    // The level row is added once the tables are read, before the first decision takes the level to play.
    ASSERT_GT(outcomes.listEnd, 0);
    ASSERT_NO_FATAL_FAILURE(play_test::LaunchPlayer(d, outcomes.listEnd, {{"isAlreadyLoaded", "0"}}, [this] {
        EventManager::OnGameLoadingComplete += Bind(&outcomes, &Outcomes::AddTestGameLevel);
        EventManager::OnCompleteGame += Bind(&outcomes, &Outcomes::Completed);
        EventManager::OnFailGame += Bind(&outcomes, &Outcomes::Failed);
    }));
    ASSERT_TRUE(play_test::WaitForScreen(d, "GameMenu"));
    d.Wait(1);
    ASSERT_TRUE(play_test::Tap(d, "StartButton", 2));
    auto* test = eng::SceneManager::FindObjectOfType<TestGameController>(true);
    ASSERT_NE(test, nullptr);
    ASSERT_TRUE(test->DataModel().has_value());
    EXPECT_EQ(test->DataModel()->GameType().GameName, "TestGame");
    EXPECT_THROW(test->PauseGame(), std::logic_error);
    EXPECT_THROW(test->ResumeGame(), std::logic_error);

    const int lives = EventManager::DoFireGetCurrentGameLivesEvent();
    eng::Random::InitState(GetParam());
    const bool wins = eng::Random::Shared().Value() < 0.5f;
    eng::Random::InitState(GetParam());
    ASSERT_TRUE(play_test::Tap(d, "TestGame/Canvas/PlayButton", 0));
    // A lost level is loaded again at once, its button shown anew.
    if (wins) {
        EXPECT_EQ(Driver::FindActive("TestGame/Canvas/PlayButton"), nullptr);
    }
    EXPECT_EQ(outcomes.completed, wins ? 1 : 0);
    EXPECT_EQ(outcomes.failed, wins ? 0 : 1);
    d.Wait(3);
    if (wins) {
        EXPECT_TRUE(play_test::IsOpen("LevelComplete"));
        EXPECT_EQ(Driver::FindActive("TestGame"), nullptr) << "the level is unloaded";
        EXPECT_EQ(Driver::SavedValue("TestGame"), "1") << "one test game level passed";
    } else {
        EXPECT_EQ(EventManager::DoFireGetCurrentGameLivesEvent(), lives - 1) << "the failed level cost a life";
        EXPECT_NE(Driver::FindActive("TestGame/Canvas/PlayButton"), nullptr) << "a life is left: the level is retried";
    }
}

// A test game level lost on the last life leaves for the home screen, as a ball-game level does.
TEST_F(TestGameLevel, LosingOnTheLastLifeGoesHome) {
    ASSERT_NO_FATAL_FAILURE(play_test::LaunchPlayer(
        d, outcomes.listEnd, {{"isAlreadyLoaded", "0"}, {"GameLives", "1"}},
        [this] { EventManager::OnGameLoadingComplete += Bind(&outcomes, &Outcomes::AddTestGameLevel); }));
    ASSERT_TRUE(play_test::WaitForScreen(d, "GameMenu"));
    d.Wait(1);
    ASSERT_TRUE(play_test::Tap(d, "StartButton", 2));
    ASSERT_NE(Driver::FindActive("TestGame/Canvas/PlayButton"), nullptr);
    eng::Random::InitState(5);  // a seed that loses
    ASSERT_TRUE(play_test::Tap(d, "TestGame/Canvas/PlayButton", 3));
    EXPECT_EQ(EventManager::DoFireGetCurrentGameLivesEvent(), 0);
    EXPECT_TRUE(play_test::IsOpen("GameMenu"));
    EXPECT_EQ(Driver::FindActive("TestGame"), nullptr) << "the level is unloaded";
}

// Seeds 1 and 2 win, 5 and 8 lose.
INSTANTIATE_TEST_SUITE_P(Seeds, TestGameLevel, ::testing::Values(1, 2, 5, 8));

TEST(GameTypeAlone, TheTestGamePlaysByItselfWithoutTheMenus) {
    Driver d({.scene = "TestGame"});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    d.Wait(0.5);
    EXPECT_FALSE(InScene("Loading"));
    EXPECT_FALSE(InScene("Gameplay"));
    struct Ends {
        int count = 0;
        void End() { ++count; }
    } ends;
    EventManager::OnCompleteGame += Bind(&ends, &Ends::End);
    EventManager::OnFailGame += Bind(&ends, &Ends::End);
    ASSERT_TRUE(play_test::Tap(d, "PlayButton", 0.5));
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(d.Errors(), 0);
}

TEST(GameTypeAlone, TheBallGamePlaysByItselfWithoutTheMenus) {
    Driver d({.scene = "Zandrill"});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    d.Wait(3);
    EXPECT_FALSE(InScene("Gameplay"));
    auto* game = play_test::Game();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsAlreadyLoaded());
    ASSERT_GT(game->GetProps()->RemainingProps(), 0);
    // A tapped toy leaves the ball for the tray, as in a level of the game.
    auto* props = game->GetProps();
    const int kind = props->RemainingPropsIds().front();
    const size_t before = props->PropsOf(kind).size();
    props->PropSelected(props->PropsOf(kind).front());
    d.Wait(1);
    EXPECT_EQ(props->PropsOf(kind).size(), before - 1);
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
