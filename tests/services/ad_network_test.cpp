// The ad network adapter over the mediation service and the facade, and the stand-alone network's timing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/config/configs.h"
#include "platform/ads/ads_facade.h"
#include "services/ads/editor_ad_network.h"
#include "services/ads/max_ad_network.h"
#include "tests/kit/kit_fixture.h"
#include "tests/services/ads_fakes.h"

namespace {

using Pellun::Casual::Ads::EditorAdNetwork;
using Pellun::Casual::Ads::MaxAdNetwork;
using PellunKit::Configurations::Configs;
using Strings = std::vector<std::string>;

// Notes each call as a line of text, with its placement name where there is one, so a single
// comparison checks kind, argument and order together. It never reports back: a test that wants a
// reward or a finished start fires the mediation events itself.
class FakeFacade final : public Pellun::Platform::IAdsFacade {
  public:
    void LoadAll() override { calls.push_back("load all"); }
    void LoadInterstitial() override { calls.push_back("load interstitial"); }
    void LoadRewarded() override { calls.push_back("load rewarded"); }
    void ShowInterstitial(const std::string& p) override { calls.push_back("interstitial " + p); }
    void ShowRewarded(const std::string& p) override { calls.push_back("rewarded " + p); }
    void ShowBanner(const std::string& p) override { calls.push_back("banner " + p); }
    void HideBanner(const std::string& p) override { calls.push_back("hide banner " + p); }
    // Hands over the calls and leaves the list empty, so each check sees only what came after the
    // one before.
    Strings Take() { return std::exchange(calls, {}); }
    Strings calls;
};

class AdNetwork : public test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        auto app = std::make_shared<AppConfig>();
        app->InterstitialAdUnitIdAndroid = "inter-unit";
        app->RewardedAdUnitIdAndroid = "rewarded-unit";
        app->BannerAdUnitIdAndroid = "banner-unit";
        // Set before a test body builds its network, as these ids are expected in the mediation's
        // units once Initialize has run.
        Configs::AppConfigs = app;
    }
    // Held by the fixture, so both outlive the networks that the test bodies build on them.
    test::FakeMediation mediation;
    FakeFacade facade;
};

TEST_F(AdNetwork, EveryReadinessQueryThatFindsNothingAsksForALoad) {
    MaxAdNetwork network(mediation, facade);
    // Before the service has started: not ready, and asked for all the same.
    EXPECT_FALSE(network.IsRewardedAdLoaded());
    EXPECT_FALSE(network.IsInterstitialAdLoaded());
    EXPECT_EQ(facade.Take(), (Strings{"load rewarded", "load interstitial"}));

    network.Initialize();
    EXPECT_EQ(mediation.units.Interstitial, "inter-unit");
    EXPECT_EQ(mediation.units.Rewarded, "rewarded-unit");
    EXPECT_EQ(facade.Take(), Strings{}) << "nothing loads before the service is up";
    // Raised before the event, so a listener that asks the service during the call finds it
    // started.
    mediation.initialized = true;
    mediation.OnInitialized.Invoke();
    EXPECT_EQ(facade.Take(), Strings{"load all"});

    mediation.rewardedReady = mediation.interstitialReady = true;
    EXPECT_TRUE(network.IsRewardedAdLoaded());
    EXPECT_TRUE(network.IsInterstitialAdLoaded());
    // A query that finds an ad ready must not ask for another load.
    EXPECT_EQ(facade.Take(), Strings{});

    network.ShowInterstitial("inter_level_complete_continue");
    network.ShowBanner("Gameplay");
    network.HideBanner("Gameplay");
    EXPECT_EQ(facade.Take(),
              (Strings{"interstitial inter_level_complete_continue", "banner Gameplay", "hide banner Gameplay"}));
}

TEST_F(AdNetwork, OnlyTheLastRewardedShowCanBeRewardedAndOnlyOnce) {
    MaxAdNetwork network(mediation, facade);
    network.Initialize();
    mediation.initialized = true;
    mediation.OnInitialized.Invoke();
    std::vector<std::string> rewarded;
    network.ShowRewardedAd("out_of_time", [&](bool r) { rewarded.push_back(std::string("first ") + (r ? "1" : "0")); });
    // Left before the reward: nothing. The next show takes its place.
    network.ShowRewardedAd("skip_level", [&](bool r) { rewarded.push_back(std::string("second ") + (r ? "1" : "0")); });
    mediation.OnRewardReceived.Invoke();
    // The first event used up the waiting callback, so this one must find none to call.
    mediation.OnRewardReceived.Invoke();
    EXPECT_EQ(rewarded, Strings{"second 1"});
    // Both shows reach the facade; only the callback of the first is dropped.
    EXPECT_EQ(facade.Take(), (Strings{"load all", "rewarded out_of_time", "rewarded skip_level"}));
}

TEST_F(AdNetwork, AGoneNetworkHearsNothing) {
    {
        MaxAdNetwork network(mediation, facade);
        network.Initialize();
        mediation.OnInitialized.Invoke();
    }
    // The mediation outlives the network, so a listener left behind would be called on a destroyed
    // object.
    EXPECT_EQ(mediation.OnInitialized.ListenerCount(), 0u);
    EXPECT_EQ(mediation.OnRewardReceived.ListenerCount(), 0u);
}

TEST_F(AdNetwork, TheStandAloneNetworkHasAVideoHalfASecondToASecondAfterEachAsk) {
    EditorAdNetwork network;
    EXPECT_TRUE(network.IsInterstitialAdLoaded());
    network.Initialize();
    EXPECT_FALSE(network.IsRewardedAdLoaded());
    // Just short of the half second; the next run brings the total to 1.05 s, just past the
    // longest wait.
    Run(0.45f);
    EXPECT_FALSE(network.IsRewardedAdLoaded());
    Run(0.6f);
    EXPECT_TRUE(network.IsRewardedAdLoaded());

    int rewards = 0;
    // A false answer costs 100, so a total of exactly 1 means one call, and that one with true.
    network.ShowRewardedAd("free_coins", [&](bool r) { rewards += r ? 1 : -100; });
    EXPECT_FALSE(network.IsRewardedAdLoaded());
    Run(0.25f);
    EXPECT_EQ(rewards, 0);
    // Now 0.35 s after the show, so the reward falls between 0.25 and 0.35 s.
    Run(0.1f);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(network.IsRewardedAdLoaded()) << "the next video is on its way";
    Run(0.45f);
    EXPECT_FALSE(network.IsRewardedAdLoaded());
    Run(0.6f);
    EXPECT_TRUE(network.IsRewardedAdLoaded());
}

TEST_F(AdNetwork, AStepOfAGoneStandAloneNetworkDoesNothing) {
    int rewards = 0;
    {
        EditorAdNetwork network;
        network.ShowRewardedAd("free_coins", [&](bool) { ++rewards; });
    }
    // Longer than both the reward's delay and the longest load, so a step still pending would have
    // run by now. The callback counts either answer, so even a false one would show.
    Run(1.5f);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
