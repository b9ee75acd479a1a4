#pragma once
// The meta data loader's view of the configuration holder: the data file variants of the game asset, the
// first launch's choice from the ad-pacing asset, and the ball game's props packs. Start-up hands one to
// MetaLoader::SetConfig; before the assets are loaded it answers the defaults in code and no packs.
#include <string>
#include <vector>

#include "kit/data/meta_loader_config.h"

namespace PellunKit::Configurations {

class ConfigsMetaLoaderConfig : public DataLoader::IMetaLoaderConfig {
  public:
    std::vector<std::string> MetaFileVersions() const override;
    int MetaFileVersion() const override;
    int PropsPacksCount() const override;
    // Throws std::out_of_range for a pack that does not exist.
    void SetPropsPackLevelsToUnlock(int index, int levels) override;
};

}  // namespace PellunKit::Configurations
