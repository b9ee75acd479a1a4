// The road from launch to the first level, the saved game state, and the forced reload, in the real game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/flow/game_controller.h"
#include "app/zandrill/zandrill_controller.h"
#include "engine/core/json.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/date.h"
#include "kit/data/currency_manager.h"
#include "kit/data/database_json_manager.h"
#include "kit/data/level_attempt.h"
#include "kit/data/session_time_controller.h"
#include "kit/data/social_adapter.h"
#include "kit/events/event_manager.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tools/drive/driver.h"

namespace {

using PellunKit::Game::GameController;
using quorrel::drive::Driver;

GameController* Flow() { return eng::SceneManager::FindObjectOfType<GameController>(); }
bool InScene(const char* name) { return eng::SceneManager::GetSceneByName(name) != nullptr; }

TEST(StartUp, TheFirstLaunchWaitsForTheRemoteConfigurationOnceAndOpensTheTutorial) {
    Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    // No remote configuration comes: the ad service starts later than the wait lasts.
    Pellun::Platform::Local().Settings.InitializeSeconds = 30;
    // The first launch shows the bar while it waits, at most the time-out, then goes on.
    d.Wait(1);
    EXPECT_TRUE(InScene("Loading"));
    EXPECT_NE(Driver::FindActive("LoadingBar"), nullptr);
    d.Wait(8);
    EXPECT_FALSE(InScene("Loading"));
    ASSERT_NE(Flow(), nullptr);
    EXPECT_EQ(Driver::SavedValue("WaitForRemoteConfigs"), "0");
    EXPECT_EQ(Driver::SavedValue("GameFirstLaunch"), "0");
    EXPECT_EQ(Driver::SavedValue("isAlreadyLoaded"), "1");
    auto* game = eng::SceneManager::FindObjectOfType<Pellun::Casual::Quorrel::ZandrillController>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->GetTutorial()->IsGameplayTutorialActive());
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->Name(), "Zandrill");

    // A later launch does not wait: the main scene is up after the short loading pause alone.
    ASSERT_TRUE(d.Relaunch(error)) << error;
    d.Wait(0.2);
    // Nothing is awaited, yet the screen is not still: the logo stands and the balls of the wait pulse.
    EXPECT_NE(Driver::FindActive("Title"), nullptr);
    float smallest = 10, largest = 0;
    for (int i = 0; i < 5; ++i) {
        const eng::Node* ball = Driver::FindActive("Dots/Yellow");
        ASSERT_NE(ball, nullptr);
        smallest = std::min(smallest, ball->LocalScale().x);
        largest = std::max(largest, ball->LocalScale().x);
        d.Wait(0.1);
    }
    EXPECT_GT(largest - smallest, 0.2f);
    EXPECT_EQ(Driver::FindActive("LoadingBar"), nullptr);
    d.Wait(2);
    EXPECT_FALSE(InScene("Loading"));
    // The level left in progress comes back at once.
    game = eng::SceneManager::FindObjectOfType<Pellun::Casual::Quorrel::ZandrillController>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsAlreadyLoaded());
    EXPECT_EQ(d.Errors(), 0);
}

