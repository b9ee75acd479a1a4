// The ad requests of the game and how they are paced: the level threshold, the cooldown, one interstitial at a
// time, the in-level table, the 20-second release, the banner rules and remove-ads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/time/date.h"
#include "engine/time/time.h"
#include "kit/data/database_manager.h"
#include "services/ads/ads_controller.h"
#include "tests/kit/kit_fixture.h"
#include "tests/services/ads_fakes.h"

namespace {

using Pellun::Casual::Ads::AdsController;
using Pellun::Casual::Ads::AdType;
using Pellun::Casual::Ads::InterstitialType;
using PellunKit::Configurations::Configs;
using PellunKit::Events::AdEventData;
using Strings = std::vector<std::string>;

// AdsController takes a component by reference, and this empty one on its own node is enough for
// it.
struct Runner : eng::Component {};

// What a callback received: nothing yet, or its last answer.
struct Outcome {
    // Three states matter: empty means the callback has not run, which is a different result from
    // having run with false.
    std::string got;
    // The callback captures this, so the Outcome must stay in scope for as long as the controller
    // may still call it.
    std::function<void(bool)> Callback() {
        return [this](bool result) { got = result ? "true" : "false"; };
    }
};

// Paced and Forced differ only in the first two of the three trailing flags. In the tests below a
// Paced request waits for the cooldown and its close is reported to the game; a Forced one skips
// the cooldown and its close goes unreported.
AdEventData Paced(const std::string& placement, std::function<void(bool)> cb = nullptr) {
    return AdEventData(AdType::Interstitial, placement, std::move(cb), InterstitialType::Menu, true, false, false);
}
AdEventData Forced(const std::string& placement, std::function<void(bool)> cb = nullptr) {
    return AdEventData(AdType::Interstitial, placement, std::move(cb), InterstitialType::Menu, false, true, false);
}
// In-level requests set the Gameplay type and the last two flags. They are paced by
// InGameInterstitialDelay, and their close is not reported.
AdEventData InLevel(std::function<void(bool)> cb = nullptr) {
    return AdEventData(AdType::Interstitial, "inter_in_level", std::move(cb), InterstitialType::Gameplay, false, true,
                       true);
}
AdEventData Rewarded(const std::string& placement, std::function<void(bool)> cb) {
    return AdEventData(AdType::RewardedVideo, placement, std::move(cb));
}
AdEventData ShowBanner() {
    return AdEventData(AdType::Banner, "Gameplay", nullptr, InterstitialType::Menu, true, false, false);
}
// With every flag off, hiding the banner does not tell the game that the banner's room is free.
AdEventData HideBannerOnPause() {
    return AdEventData(AdType::Banner, "Gameplay", nullptr, InterstitialType::Gameplay, false, false, false);
}

class AdsPacing : public test::KitTest {
  protected:
    // Configs receives the same object that config points to, so a test can still change a value
    // through config after Build. The numbers give the limits used below: 30 seconds of menu
    // cooldown, 60 then 120 seconds in a level, and 1.5 seconds of loading screen.
    void SetUp() override {
        KitTest::SetUp();
        config = std::make_shared<RemoteAppConfig>();
        config->MinLevelToShowAd = 1;
        config->InterstitialAdDelay = 30;
        config->InGameInterstitialLoadingTime = 1.5f;
        config->CanShowInLevelInterstitial = true;
        config->InGameInterstitialDelay = {60, 120};
        Configs::RemoteAppConfigs = config;
        game.Subscribe();
        runner = eng::Node::Create("Runner")->AddComponent<Runner>();
    }
    void TearDown() override {
        // The controller must go before the kit is torn down. Left to the member's own destruction
        // it would outlive KitTest::TearDown, because a fixture's members live until the fixture
        // object itself is destroyed.
        ads.reset();
        // The time scale is global and one test sets it to 0, so it is put back for whatever runs
        // next.
        eng::Time::SetTimeScale(1);
        KitTest::TearDown();
    }
    // The ads as the game builds them, counting their pacing from now.
    void Build(bool removeAdsOwned = false) {
        // The old controller is destroyed first. Otherwise make_unique would construct the new one
        // while the old one was still bound, and both would answer the hub for a moment.
        ads.reset();
        // The flag is stored before the controller is built, so ownership is already there at its
        // start. It is only ever set here; a test that loops over owners and non-owners clears it
        // between rows.
        if (removeAdsOwned) PellunKit::Database::DatabaseManager::SetBool("REMOVE_ADS", true);
        ads = std::make_unique<AdsController>(network, mediation, *runner);
    }
    static bool Ask(AdEventData data) { return EventManager::DoFireShowAdEvent(std::move(data)); }
    // Tests cross the pacing delays with Skip, and use Run for waits that end in a step of their
    // own, such as the loading screen and the release.
    static void Skip(double seconds) { eng::Clock::Skip(seconds); }
    Strings Shown() { return std::exchange(network.shown, {}); }

