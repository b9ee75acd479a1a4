#include "kit/config/app_config.h"

#include <stdexcept>

#include <fmt/format.h>

namespace {

const std::string& Entry(const std::vector<std::string>& list, int index, const char* name) {
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        throw std::out_of_range(fmt::format("{}: no entry {} in a list of {}", name, index, list.size()));
    return list[static_cast<size_t>(index)];
}

}  // namespace

const std::string& AppConfig::AdjustWatchedRewarded25ExtensionEventId(int index) const {
    return Entry(_adjustWatchedRewarded25ExtensionAndroidEventId, index, "AdjustWatchedRewarded25ExtensionEventId");
}

const std::string& AppConfig::AdjustLevel10CompleteExtensionEventId(int index) const {
    return Entry(_adjustLevel10CompleteExtensionAndroidEventId, index, "AdjustLevel10CompleteExtensionEventId");
}
