#pragma once
// A headless level on the virtual clock with the game's own content and configuration, on a fresh kit state,
// with the match's component types registered.
#include <filesystem>
#include <string>

#include "engine/assets/assets.h"
#include "kit/config/configs.h"
#include "match/match_types.h"
#include "tests/kit/kit_fixture.h"

namespace test {

class MatchTest : public KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        std::string error;
        eng::Assets::SetRoot((std::filesystem::canonical("/proc/self/exe").parent_path() / "content").string());
        ASSERT_TRUE(PellunKit::Configurations::Configs::Load(error)) << error;
        Pellun::Casual::Quorrel::RegisterMatchTypes();
    }
    static const ZandrillGameConfig& Game() { return *PellunKit::Configurations::Configs::ZandrillGameConfigs; }
    static const ZandrillViewConfig& View() { return *PellunKit::Configurations::Configs::ZandrillViewConfigs; }
};

}  // namespace test
