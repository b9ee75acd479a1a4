// The game-analytics reports as the service's file has them: the install's first start, once, and the level
// events' numbers, with times rounded to whole seconds and the raw figures in the fail event's name.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "platform/analytics/local_analytics.h"
#include "platform/platform_services.h"
#include "services/analytics/ga_manager.h"
#include "tests/kit/kit_fixture.h"

namespace {

using Pellun::Casual::Analytics::GAManager;
using PellunKit::Events::Bind;

// The game-analytics service's lines, each as its name and parameters.
std::vector<std::string> GameLines() {
    std::vector<std::string> lines;
    std::ifstream file(Pellun::Platform::AnalyticsLog::Path());
    for (std::string text; std::getline(file, text);) {
        const eng::Json j = eng::Json::Parse(text);
        if (j["service"].AsString() == "game") lines.push_back(j["event"].AsString() + " " + j["parameters"].Dump());
    }
    return lines;
}

class GAManagerTest : public test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        Pellun::Platform::ResetServices();
        EventManager::OnGetCurrentLevel += Bind(this, &GAManagerTest::CurrentLevel);
    }
    void TearDown() override {
        Pellun::Platform::ResetServices();
        KitTest::TearDown();
    }
    int CurrentLevel() { return level; }
    int level = 0;
};

TEST_F(GAManagerTest, TheFirstStartIsReportedOncePerInstall) {
    GAManager::Initialize();
    Pellun::Platform::ResetServices();  // the next run of the same install
    GAManager::Initialize();
    EXPECT_EQ(GameLines(), (std::vector<std::string>{"start {}", "first_session {}", "start {}"}));
}

TEST_F(GAManagerTest, LevelEventsCarryTheOneBasedLevelAndWholeSeconds) {
    GAManager::Initialize();
    level = 2;
    GAManager::LogLevelCompleteEvent(90, 12.5f);
    GAManager::LogLevelCompleteEvent(89.4f, -2.5f);  // halves away from zero, either side
    level = 0;
    GAManager::LogLevelFailEvent("OutOfTime", 7, 35.5f);
    level = 4;
    GAManager::LogRetryEvent();
    const std::vector<std::string> lines = GameLines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
              (std::vector<std::string>{
                  R"(progression {"status":"Complete","progression":["3","90","13"]})",
                  R"(progression {"status":"Complete","progression":["3","89","-3"]})",
                  R"(progression {"status":"Fail","progression":["1","OutOfTime","0"]})",
                  "level_fail:level_1:OutOfTime:7:35.5 {}",
                  R"(retry:level_5 {"value":5})",
              }));
}

}  // namespace
