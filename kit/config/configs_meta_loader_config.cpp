/*
 * Answers the meta data loader from the shared configuration holder on every call, keeping no
 * copy, so a reload takes effect at once.
 */
#include "kit/config/configs_meta_loader_config.h"

#include <stdexcept>

#include "kit/config/configs.h"

namespace PellunKit::Configurations {

std::vector<std::string> ConfigsMetaLoaderConfig::MetaFileVersions() const {
    // A temporary GameConfig supplies the defaults, so the list is written in one place only.
    return Configs::GameConfigs ? Configs::GameConfigs->MetaFileVersions : GameConfig{}.MetaFileVersions;
}

int ConfigsMetaLoaderConfig::MetaFileVersion() const {
    return Configs::RemoteAppConfigs ? Configs::RemoteAppConfigs->MetaFileVersion : 0;
}

int ConfigsMetaLoaderConfig::PropsPacksCount() const {
    return Configs::ZandrillGameConfigs ? static_cast<int>(Configs::ZandrillGameConfigs->PropsPacksData.size()) : 0;
}

void ConfigsMetaLoaderConfig::SetPropsPackLevelsToUnlock(int index, int levels) {
    if (!Configs::ZandrillGameConfigs || index < 0 || index >= PropsPacksCount())
        throw std::out_of_range("no props pack " + std::to_string(index + 1));
    // Writes into the shared asset: every reader sees the new value until Load replaces the
    // object.
    Configs::ZandrillGameConfigs->PropsPacksData[static_cast<size_t>(index)].LevelsToUnlock = levels;
}

}  // namespace PellunKit::Configurations
