#include "kit/config/app_config.h"

namespace {

// A list too short for a milestone gives it no event id, so the milestone is simply not tracked.
const std::string& Entry(const std::vector<std::string>& list, int index) {
    static const std::string none;
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return none;
    return list[static_cast<size_t>(index)];
}

}  // namespace

const std::string& AppConfig::AdjustWatchedRewarded25ExtensionEventId(int index) const {
    return Entry(_adjustWatchedRewarded25ExtensionAndroidEventId, index);
}

const std::string& AppConfig::AdjustLevel10CompleteExtensionEventId(int index) const {
    return Entry(_adjustLevel10CompleteExtensionAndroidEventId, index);
}
