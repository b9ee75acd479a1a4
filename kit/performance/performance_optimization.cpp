#include "kit/performance/performance_optimization.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/render/render.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "kit/config/configs.h"

namespace Korvane::GamePeformance {

namespace {

// The build index of the first game-type scene (0 and 1 are the loading and main scenes).
constexpr int kGameSceneBuildIndex = 2;

// The third space-separated piece of the version text's first 14 characters ("OpenGL ES 3.2 Mesa" gives "3.2"),
// read as a number with a decimal point; 0 when there is no such piece or it is no finite number.
double GraphicsApiVersion(const std::string& text) {
    std::string_view head = std::string_view(text).substr(0, 14);
    for (int piece = 0; piece < 2; ++piece) {
        size_t space = head.find(' ');
        if (space == std::string_view::npos) return 0;
        head.remove_prefix(space + 1);
    }
    head = head.substr(0, head.find(' '));
    double value = 0;
    auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), value);
    if (head.empty() || error != std::errc() || end != head.data() + head.size() || !std::isfinite(value)) return 0;
    return value;
}

// The two characters after "API-" in the operating-system text ("Android OS 10 / API-29 (...)"), or those at
// positions 3 and 4 when there is no "API-", read as a whole number and taken absolute; 0 when they do not read.
int ApiLevel(const std::string& text) {
    size_t at = text.find("API-");
    size_t from = at == std::string::npos ? 3 : at + 4;
    if (from >= text.size()) return 0;
    std::string_view digits = std::string_view(text).substr(from, 2);
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return 0;
    return std::abs(value);
}

}  // namespace

int PerformanceOptimization::DevicePoints(const Pellun::Platform::DeviceReport& device) {
    int points = 0;
    const double version = GraphicsApiVersion(device.GraphicsDeviceVersion);
    points += version < 3.0 ? 0 : version < 3.2 ? 1 : 2;
    const int graphicsMemory = device.GraphicsMemorySize;
    points += graphicsMemory < 768 ? 0 : graphicsMemory < 1536 ? 1 : 2;
    points += device.GraphicsMultiThreaded ? 1 : 0;
    const int shaderLevel = device.GraphicsShaderLevel;
    points += shaderLevel < 40 ? 0 : shaderLevel < 50 ? 1 : 2;
    const int api = ApiLevel(device.OperatingSystem);
    points += api < 25 ? 0 : api < 27 ? 1 : 2;
    const int memory = device.SystemMemorySize;
    points += memory < 2500 ? 0 : memory < 3500 ? 1 : 2;
    return points;
}

int PerformanceOptimization::FpsPointsFor(double averageFps) {
    if (averageFps < 25) return 0;
    if (averageFps < 40) return 2;
    if (averageFps < 50) return 3;
    if (averageFps < 55) return 4;
    return 5;
}

DevicePerformaceType PerformanceOptimization::TierOf(int score) {
    if (score <= 6) return DevicePerformaceType::VeryLowEnd;
    if (score <= 10) return DevicePerformaceType::LowEnd;
    if (score <= 13) return DevicePerformaceType::Medium;
    return DevicePerformaceType::High;
}

DevicePerformaceType PerformanceOptimization::FindAndroidDevicePerformaceType() {
    _performancePoints = DevicePoints(Pellun::Platform::DeviceInfo().Report()) + _fpsPoints;
    return TierOf(_performancePoints);
}

void PerformanceOptimization::Awake() {
    // A reloaded loading scene brings a second copy; the one already living keeps the tier.
    if (_instance && _instance.Get() != this) {
        eng::Node::Destroy(&GetNode());
        return;
    }
    _instance = this;
    // A new run scores afresh.
    _fpsPoints = 0;
    _performancePoints = 0;
    eng::Node::DontDestroyOnLoad(&GetNode());
    eng::Handle<PerformanceOptimization> self(this);
    _sceneLoadedListener =
        eng::SceneManager::AddSceneLoadedListener([self](eng::Scene& scene, eng::LoadSceneMode mode) {
            if (self) self->OnLevelFinishedLoading(scene, mode);
        });
}

