#include "app/boot.h"

#include <algorithm>
#include <cstdio>

#include "app/app_types.h"
#include "app/debug/mock_game_flow_controller.h"
#include "economy/economy_types.h"
#include "engine/assets/assets.h"
#include "engine/prefs/prefs.h"
#include "engine/render/draw2d.h"
#include "engine/scene/scene.h"
#include "engine/scene/types.h"
#include "kit/config/configs.h"
#include "kit/config/configs_meta_loader_config.h"
#include "kit/data/database_json_manager.h"
#include "kit/data/meta_loader.h"
#include "kit/events/event_manager.h"
#include "kit/kit_types.h"
#include "level_features/level_features_types.h"
#include "match/match_types.h"
#include "meta/meta_types.h"
#include "platform/platform_services.h"
#include "platform/platform_types.h"
#include "platform/window/window_icon.h"
#include "services/services_types.h"

#ifndef QUORREL_VERSION
#define QUORREL_VERSION "0.0.0"
#endif

namespace quorrel {

eng::AppConfig DefaultConfig() {
    eng::AppConfig c;
    c.title = "Quorrel";
    c.organisation = "Pellun";
    c.version = QUORREL_VERSION;
    c.width = 540;
    c.height = 960;
    return c;
}

bool Boot(std::string& error, const std::string& scene, bool checkData) {
    // The save comes first: a second copy of the game on the same folder stops here, before anything is shown.
    if (!eng::Prefs::Open(error)) return false;
    // A launch starts with an empty hub and an empty mirror, also when the driver relaunches in one process.
    EventManager::ClearAllListeners();
    PellunKit::Database::DatabaseJsonManager::Reset();
    Pellun::Platform::ResetServices();
    RegisterPlatformTypes();
    PellunKit::RegisterKitTypes();
    Pellun::Casual::Quorrel::RegisterMatchTypes();
    RegisterServicesTypes();
    RegisterEconomyTypes();
    RegisterLevelFeaturesTypes();
    RegisterMetaTypes();
    if (!PellunKit::Configurations::Configs::Load(error)) return false;
    // The data tables are read once before anything listens, so that a damaged file stops the start here, by name,
    // rather than leaving the game half filled.
    const PellunKit::Configurations::ConfigsMetaLoaderConfig metaConfig;
    if (std::string damage; checkData && !PellunKit::DataLoader::MetaLoader::CheckData(metaConfig, damage)) {
        error = "The game's content cannot be read: " + damage;
        return false;
    }
    quorrel::RegisterAppTypes();
    eng::SceneManager::SetBuildList({"Loading", "Gameplay", "Zandrill", "TestGame"});
    for (const auto& scene : eng::SceneManager::BuildList()) {
        try {
            if (!eng::Assets::Load<eng::JsonAsset>("scenes/" + scene + ".json")) {
                error = "The game's content is incomplete: the scene " + scene + " is missing.";
                return false;
            }
        } catch (const eng::LoadError& e) {
            error = std::string("The game's content cannot be read: ") + e.what();
            return false;
        }
    }
    // The game's canvases are 1125 units wide and at least 2000 high: sprites need no more pixels per unit than the
    // window gives a canvas unit.
    const int w = eng::Application::Width(), h = eng::Application::Height();
    eng::SetSpriteDensity(w > 0 && h > 0 ? std::min(w / 1125.0f, h / 2000.0f) : 0);
    // The window shows the logo's mark: the glass ball of toys.
    if (auto mark = eng::Assets::Load<eng::Texture>("sprites/brand/logo_mark"))
        Pellun::Platform::WindowIcon().Set(*mark);
    if (scene.empty()) {
        eng::SceneManager::LoadScene(0);
        return true;
    }
    if (!MockGameFlowController::CanPlay(scene)) {
        error = "There is no game type called " + scene + ".";
        return false;
    }
    MockGameFlowController::PlayScene(scene);
    return true;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace quorrel
