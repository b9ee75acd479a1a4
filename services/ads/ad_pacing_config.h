#pragma once
// The ad-pacing configuration as every ad decision reads it: the loaded asset, or its defaults before one is.
#include "kit/config/configs.h"

namespace Pellun::Casual::Ads {

inline const RemoteAppConfig& AdPacingConfig() {
    static const RemoteAppConfig defaults;
    const auto& loaded = PellunKit::Configurations::Configs::RemoteAppConfigs;
    return loaded ? *loaded : defaults;
}

}  // namespace Pellun::Casual::Ads