void PerformanceOptimization::Start() {
    if (_instance.Get() == this) StartRoutine(StartUpCR());
}

void PerformanceOptimization::OnDestroy() { StopListening(); }

void PerformanceOptimization::StopListening() {
    if (_sceneLoadedListener) eng::SceneManager::RemoveSceneLoadedListener(_sceneLoadedListener);
    _sceneLoadedListener = 0;
}

eng::Routine PerformanceOptimization::StartUpCR() {
    co_await eng::NextFrame();
    SetPlatformType();
    co_await eng::NextFrame();
    co_await eng::NextFrame();
    DevicePerformaceType tier = FindDevicePerformaceType();
    ShowScore(tier);
    if (tier == DevicePerformaceType::Unknown) {
        tier = DefaultAndroidDevicePerformaceType;
        _platformType = PlatformType::ANDROID;
    }
    SetConfigurations(tier);
    ApplyPerformaceSettings();
}

void PerformanceOptimization::SetConfigurations(DevicePerformaceType performaceType) {
    if (performaceType == DevicePerformaceType::Unknown)
        performaceType = _platformType == PlatformType::ANDROID ? DefaultAndroidDevicePerformaceType
                                                                : DefaultIOSDevicePerformaceType;
    const auto& config = PellunKit::Configurations::Configs::OptimizationConfigs;
    const PerformanceSettingConfig* settings =
        config ? config->GetPerformanceSettings(_platformType, performaceType) : nullptr;
    if (settings)
        CurrentSettings = *settings;
    else
        CurrentSettings.reset();
}

void PerformanceOptimization::ApplyPerformaceSettings() {
    if (!CurrentSettings) return;
    eng::Render::SetShadows(CurrentSettings->LightShadows);
    eng::Render::SetQualityLevel(CurrentSettings->QualityLevel);
}

void PerformanceOptimization::OnLevelFinishedLoading(eng::Scene& scene, eng::LoadSceneMode) {
    StartRoutine(AfterSceneLoadCR(scene.BuildIndex()));
}

eng::Routine PerformanceOptimization::AfterSceneLoadCR(int buildIndex) {
    // The new scene's objects have had a second to settle before they take the tier's settings.
    co_await eng::Seconds(1);
    ApplyPerformaceSettings();
    co_await eng::RealSeconds(0.5f);
    if (buildIndex == kGameSceneBuildIndex && !_measurementStarted) {
        StartObservingFPSForPerformanceMetric();
        StopListening();
    }
}

void PerformanceOptimization::StartObservingFPSForPerformanceMetric() {
    _measurementStarted = true;
    StartRoutine(Calculate_averageFPS());
}

eng::Routine PerformanceOptimization::Calculate_averageFPS() {
    // Frames of no game time (the game paused) say nothing about the frame rate and would make it infinite.
    while (eng::Time::DeltaTime() <= 0) co_await eng::NextFrame();
    double average = 1.0 / eng::Time::DeltaTime();
    for (int count = FpsCountForTestDuration; count > 0;) {
        co_await eng::NextFrame();
        const float frame = eng::Time::DeltaTime();
        if (frame <= 0) continue;
        --count;
        // Each new frame counts half, so the latest frames weigh most.
        average = (average + 1.0 / frame) * 0.5;
    }
    _fpsPoints = FpsPointsFor(average);
    const DevicePerformaceType tier = FindAndroidDevicePerformaceType();
    SetConfigurations(tier);
    ApplyPerformaceSettings();
    ShowScore(tier);
}

void PerformanceOptimization::ShowScore(DevicePerformaceType tier) {
    if (PerformancePoints) PerformancePoints->SetText(std::to_string(_performancePoints));
    if (PerformanceType) PerformanceType->SetText(eng::EnumName(tier));
}

}  // namespace Korvane::GamePeformance
