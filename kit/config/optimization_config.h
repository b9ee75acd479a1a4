#pragma once
// The rendering settings per platform and device tier that the performance tiering applies.
#include <vector>

#include "engine/core/reflect.h"

namespace Korvane::GamePeformance {

enum class DevicePerformaceType : int32_t { Unknown = 0, VeryLowEnd = 1, LowEnd = 2, Medium = 3, High = 4 };
ENG_ENUM_NAMES(DevicePerformaceType, Unknown, VeryLowEnd, LowEnd, Medium, High)

enum class PlatformType : int32_t { IOS = 0, ANDROID = 1 };
ENG_ENUM_NAMES(PlatformType, IOS, ANDROID)

// The settings of one tier on one platform.
struct PerformanceSettingConfig {
    ::Korvane::GamePeformance::PlatformType PlatformType = ::Korvane::GamePeformance::PlatformType::ANDROID;
    DevicePerformaceType PerformanceType = DevicePerformaceType::Unknown;
    bool FXAAEffect = false;
    bool LightShadows = false;
    int QualityLevel = 0;  // index into the engine's quality levels
    ENG_FIELDS(PlatformType, PerformanceType, FXAAEffect, LightShadows, QualityLevel)
};

class OptimizationConfig {
  public:
    std::vector<PerformanceSettingConfig> PerformanceSettings;
    ENG_FIELDS(PerformanceSettings)

    // The first entry for `platform` and `performaceType`, or nullptr when there is none.
    const PerformanceSettingConfig* GetPerformanceSettings(PlatformType platform,
                                                           DevicePerformaceType performaceType) const;
};

}  // namespace Korvane::GamePeformance
