/*
 * Ties the app layer's component types to the string names the engine's type table holds them
 * under. Boot makes this one call after the platform, kit and feature registrations and the data
 * check, and before it reads the scene files or loads a scene.
 */
#include "app/app_types.h"

#include "app/debug/ab_testing_debug_ui.h"
#include "app/debug/debug_menu_controller.h"
#include "app/debug/debug_ui.h"
#include "app/debug/hidden_debug_button.h"
#include "app/debug/mock_game_flow_controller.h"
#include "app/flow/application_controller.h"
#include "app/flow/game_controller.h"
#include "app/flow/game_play_controller.h"
#include "app/flow/world_controller.h"
#include "app/loading/loading_controller.h"
#include "app/test_game/test_game_controller.h"
#include "app/zandrill/zandrill_controller.h"
#include "engine/scene/types.h"

namespace quorrel {

void RegisterAppTypes() {
    // One line per type; each feature adds its own here.
    eng::Types::Register<PellunKit::Loading::LoadingRefs>("LoadingRefs");
    eng::Types::Register<PellunKit::Loading::LoadingController>("LoadingController");
    eng::Types::Register<PellunKit::Loading::ConfigsInjector>("ConfigsInjector");
    // This type and the controllers it joins are registered separately; it finds them by C++ type
    // in its own subtree, not by these strings.
    eng::Types::Register<PellunKit::ReferenceInjector>("ReferenceInjector");
    eng::Types::Register<PellunKit::ApplicationController>("ApplicationController");
    eng::Types::Register<PellunKit::Game::GameController>("GameController");
    eng::Types::Register<PellunKit::Gameplay::GamePlayController>("GamePlayController");
    // Unqualified names here resolve outward from quorrel to the global namespace, so a type of
    // the same name declared inside quorrel would be registered instead.
    eng::Types::Register<WorldRefs>("WorldRefs");
    eng::Types::Register<WorldController>("WorldController");
    // The string leaves the namespace out, so two types that differ only in their namespace would
    // end up with the same name here.
    eng::Types::Register<Pellun::Casual::Quorrel::ZandrillRefs>("ZandrillRefs");
    eng::Types::Register<Pellun::Casual::Quorrel::ZandrillController>("ZandrillController");
    eng::Types::Register<TestGameRefs>("TestGameRefs");
    eng::Types::Register<TestGameController>("TestGameController");
    eng::Types::Register<MockGameFlowController>("MockGameFlowController");
    eng::Types::Register<DebugUI>("DebugUI");
    eng::Types::Register<AbTestingDebugUI>("AbTestingDebugUI");
    eng::Types::Register<Pellun::Casual::Quorrel::DebugMenuController>("DebugMenuController");
    eng::Types::Register<HiddenDebugButton>("HiddenDebugButton");
}

}  // namespace quorrel
