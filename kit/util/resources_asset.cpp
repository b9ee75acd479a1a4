/*
 * Cuts a loader path out of a project path.
 */
#include "kit/util/resources_asset.h"

std::string ResourcesAssetExt::GetResourceFilePath(std::string_view path) {
    static constexpr std::string_view kFolder = "/Resources/";
    size_t at = path.find(kFolder);
    if (at == std::string_view::npos) {
        eng::log::Error("File is not in Resources Folder");
        return {};
    }
    std::string_view rest = path.substr(at + kFolder.size());
    // "Assets/Resources/icons/coin.png" gives "icons/coin"; without a dot, the whole rest is kept.
    return std::string(rest.substr(0, rest.find('.')));
}
