// Device performance tiers: scoring what a device reports, the frame-rate measurement on the first game-type scene,
// and the tier's rendering settings put back after every scene load.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "kit/config/configs.h"
#include "kit/kit_types.h"
#include "kit/performance/performance_optimization.h"
#include "platform/device/device_info.h"
#include "tests/kit/kit_fixture.h"

namespace {

using namespace Korvane::GamePeformance;
using Pellun::Platform::DeviceReport;
using Tier = DevicePerformaceType;

// A phone that reports whatever the test says.
class FakeDevice : public Pellun::Platform::IDeviceInfo {
  public:
    DeviceReport report;
    DeviceReport Report() const override { return report; }
};

DeviceReport Phone(std::string version, int graphicsMemory, bool multiThreaded, int shaderLevel, std::string os,
                   int memory) {
    return {std::move(version), graphicsMemory, multiThreaded, shaderLevel, std::move(os), memory};
}

TEST(PerformanceScore, DevicesScoreIntoTheirPoints) {
    struct Case {
        DeviceReport device;
        int points;
    };
    const Case cases[] = {
        // Every part at its top.
        {Phone("OpenGL ES 3.2 v1.r26p0", 2048, true, 50, "Android OS 10 / API-29 (QP1A)", 4096), 11},
        {Phone("OpenGL ES 3.0 V@415.0", 1024, false, 45, "Android OS 8.0.0 / API-26 (OPR6)", 3000), 5},
        // "OpenGL ES 3.10 Mesa" is cut to 14 characters, so 3.10 still reads: one point.
        {Phone("OpenGL ES 3.10 Mesa 20.3", 0, false, 0, "", 0), 1},
        {Phone("OpenGL ES 2.0 build 1.8", 767, false, 39, "Android OS 7 / API-24 (N)", 2499), 0},
        // The lower edge of every band.
        {Phone("OpenGL ES 3.0", 768, false, 40, "Android OS 7 / API-25 (N)", 2500), 5},
        {Phone("OpenGL ES 3.2", 1536, false, 50, "Android OS 8 / API-27 (O)", 3500), 10},
        // The top of the middle bands.
        {Phone("OpenGL ES 3.19", 1535, false, 49, "Android OS 8 / API-26 (O)", 3499), 5},
        // Without "API-" the characters at 3 and 4 stand in: "Os 28..." gives 28.
        {Phone("", 0, false, 0, "Os 28 system", 0), 2},
        // A negative level counts as its absolute value.
        {Phone("", 0, false, 0, "X / API--9", 0), 0},
        {Phone("", 0, false, 0, "API-31", 0), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PerformanceOptimization::DevicePoints(c.device), c.points)
            << c.device.GraphicsDeviceVersion << " | " << c.device.OperatingSystem;
}

TEST(PerformanceScore, OddTextsAreScoredSafely) {
    const std::string huge(1 << 20, '9');
    struct Case {
        std::string version, os;
        int points;
    };
    const Case cases[] = {
        {"", "", 0},
        {"A", "A", 0},
        {"OpenGL ES", "API-", 0},
        {"OpenGL ES ", "API-9", 0},
        {"OpenGL ES x", "API-x9", 0},
        {"OpenGL ES nan", "API-  ", 0},
        {"OpenGL ES inf", "      ", 0},
        {"OpenGL ES -3.2", "API--", 0},
        // The device's number has a decimal point; a comma does not read.
        {"OpenGL ES 3,2 Mali", "API-2.", 0},
        // Only the first 14 characters count, so a long exponent is cut to one that still reads.
        {"OpenGL ES 1e999", "", 2},
        {std::string("Op\0enGL ES 3.2", 14),
         std::string("API-\0"
                     "9",
                     6),
         2},
        {"\xff\xfe\x80 \xc3\xa9 3.1", "\xff\xfe API-\xc3\xa9", 1},
        // A huge text: no spaces, so no version; without "API-", characters 3 and 4 read as 99.
        {huge, huge, 2},
        {"OpenGL ES 3.2" + huge, "API-" + huge, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PerformanceOptimization::DevicePoints(Phone(c.version, 0, false, 0, c.os, 0)), c.points)
            << c.version.substr(0, 20) << " | " << c.os.substr(0, 20);
    // Negative sizes and levels land in the lowest band.
    EXPECT_EQ(PerformanceOptimization::DevicePoints(Phone("", -5, false, -50, "", -1)), 0);
}

TEST(PerformanceScore, ScoresAndFrameRatesFallIntoBands) {
    const std::pair<int, Tier> tiers[] = {{0, Tier::VeryLowEnd}, {6, Tier::VeryLowEnd}, {7, Tier::LowEnd},
                                          {10, Tier::LowEnd},    {11, Tier::Medium},    {13, Tier::Medium},
                                          {14, Tier::High},      {16, Tier::High}};
    for (auto [score, tier] : tiers) EXPECT_EQ(PerformanceOptimization::TierOf(score), tier) << score;
    const std::pair<double, int> fps[] = {{0, 0},  {24.9, 0}, {25, 2}, {39.9, 2}, {40, 3},
                                          {50, 4}, {54.9, 4}, {55, 5}, {240, 5}};
    for (auto [average, points] : fps) EXPECT_EQ(PerformanceOptimization::FpsPointsFor(average), points) << average;
}

// The tiering component on a first scene of three, as the game builds it, over a phone of the test's choosing.
class PerformanceTest : public test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        PellunKit::RegisterKitTypes();
        Pellun::Platform::SetDeviceInfo(&device);
        auto config = std::make_shared<OptimizationConfig>();
        // Each tier its own quality; shadows from Medium up.
        for (Tier t : {Tier::VeryLowEnd, Tier::LowEnd, Tier::Medium, Tier::High})
            config->PerformanceSettings.push_back({PlatformType::ANDROID, t, false, t >= Tier::Medium,
                                                   t == Tier::VeryLowEnd ? 0
                                                   : t == Tier::LowEnd   ? 1
                                                                         : 2});
        PellunKit::Configurations::Configs::OptimizationConfigs = config;
        WriteContent("scenes/Boot.json",
                     R"({"roots": [{"name": "Tiers", "components": [{"type": "PerformanceOptimization"}]}]})");
        WriteContent("scenes/Main.json", R"({"roots": [{"name": "Main"}]})");
        WriteContent("scenes/Game.json", R"({"roots": [{"name": "Game"}]})");
        eng::SceneManager::SetBuildList({"Boot", "Main", "Game"});
    }
    void TearDown() override {
        Pellun::Platform::SetDeviceInfo(nullptr);
        KitTest::TearDown();
    }
    PerformanceOptimization* Tiers() { return eng::SceneManager::FindObjectOfType<PerformanceOptimization>(); }
    Tier CurrentTier() {
        auto& s = Tiers()->RetrurnCurrentPerformanceSettings();
        return s ? s->PerformanceType : Tier::Unknown;
    }
    // Loads the first scene and waits out its own after-load step.
    void Launch() {
        eng::SceneManager::LoadScene(0);
        Run(1.6f);
        ASSERT_NE(Tiers(), nullptr);
    }
    FakeDevice device;
};

TEST_F(PerformanceTest, StartUpScoresTheDeviceAndAppliesItsTier) {
    device.report = Phone("OpenGL ES 3.0 V@415.0", 1024, false, 45, "Android OS 8.0.0 / API-26 (OPR6)", 3000);
    eng::Render::SetQualityLevel(2);
    eng::Render::SetShadows(true);
    Launch();
    EXPECT_EQ(PerformanceOptimization::LastPerformancePoints(), 5);
    EXPECT_EQ(CurrentTier(), Tier::VeryLowEnd);
    EXPECT_EQ(eng::Render::QualityLevel(), 0);
    EXPECT_FALSE(eng::Render::Shadows());
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(PerformanceTest, EverySceneLoadPutsTheSettingsBackAfterASecond) {
    device.report = Phone("OpenGL ES 3.2", 2048, true, 50, "Android OS 10 / API-29", 4096);
    Launch();
    ASSERT_EQ(CurrentTier(), Tier::Medium);
    // Something in the new scene changes the settings; the tier takes them back a second later.
    eng::SceneManager::LoadScene(1);
    Frames(2);
    eng::Render::SetQualityLevel(0);
    eng::Render::SetShadows(false);
    Run(0.9f);
    EXPECT_EQ(eng::Render::QualityLevel(), 0);
    Run(0.2f);
    EXPECT_EQ(eng::Render::QualityLevel(), 2);
    EXPECT_TRUE(eng::Render::Shadows());
    // The main scene does not measure the frame rate, and the component lived through the load.
    Run(5);
    EXPECT_EQ(PerformanceOptimization::MeasuredFpsPoints(), 0);
    EXPECT_EQ(PerformanceOptimization::LastPerformancePoints(), 11);
}

TEST_F(PerformanceTest, TheFirstGameSceneMeasuresTheFrameRateOnceAndMovesTheTier) {
    struct Case {
        DeviceReport device;
        float frame;  // seconds a frame takes while measuring
        int fpsPoints;
        Tier tier;
    };
    const Case cases[] = {
        // 5 points at 60 frames a second: very low end becomes low end.
        {Phone("OpenGL ES 3.0 V@415.0", 1024, false, 45, "Android OS 8.0.0 / API-26 (OPR6)", 3000), 1.0f / 60, 5,
         Tier::LowEnd},
        // 11 points and a steady 45 frames a second: 14, high end.
        {Phone("OpenGL ES 3.2", 2048, true, 50, "Android OS 10 / API-29", 4096), 1.0f / 45, 3, Tier::High},
        // A slow device drops no further: 20 frames a second add nothing.
        {Phone("OpenGL ES 3.2", 2048, true, 50, "Android OS 10 / API-29", 4096), 1.0f / 20, 0, Tier::Medium},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fpsPoints);
        TearDown();
        SetUp();
        device.report = c.device;
        Launch();
        eng::SceneManager::LoadScene(1);
        Run(2);
        eng::SceneManager::LoadScene(2, eng::LoadSceneMode::Additive);
        // 1.5 s until the measurement starts, then 201 frames.
        Run(1.6f, c.frame);
        Frames(190, c.frame);
        EXPECT_EQ(PerformanceOptimization::MeasuredFpsPoints(), 0);
        Frames(30, c.frame);
        EXPECT_EQ(PerformanceOptimization::MeasuredFpsPoints(), c.fpsPoints);
        EXPECT_EQ(CurrentTier(), c.tier);
        EXPECT_EQ(eng::Render::QualityLevel(), c.tier >= Tier::Medium ? 2 : 1);
        EXPECT_EQ(eng::Render::Shadows(), c.tier >= Tier::Medium);

        // Once is all: a later game scene does not measure again, and loads no longer re-apply.
        eng::SceneManager::UnloadSceneAsync("Game");
        Frames(2);
        eng::SceneManager::LoadScene(2, eng::LoadSceneMode::Additive);
        Frames(1);
        eng::Render::SetQualityLevel(0);
        Run(10, 1.0f / 10);
        EXPECT_EQ(PerformanceOptimization::MeasuredFpsPoints(), c.fpsPoints);
        EXPECT_EQ(eng::Render::QualityLevel(), 0);
        EXPECT_EQ(NewErrors(), 0);
    }
}

TEST_F(PerformanceTest, APausedGameDoesNotMakeTheFrameRateEndless) {
    device.report = Phone("OpenGL ES 3.2", 2048, true, 50, "Android OS 10 / API-29", 4096);
    Launch();
    eng::SceneManager::LoadScene(2, eng::LoadSceneMode::Additive);
    Run(1.6f, 1.0f / 30);
    Frames(10, 1.0f / 30);
    // Paused frames take no game time; they neither count nor make the average infinite (which would score 5).
    eng::Time::SetTimeScale(0);
    Frames(300, 1.0f / 30);
    EXPECT_EQ(PerformanceOptimization::MeasuredFpsPoints(), 0);
    eng::Time::SetTimeScale(1);
    Frames(200, 1.0f / 30);
    EXPECT_EQ(PerformanceOptimization::MeasuredFpsPoints(), 2);
    EXPECT_EQ(CurrentTier(), Tier::Medium);
    EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
