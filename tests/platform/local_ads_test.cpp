// The local ads' timing and their settings: a moment to start, a moment per load, empty loads and failed shows,
// and a new launch that forgets the last one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tests/engine/fixture.h"

namespace {

using Pellun::Platform::AdUnits;
using Pellun::Platform::LocalAds;

// Drives the shared local ads service through asking, waiting and checking. Each test starts from
// reset services, makes a request, lets time or frames pass, then checks readiness by ad unit or
// the words the listeners left in `heard`. Waits are cut just short of or just past the service's
// delays, so both sides of a moment can be seen.
class LocalAdsTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Pellun::Platform::ResetServices();
        heard.clear();
        // Added after the reset, which drops every listener of OnInitialized.
        ads.OnInitialized.AddListener([this] { heard.push_back("initialized"); });
        ads.OnInterstitialDisplayFailed.AddListener([this] { heard.push_back("display failed"); });
        ads.OnInterstitialDisplayed.AddListener([this] { heard.push_back("displayed"); });
    }
    void TearDown() override {
        // The listeners hold `this`, so they must not outlast the fixture.
        Pellun::Platform::ResetServices();
        EngineTest::TearDown();
    }
    // Starts the service and waits until it is up.
    void Start() {
        ads.Initialize(units);
        Run(ads.Settings.InitializeSeconds + 0.05f);
    }
    // Bound before SetUp runs, so the reset has to clear this same object.
    LocalAds& ads = Pellun::Platform::Local();
    AdUnits units{"inter", "rewarded", "banner"};
    std::vector<std::string> heard;
};

TEST_F(LocalAdsTest, ItStartsAndLoadsEachFormatAMomentAfterItIsAsked) {
    ads.LoadAll();  // too early: nothing loads before the start
    ads.Initialize(units);
    EXPECT_FALSE(ads.IsInitialized());
    Run(0.55f);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(heard, std::vector<std::string>{"initialized"});
    // Longer than the 1 second load, so the early LoadAll was dropped, not put off until the
    // start.
    Run(1.5f);
    EXPECT_FALSE(ads.IsInterstitialReady("inter"));

    ads.LoadAll();
    Run(0.9f);
    EXPECT_FALSE(ads.IsRewardedAdReady("rewarded"));
    // 0.9 + 0.15 = 1.05 seconds, just past the default load of 1.
    Run(0.15f);
    EXPECT_TRUE(ads.IsInterstitialReady("inter"));
    EXPECT_TRUE(ads.IsRewardedAdReady("rewarded"));
    EXPECT_FALSE(ads.IsRewardedAdReady("inter")) << "readiness is per ad unit";
}

TEST_F(LocalAdsTest, EmptyLoadsAndFailingShowsAreReportedAsARealServiceWould) {
    Start();
    ads.Settings.NoFill = true;
    ads.LoadAll();
    Run(1.1f);
    EXPECT_FALSE(ads.IsInterstitialReady("inter"));
    ads.ShowInterstitial("inter_level_complete_continue");
    EXPECT_EQ(heard.back(), "initialized") << "the failure comes in a later frame";
    Frames(2);
    EXPECT_EQ(heard.back(), "display failed");

    ads.Settings.NoFill = false;
    // The ad now loads, so the failure comes from the show itself.
    ads.Settings.ShowFails = true;
    ads.LoadInterstitial();
    Run(1.1f);
    EXPECT_TRUE(ads.IsInterstitialReady("inter"));
    heard.clear();
    ads.ShowInterstitial("inter_level_complete_continue");
    ads.ShowRewarded("free_life");
    Frames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"display failed"}) << "a video that cannot show tells nothing";
    EXPECT_EQ(ads.Card(), nullptr);
}

TEST_F(LocalAdsTest, ANewLaunchForgetsTheLastOne) {
    // Long enough that the load is still pending at the reset.
    ads.Settings.LoadSeconds = 5;
    Start();
    ads.LoadAll();
    Pellun::Platform::ResetServices();
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_EQ(ads.Settings.LoadSeconds, 1.0f);
    EXPECT_EQ(ads.OnInitialized.ListenerCount(), 0u);
    // The load of the last launch lands nowhere.
    ads.Initialize(units);
    // Outlasts the old 5 second load, and this launch asked for none, so a ready ad could only be
    // a leftover.
    Run(5.5f);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_FALSE(ads.IsInterstitialReady("inter"));
}

}  // namespace