    std::shared_ptr<RemoteAppConfig> config;
    test::FakeGame game;
    test::FakeNetwork network;
    test::FakeMediation mediation;
    Runner* runner = nullptr;
    std::unique_ptr<AdsController> ads;
};

// The refusals come in two kinds. The threshold, the cooldown and remove-ads refuse silently and
// leave the callback uncalled; only a request with no loaded ad reports "not available" and calls
// back with false. Forcing lifts the cooldown but none of the other conditions.
TEST_F(AdsPacing, AnInterstitialNeedsTheLevelTheCooldownAnAdAndNoRemoveAds) {
    struct Row {
        const char* name;
        int level;
        double secondsSinceStart;
        bool forced, loaded, removeAds;
        bool answer;
        Strings heard;
        std::string callback;
    };
    const Strings shownX{"shown x", "interstitial shown x"};
    // Level 0 with a threshold of 1 is refused here, while the banner test below allows the same
    // pair, so the two kinds of ad compare the level differently.
    const std::vector<Row> rows{
        {"below the threshold", 0, 40, false, true, false, false, {}, ""},
        {"forced below the threshold", 0, 40, true, true, false, false, {}, ""},
        {"inside the cooldown", 1, 29.5, false, true, false, false, {}, ""},
        {"after the cooldown", 1, 30.5, false, true, false, true, shownX, ""},
        {"forced inside the cooldown", 1, 1, true, true, false, true, shownX, ""},
        {"nothing loaded", 1, 40, false, false, false, false, {"not available"}, "false"},
        {"forced with nothing loaded", 1, 1, true, false, false, false, {"not available"}, "false"},
        {"remove-ads owned", 5, 40, true, true, true, false, {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PellunKit::Database::DatabaseManager::SetBool("REMOVE_ADS", false);
        Build(row.removeAds);
        game.level = row.level;
        network.interstitialLoaded = row.loaded;
        // Each row has a freshly built controller whose cooldown starts at Build, so rows do not
        // affect each other's timing. Skips of 29.5 and 30.5 fall on either side of the 30-second
        // limit.
        Skip(row.secondsSinceStart);
        Outcome outcome;
        const bool answer = Ask(row.forced ? Forced("x", outcome.Callback()) : Paced("x", outcome.Callback()));
        EXPECT_EQ(answer, row.answer);
        EXPECT_EQ(game.Take(), row.heard);
        EXPECT_EQ(outcome.got, row.callback);
        EXPECT_EQ(Shown(), row.answer ? Strings{"interstitial x"} : Strings{});
    }
}

TEST_F(AdsPacing, OneInterstitialAtATimeAndItsCloseRestartsTheCooldown) {
    Build();
    game.level = 1;
    Skip(31);
    Outcome first, second;
    // A true answer means the request was accepted. The callback stays silent until the ad is
    // closed, which is why first.got is still empty further down.
    EXPECT_TRUE(Ask(Paced("a", first.Callback())));
    game.Take();
    // The second finds the first still up.
    EXPECT_FALSE(Ask(Forced("b", second.Callback())));
    EXPECT_EQ(game.Take(), Strings{"not available"});
    EXPECT_EQ(second.got, "false");
    EXPECT_EQ(first.got, "");

    mediation.OnInterstitialHidden.Invoke();
    EXPECT_EQ(first.got, "true");
    EXPECT_EQ(game.Take(), Strings{"closed"});
    // The cooldown counts from the close; a forced one goes through.
    EXPECT_FALSE(Ask(Paced("c")));
    EXPECT_TRUE(Ask(Forced("d")));
    game.Take();
    mediation.OnInterstitialHidden.Invoke();
    EXPECT_EQ(game.Take(), Strings{}) << "a request that did not ask for it hears no close";
    // The cooldown runs from the latest close, that of the forced "d", so 30.5 seconds after it a
    // paced request passes.
    Skip(30.5);
    EXPECT_TRUE(Ask(Paced("e")));
}

TEST_F(AdsPacing, ARewardedVideoClosedRestartsTheCooldownAndOpensTheGate) {
    Build();
    game.level = 1;
    Skip(31);
    Outcome first;
    EXPECT_TRUE(Ask(Paced("a", first.Callback())));
    // No rewarded video was asked for here. The signal alone releases the asker who is waiting on
    // the interstitial and opens the gate.
    mediation.OnRewardedHidden.Invoke();
    EXPECT_EQ(first.got, "true");
    game.Take();
    EXPECT_FALSE(Ask(Paced("b")));
    // The silence tells the two refusals apart: a closed gate would have reported "not available",
    // so it was the cooldown that stopped "b".
    EXPECT_EQ(game.Take(), Strings{});
    Skip(30.5);
    EXPECT_TRUE(Ask(Paced("c")));
}

TEST_F(AdsPacing, AFailedDisplayReleasesTheAskerAndOpensTheGate) {
    Build();
    game.level = 1;
    Outcome first;
    EXPECT_TRUE(Ask(Forced("a", first.Callback())));
    mediation.OnInterstitialDisplayFailed.Invoke();
    // The callback gets true even though no ad appeared: it means that the asker may go on, not
    // that an ad was seen.
    EXPECT_EQ(first.got, "true");
    game.Take();
    // No time has passed, so the forced request gets through only because the failure opened the
    // gate.
    EXPECT_TRUE(Ask(Forced("b")));
    Frames(1);
    EXPECT_EQ(game.Take(), (Strings{"shown b", "interstitial shown b"}));
}

TEST_F(AdsPacing, AnAskerIsReleasedAfterTwentySecondsOfRealTimeWithTheGateStillClosed) {
    Build();
    game.level = 1;
    Outcome first, second;
    EXPECT_TRUE(Ask(Forced("a", first.Callback())));
    eng::Time::SetTimeScale(0);  // the game stands still under the ad; the release does not
    // 19.5 seconds is short of the 20-second release and one more makes 20.5, past it. With the
    // time scale at 0, a release counted in game time would never come.
    Run(19.5f);
    EXPECT_EQ(first.got, "");
    Run(1);
    EXPECT_EQ(first.got, "true");
    // The slow interstitial may still be up.
    EXPECT_FALSE(Ask(Forced("b", second.Callback())));
    EXPECT_EQ(second.got, "false");
    // The release answered the asker but left the gate shut; it takes the ad's own close to open
    // it.
    mediation.OnInterstitialHidden.Invoke();
    EXPECT_TRUE(Ask(Forced("c")));
}

TEST_F(AdsPacing, InLevelInterstitialsWaitTheTableAndShowAfterTheLoadingScreen) {
    config->MinLevelToShowAd = 3;
    Build();
    game.level = 1;  // the player's second level: 1 + 2 reaches the threshold
    // The first table entry is 60: 59 seconds is refused, and 59 + 1.5 = 60.5 passes. The refused
    // request does not restart the wait.
    Skip(59);
    EXPECT_FALSE(Ask(InLevel()));
    EXPECT_EQ(game.Take(), Strings{});
    Skip(1.5);
    EXPECT_TRUE(Ask(InLevel()));
    EXPECT_EQ(game.Take(), Strings{"open AdLoading"});
    // The request was answered at once, but the network is asked only after the 1.5-second loading
    // time: nothing at 1.4 seconds, the interstitial by 1.6.
    Run(1.4f);
    EXPECT_EQ(Shown(), Strings{}) << "the loading screen's bar fills first";
    Run(0.2f);
    EXPECT_EQ(Shown(), Strings{"interstitial inter_in_level"});
    EXPECT_EQ(game.Take(), (Strings{"shown inter_in_level", "interstitial shown inter_in_level"}));
    mediation.OnInterstitialDisplayed.Invoke();
    EXPECT_EQ(game.Take(), (Strings{"hide AdLoading", "pause view"}));
    mediation.OnInterstitialHidden.Invoke();
    EXPECT_EQ(game.Take(), Strings{});

    // Every later one in the level waits the table's last entry, from the last one displayed.
    Skip(119);
    EXPECT_FALSE(Ask(InLevel()));
    Skip(1.5);
    EXPECT_TRUE(Ask(InLevel()));
    Run(1.6f);
    mediation.OnInterstitialDisplayed.Invoke();
    mediation.OnInterstitialHidden.Invoke();
    // 60.5 seconds would satisfy the first entry, so this refusal shows that the table has moved
    // on to 120.
    Skip(60.5);
    EXPECT_FALSE(Ask(InLevel()));

    // A closed rewarded video counts as the last ad.
    Skip(100);
    // 60.5 + 100 = 160.5 seconds have passed since the last interstitial, enough for the 120
    // entry. The closed video starts the wait again, so 100 is refused and 120.5 passes.
    mediation.OnRewardedHidden.Invoke();
    Skip(100);
    EXPECT_FALSE(Ask(InLevel()));
    Skip(20.5);
    EXPECT_TRUE(Ask(InLevel()));
    Run(1.6f);
    mediation.OnInterstitialDisplayed.Invoke();
    mediation.OnInterstitialHidden.Invoke();

    // The level's end starts the table again.
    ads->ResetInGameInterstitials();
    // The reset puts the 60-second entry back in force; without it, 60.5 seconds would fall short
    // of 120.
    Skip(60.5);
    EXPECT_EQ(ads->InGameInterstitials().IntersCount(), 0);
    game.Take();
    EXPECT_TRUE(Ask(InLevel()));
    EXPECT_EQ(game.Take(), Strings{"open AdLoading"});
}

TEST_F(AdsPacing, InLevelInterstitialsNeedTheSwitchAndTheLevel) {
    config->MinLevelToShowAd = 3;
    config->CanShowInLevelInterstitial = false;
    Build();
    game.level = 1;
    // 61 seconds clears the first table entry, so each refusal below comes from the one condition
    // changed: the switch, then the level (0 + 2 is below 3), then the empty table.
    Skip(61);
    EXPECT_FALSE(Ask(InLevel()));
    config->CanShowInLevelInterstitial = true;
    game.level = 0;
    EXPECT_FALSE(Ask(InLevel()));
    config->InGameInterstitialDelay.clear();
    game.level = 1;
    EXPECT_FALSE(Ask(InLevel())) << "an empty table lets none through";
    EXPECT_EQ(game.Take(), Strings{});
    EXPECT_EQ(Shown(), Strings{});
}

TEST_F(AdsPacing, TheLoadingScreenNeverStaysUpOverTheLevel) {
    Build();
    game.level = 2;
    Skip(61);
    // Refused at the show gate after the in-level pacing let it through.
    EXPECT_TRUE(Ask(Forced("menu")));
    game.Take();
    // The menu interstitial is still up, so the gate refuses after the loading screen has opened.
    // The screen has to come down again in the same call.
    EXPECT_FALSE(Ask(InLevel()));
    EXPECT_EQ(game.Take(), (Strings{"open AdLoading", "hide AdLoading", "not available"}));
    mediation.OnInterstitialHidden.Invoke();

    // The interstitial fails to display: the level resumes, and the next may try.
    Skip(121);
    EXPECT_TRUE(Ask(InLevel()));
    Run(1.6f);
    game.Take();
    mediation.OnInterstitialDisplayFailed.Invoke();
    EXPECT_EQ(game.Take(), (Strings{"hide AdLoading", "resume"}));
    EXPECT_TRUE(ads->Interstitials().CanShowInterstitial());

    // The network never says: after the release time the level resumes all the same.
    Skip(121);
    EXPECT_TRUE(Ask(InLevel()));
    Run(1.6f);
    game.Take();
    // The interstitial is requested from the network at about 1.5 seconds, so 0.1 + 20.1 = 20.2
    // seconds have passed since then, just over the release time.
    Run(20.1f);
    EXPECT_EQ(game.Take(), (Strings{"hide AdLoading", "resume"}));
}

// The answer and the banner are separate results: with the longer tray or below the threshold the
// request is answered true, yet nothing reaches the network. Only remove-ads makes the answer
// false.
TEST_F(AdsPacing, TheBannerShowsOnlyWhereAllowedAndMakesRoomWhenALevelLoads) {
    struct Row {
        const char* name;
        bool removeAds, miniTray;
        int level, minLevel;
        bool answer, shown;
    };
    const std::vector<Row> rows{
        {"allowed from the first level", false, false, 0, 1, true, true},
        {"remove-ads owned", true, false, 5, 1, false, false},
        {"the longer tray in use", false, true, 5, 1, true, false},
        {"below the threshold", false, false, 0, 3, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PellunKit::Database::DatabaseManager::SetBool("REMOVE_ADS", false);
        Build(row.removeAds);
        game.miniTray = row.miniTray;
        game.level = row.level;
        config->MinLevelToShowAd = row.minLevel;
        // The level's load alone reports the room, before any banner is asked for, and only in the
        // row where a banner would be shown.
        EventManager::DoFireOnLoadBannerAdEvent();
        EXPECT_EQ(game.Take(), row.shown ? Strings{"banner room"} : Strings{});
        EXPECT_EQ(Ask(ShowBanner()), row.answer);
        EXPECT_EQ(Shown(), row.shown ? Strings{"banner Gameplay"} : Strings{});
    }
}

TEST_F(AdsPacing, ThePauseKeepsTheBannersRoomWhileRemoveAdsAndTheLongerTrayTakeIt) {
    Build();
    game.level = 2;
    EXPECT_TRUE(Ask(ShowBanner()));
    // The network is told to hide the banner but the game hears nothing, so the layout keeps its
    // room during the pause.
    EventManager::DoFireHideAdEvent(HideBannerOnPause());
    EXPECT_EQ(Shown(), (Strings{"banner Gameplay", "hide banner Gameplay"}));
    EXPECT_EQ(game.Take(), Strings{});
    // The hide event passes over requests that are not banners, so no hide call is made.
    EventManager::DoFireHideAdEvent(Forced("not a banner"));
    EXPECT_EQ(Shown(), Strings{});

    EventManager::DoFireMiniTrayPurchasedEvent();
    EXPECT_EQ(Shown(), Strings{"hide banner MiniTrayPurchased"});
    EXPECT_EQ(game.Take(), Strings{});

    // Bought during a level: the banner goes at once, and no banner or interstitial after.
    EventManager::DoFireRemoveAdsPurchasedEvent();
    EXPECT_EQ(Shown(), Strings{"hide banner RemoveAdsPurchased"});
    EXPECT_EQ(game.Take(), Strings{"banner gone"});
    EXPECT_FALSE(Ask(ShowBanner()));
    EXPECT_FALSE(Ask(Forced("x")));
    // Build is called without its flag, so the ownership can only come from what the purchase
    // event stored.
    Build();
    EXPECT_FALSE(Ask(ShowBanner())) << "the ownership outlives the run";
}

TEST_F(AdsPacing, RewardedVideosReportTheRewardAndStayForRemoveAdsOwners) {
    Build(true);
    Outcome missing, earned;
    network.rewardedLoaded = false;
    EXPECT_FALSE(EventManager::DoFireIsRvLoadedEvent());
    // The answer is true although no video is loaded, so it says nothing about whether one played.
    // The asker learns that from the callback, which gets false.
    EXPECT_TRUE(Ask(Rewarded("free_life", missing.Callback())));
    EXPECT_EQ(missing.got, "false");
    EXPECT_EQ(game.Take(), Strings{"not available"});

    network.rewardedLoaded = true;
    EXPECT_TRUE(EventManager::DoFireIsRvLoadedEvent());
    EXPECT_TRUE(Ask(Rewarded("free_life", earned.Callback())));
    EXPECT_EQ(Shown(), Strings{"rewarded free_life"});
    EXPECT_EQ(earned.got, "");
    // This is the callback that the controller gave to the network. Running it reports the result
    // to the game and passes it on to the asker.
    network.rewardedCallback(true);
    EXPECT_EQ(earned.got, "true");
    EXPECT_EQ(game.Take(), (Strings{"shown free_life", "rv free_life earned"}));
}

TEST_F(AdsPacing, TheControllerStartsTheNetworkAndLetsGoOfEverythingWhenGone) {
    Build();
    EXPECT_EQ(network.initializeCalls, 1);
    // Gone during the in-level wait and with a release pending: neither step comes.
    Skip(61);
    EXPECT_TRUE(Ask(InLevel()));
    ads.reset();
    // 21 seconds outlasts both the 1.5-second loading wait and the 20-second release, so either
    // step would have shown itself by now.
    Run(21);
    EXPECT_EQ(Shown(), Strings{});
    // A listener left behind would be called on a destroyed controller at the next event, so every
    // count must be back to zero.
    EXPECT_EQ(EventManager::OnShowAd.AnswererCount(), 0u);
    EXPECT_EQ(EventManager::IsRemoveAdsPurchased.AnswererCount(), 0u);
    for (auto* signal : {&mediation.OnInterstitialHidden, &mediation.OnInterstitialDisplayed,
                         &mediation.OnInterstitialDisplayFailed, &mediation.OnRewardedHidden})
        EXPECT_EQ(signal->ListenerCount(), 0u);
}

}  // namespace
