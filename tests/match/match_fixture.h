#pragma once
// A headless level on the virtual clock with the game's own content and configuration: the saved-state store
// open, the hub empty, the match's component types registered.
#include <filesystem>
#include <string>

#include "engine/assets/assets.h"
#include "engine/prefs/prefs.h"
#include "kit/config/configs.h"
#include "kit/data/database_json_manager.h"
#include "kit/events/event_manager.h"
#include "match/match_types.h"
#include "tests/engine/fixture.h"

namespace test {

class MatchTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
        EventManager::ClearAllListeners();
        PellunKit::Database::DatabaseJsonManager::Reset();
        eng::Assets::SetRoot((std::filesystem::canonical("/proc/self/exe").parent_path() / "content").string());
        ASSERT_TRUE(PellunKit::Configurations::Configs::Load(error)) << error;
        Pellun::Casual::Quorrel::RegisterMatchTypes();
    }
    void TearDown() override {
        EventManager::ClearAllListeners();
        EngineTest::TearDown();
    }
    static const ZandrillGameConfig& Game() { return *PellunKit::Configurations::Configs::ZandrillGameConfigs; }
    static const ZandrillViewConfig& View() { return *PellunKit::Configurations::Configs::ZandrillViewConfigs; }
};

}  // namespace test
