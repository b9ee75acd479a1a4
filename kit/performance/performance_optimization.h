#pragma once
// Sorts the device into a performance tier from what it reports about its graphics and memory, and keeps that
// tier's rendering settings (shadows, the engine's quality level) in force across scene loads. Once the first
// game-type scene has loaded it measures the frame rate, which may move the device to another tier. One lives for
// the whole run, on the loading scene.
#include <optional>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "kit/config/optimization_config.h"
#include "platform/device/device_info.h"

namespace Korvane::GamePeformance {

class PerformanceOptimization : public eng::Component {
  public:
    DevicePerformaceType DefaultIOSDevicePerformaceType = DevicePerformaceType::Medium;
    DevicePerformaceType DefaultAndroidDevicePerformaceType = DevicePerformaceType::LowEnd;
    int FpsCountForTestDuration = 200;  // frames averaged after the first one
    // Debug display of the last score and tier; either may be left unwired.
    eng::Handle<eng::Text> PerformancePoints;
    eng::Handle<eng::Text> PerformanceType;
    ENG_FIELDS(DefaultIOSDevicePerformaceType, DefaultAndroidDevicePerformaceType, FpsCountForTestDuration,
               PerformancePoints, PerformanceType)

    // The settings in force; empty until a tier has been chosen, or when the configuration has no entry for it.
    std::optional<PerformanceSettingConfig> CurrentSettings;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Scores the device (with the frame-rate points once measured), keeps the score and returns its tier.
    static DevicePerformaceType FindAndroidDevicePerformaceType();
    static DevicePerformaceType FindDevicePerformaceType() { return FindAndroidDevicePerformaceType(); }
    static DevicePerformaceType FindIosDevicePerformaceType() { return DevicePerformaceType::Unknown; }

    void SetPlatformType() { _platformType = PlatformType::ANDROID; }
    // Takes the configured settings of `performaceType` (Unknown: the current platform's default tier).
    void SetConfigurations(DevicePerformaceType performaceType);
    // Puts CurrentSettings into force: shadows and the engine's quality level.
    void ApplyPerformaceSettings();
    const std::optional<PerformanceSettingConfig>& RetrurnCurrentPerformanceSettings() const { return CurrentSettings; }
    // Averages the frame rate over the next frames and re-scores the device with it.
    void StartObservingFPSForPerformanceMetric();
    // After every scene load: re-applies the settings; the first game-type scene starts the measurement.
    void OnLevelFinishedLoading(eng::Scene& scene, eng::LoadSceneMode mode);

    // The points of a device report, without frame-rate points (0 to 11).
    static int DevicePoints(const Pellun::Platform::DeviceReport& device);
    // The frame-rate points of an average frame rate: 0, 2, 3, 4 or 5.
    static int FpsPointsFor(double averageFps);
    // The tier of a total score.
    static DevicePerformaceType TierOf(int score);
    // The last score, and the frame-rate points (0 until measured).
    static int LastPerformancePoints() { return _performancePoints; }
    static int MeasuredFpsPoints() { return _fpsPoints; }

  private:
    eng::Routine StartUpCR();
    eng::Routine AfterSceneLoadCR(int buildIndex);
    eng::Routine Calculate_averageFPS();
    void ShowScore(DevicePerformaceType tier);
    void StopListening();

    static inline int _fpsPoints = 0;
    static inline int _performancePoints = 0;
    static inline eng::Handle<PerformanceOptimization> _instance;
    PlatformType _platformType = PlatformType::IOS;
    int _sceneLoadedListener = 0;
    bool _measurementStarted = false;
};

}  // namespace Korvane::GamePeformance