TEST(StartUp, GameStateCountsAttemptsAndRevivesAndTimesSessions) {
    Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    d.Wait(9);
    ASSERT_NE(Flow(), nullptr);
    GameStateController& state = *Flow()->GameState();
    EXPECT_FALSE(state.IsFirstLaunch()) << "the test runs once per run";
    EXPECT_EQ(EventManager::DoFireGetLevelAttemptsEvent(), 1);
    EventManager::DoFireOnLevelAttemptEvent(LevelFailState::OutOfTime);
    EventManager::DoFireOnLevelAttemptEvent(LevelFailState::UserRestarted);
    EXPECT_EQ(EventManager::DoFireGetLevelAttemptsEvent(), 3);
    EventManager::DoFireOnClearLevelAttemptsEvent();
    EXPECT_EQ(EventManager::DoFireGetLevelAttemptsEvent(), 1);
    EXPECT_EQ(Driver::SavedValue("LevelAttemptKey"), "");

    // Revive videos are remembered in a normal level only.
    EventManager::DoFireOutOfTimeRvWatchedEvent();
    EXPECT_TRUE(EventManager::DoFireIsOutOfTimeRvWatchedEvent());
    EXPECT_FALSE(EventManager::DoFireIsOutOfSlotsRvWatchedEvent());
    state.ResetRvWatchedState();
    EXPECT_FALSE(EventManager::DoFireIsOutOfTimeRvWatchedEvent());

    Pellun::Casual::Login::SessionTimeController session("TestSession", 30);
    EXPECT_TRUE(session.IsTimeCompleted(false)) << "no time saved yet";
    d.Skip(1);
    EXPECT_FALSE(session.IsTimeCompleted(true));
    d.Skip(30);
    const std::string saved = Driver::SavedValue("TestSessionPrefTime");
    EXPECT_TRUE(session.IsTimeCompleted(false));
    EXPECT_EQ(Driver::SavedValue("TestSessionPrefTime"), saved) << "asked without updating";
    EXPECT_TRUE(session.IsTimeCompleted(true));
    EXPECT_NE(Driver::SavedValue("TestSessionPrefTime"), saved);
    EXPECT_EQ(d.Errors(), 0);
}

TEST(StartUp, TheForcedReloadStartsAgainWithNothingOfTheOldRunLeft) {
    Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    d.Wait(9);
    ASSERT_NE(Flow(), nullptr);
    using PellunKit::Currency::CurrencyManager;
    const double coins = CurrencyManager::GetCurrency(PellunKit::Currency::Currency::Cash);
    EventManager::DoFireForceReloadGameEvent();
    d.Wait(1);
    EXPECT_TRUE(InScene("Loading"));
    d.Wait(3);
    ASSERT_NE(Flow(), nullptr);
    // One answer per question: the new run's controllers, none of the old.
    EXPECT_EQ(EventManager::OnGetCurrentLevelType.AnswererCount(), 1);
    EXPECT_EQ(EventManager::OnGetCurrentLevel.AnswererCount(), 1);
    // The balance is read again from the save, not kept from before.
    CurrencyManager::AddCurrency(PellunKit::Currency::Currency::Cash, 5);
    EXPECT_EQ(CurrencyManager::GetCurrency(PellunKit::Currency::Currency::Cash), coins + 5);
    EXPECT_EQ(d.Errors(), 0);
}

// The save-progress event exports the saved state as plain JSON, also after a reload, whose loading scene brings
// a second adapter that gives way to the first.
TEST(StartUp, TheSaveProgressEventExportsTheSavedStateAlsoAfterAReload) {
    Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    d.Wait(9);
    ASSERT_NE(Flow(), nullptr);
    const std::filesystem::path file = PellunKit::Database::DatabaseJsonManager::Path();
    auto exported = [&file]() {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return eng::Json::Parse(text.str());
    };
    auto adapters = [] {
        int count = 0;
        for (size_t i = 0; i < eng::SceneManager::SceneCount(); ++i)
            for (const auto& root : eng::SceneManager::GetSceneAt(i)->Roots())
                if (root->GetComponent<PellunKit::Social::SocialAdapter>()) ++count;
        return count;
    };
    EXPECT_EQ(adapters(), 1);
    std::filesystem::remove(file);
    EventManager::DoFireSaveProgressEvent();
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(exported()["CurrentLevel"].AsString(), "0");
    EXPECT_EQ(exported()["isAlreadyLoaded"].AsString(), "1");

    EventManager::DoFireForceReloadGameEvent();
    d.Wait(4);
    ASSERT_NE(Flow(), nullptr);
    EXPECT_EQ(adapters(), 1);
    std::filesystem::remove(file);
    EventManager::DoFireSaveProgressEvent();
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(exported()["CurrentLevel"].AsString(), "0");
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
