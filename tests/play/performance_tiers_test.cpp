// The device's tier in the real game: scored on the loading scene, measured once the ball game has loaded.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "kit/performance/performance_optimization.h"
#include "platform/device/device_info.h"
#include "tools/drive/driver.h"

namespace {

using Korvane::GamePeformance::DevicePerformaceType;
using Korvane::GamePeformance::PerformanceOptimization;

// A modest phone: 6 points, the very low end, until its frame rate is known.
class ModestPhone : public Pellun::Platform::IDeviceInfo {
  public:
    Pellun::Platform::DeviceReport Report() const override {
        return {"OpenGL ES 3.2 V@0502.0", 1024, false, 45, "Android OS 9 / API-28 (PKQ1)", 2000};
    }
    ModestPhone() { Pellun::Platform::SetDeviceInfo(this); }
    ~ModestPhone() override { Pellun::Platform::SetDeviceInfo(nullptr); }
};

TEST(PerformanceTiers, TheGameMeasuresTheFrameRateOnTheBallGameAndMovesTheTier) {
    ModestPhone phone;
    quorrel::drive::Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    d.Wait(0.2);
    auto* tiers = eng::SceneManager::FindObjectOfType<PerformanceOptimization>();
    ASSERT_NE(tiers, nullptr);
    ASSERT_TRUE(tiers->CurrentSettings);
    EXPECT_EQ(tiers->CurrentSettings->PerformanceType, DevicePerformaceType::VeryLowEnd);
    EXPECT_EQ(eng::Render::QualityLevel(), 0);
    EXPECT_FALSE(eng::Render::Shadows());

    // The loading scene gives way to the main scene and the ball game; the component stays, and the driver's
    // steady 60 frames a second add 5 points: 11, medium.
    for (double end = d.Seconds() + 30; d.Seconds() < end && PerformanceOptimization::MeasuredFpsPoints() == 0;)
        d.Wait(0.5);
    EXPECT_EQ(eng::SceneManager::GetSceneByName("Loading"), nullptr);
    EXPECT_EQ(eng::SceneManager::FindObjectOfType<PerformanceOptimization>(), tiers);
    EXPECT_EQ(PerformanceOptimization::MeasuredFpsPoints(), 5);
    EXPECT_EQ(PerformanceOptimization::LastPerformancePoints(), 11);
    EXPECT_EQ(tiers->CurrentSettings->PerformanceType, DevicePerformaceType::Medium);
    EXPECT_EQ(eng::Render::QualityLevel(), 2);
    EXPECT_TRUE(eng::Render::Shadows());
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
