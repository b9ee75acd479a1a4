/*
 * Looks up settings by platform and device tier together, without falling back to a neighbouring
 * tier. The result points into PerformanceSettings, so changing that list can invalidate it.
 */
#include "kit/config/optimization_config.h"

namespace Korvane::GamePeformance {

const PerformanceSettingConfig* OptimizationConfig::GetPerformanceSettings(PlatformType platform,
                                                                           DevicePerformaceType performaceType) const {
    for (const PerformanceSettingConfig& s : PerformanceSettings)
        if (s.PlatformType == platform && s.PerformanceType == performaceType) return &s;
    return nullptr;
}

}  // namespace Korvane::GamePeformance
