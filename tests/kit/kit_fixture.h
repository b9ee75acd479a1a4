#pragma once
// A headless engine with the game kit's state fresh: the saved-state store open on the test's own folder, the
// hub and the JSON mirror empty; the hub and the configuration are emptied again afterwards.
#include <string>

#include "engine/prefs/prefs.h"
#include "kit/config/configs.h"
#include "kit/data/database_json_manager.h"
#include "kit/events/event_manager.h"
#include "tests/engine/fixture.h"

namespace test {

class KitTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
        EventManager::ClearAllListeners();
        PellunKit::Database::DatabaseJsonManager::Reset();
    }
    void TearDown() override {
        EventManager::ClearAllListeners();
        PellunKit::Configurations::Configs::Clear();
        EngineTest::TearDown();
    }
};

}  // namespace test
