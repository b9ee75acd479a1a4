#pragma once
// The one holder of the configuration assets, read by every feature for the whole run. Each field holds the
// asset of content/Assets/ named as the field; a field stays empty until Load has succeeded once.
#include <memory>
#include <string>

#include "kit/config/app_config.h"
#include "kit/config/game_config.h"
#include "kit/config/level_config.h"
#include "kit/config/optimization_config.h"
#include "kit/config/remote_app_config.h"
#include "kit/config/view_config.h"
#include "kit/config/zandrill_game_config.h"
#include "kit/config/zandrill_view_config.h"

namespace PellunKit::Configurations {

class Configs {
  public:
    static inline std::shared_ptr<AppConfig> AppConfigs;
    static inline std::shared_ptr<GameConfig> GameConfigs;
    static inline std::shared_ptr<LevelConfig> LevelConfigs;
    static inline std::shared_ptr<ZandrillGameConfig> ZandrillGameConfigs;
    static inline std::shared_ptr<ZandrillViewConfig> ZandrillViewConfigs;
    static inline std::shared_ptr<RemoteAppConfig> RemoteAppConfigs;
    static inline std::shared_ptr<TestGameGameConfig> TestGameGameConfigs;
    static inline std::shared_ptr<TestGameViewConfig> TestGameViewConfigs;
    static inline std::shared_ptr<ViewConfig> ViewConfigs;
    static inline std::shared_ptr<Korvane::GamePeformance::OptimizationConfig> OptimizationConfigs;

    // Reads every asset anew from "Assets/" + the field's name + ".json" below the content folder. All or
    // nothing: on a missing file or a bad value the fields keep what they held, and `error` names the file,
    // the place in it and the reason, for the player to see.
    static bool Load(std::string& error);
    // Empties every field (the application is torn down).
    static void Clear();
    // The ball game's gameplay asset, for the many parts that read it; it is loaded before any of them runs.
    static const ZandrillGameConfig& Zandrill() { return *ZandrillGameConfigs; }
};

}  // namespace PellunKit::Configurations
