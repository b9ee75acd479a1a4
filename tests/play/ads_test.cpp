// Ads in the real game: the test banner under a level and gone on pause, an interstitial card and rewarded cards
// closed by taps with the game standing still under them, a revive bought with a test video, the privacy dialog
// from the settings popup and the hidden debugger on the loading screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "engine/scene/scene.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "platform/ads/local_ads.h"
#include "platform/consent/local_consent.h"
#include "platform/platform_services.h"
#include "services/ads/ads_manager.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Ads::AdType;
using Pellun::Casual::Ads::InterstitialType;
using Pellun::Casual::Quorrel::ZandrillController;
using PellunKit::Events::AdEventData;
using PellunKit::Events::Bind;
using quorrel::drive::Driver;

using play_test::Game;
Pellun::Platform::LocalAds& Ads() { return Pellun::Platform::Local(); }
using play_test::Shows;

// Hears what the ads tell the game.
struct Reports {
    std::vector<std::string> heard;
    void Closed() { heard.push_back("closed"); }
    void BannerState(bool shown) { heard.push_back(shown ? "banner room" : "banner gone"); }
    void Video(PellunKit::Events::RVShownEventData d) { heard.push_back("video " + d.Placement); }
};

class AdsPlay : public ::testing::Test {
  protected:
    // A player past the tutorial, on level `level` (0-based), with the level under way.
    void StartAtLevel(int level) {
        play_test::LaunchPlayer(d, level, {}, [this] {
            EventManager::OnInterstitialClosed += Bind(&reports, &Reports::Closed);
            EventManager::OnBannerAdStateUpdated += Bind(&reports, &Reports::BannerState);
            EventManager::OnRewardedVideoAdShown += Bind(&reports, &Reports::Video);
        });
        if (HasFatalFailure()) return;
        ASSERT_TRUE(play_test::WaitForLevel(d));
    }
    // Taps a node by name; the reason when it could not.
    ::testing::AssertionResult Tap(const std::string& name) { return play_test::Tap(d, name, 0.2); }
    Driver d{{}};
    Reports reports;
};

TEST_F(AdsPlay, ALevelShowsTheTestBannerAndThePauseTakesItAway) {
    StartAtLevel(2);
    ASSERT_NE(Pellun::Casual::Ads::AdsManager::Instance(), nullptr);
    ASSERT_NE(Ads().Banner(), nullptr);
    EXPECT_TRUE(Shows("Test banner"));
    EXPECT_EQ(Ads().BannerPlacement(), "Gameplay");
    EXPECT_EQ(reports.heard, std::vector<std::string>{"banner room"}) << "the level's layout makes room";
    reports.heard.clear();

    EventManager::DoFirePauseGameplayEvent();
    d.Wait(0.2);
    EXPECT_EQ(Ads().Banner(), nullptr);
    EXPECT_FALSE(Shows("Test banner"));
    EXPECT_EQ(reports.heard, std::vector<std::string>{}) << "the pause keeps the banner's room";
    EventManager::DoFireResumeGameplayEvent();
    d.Wait(0.2);
    EXPECT_NE(Ads().Banner(), nullptr);

    // Below the threshold (the level index + 2 under it) the level goes on without one.
    auto& pacing = *PellunKit::Configurations::Configs::RemoteAppConfigs;
    pacing.MinLevelToShowAd = 5;
    EventManager::DoFirePauseGameplayEvent();
    EventManager::DoFireResumeGameplayEvent();
    d.Wait(0.2);
    EXPECT_EQ(Ads().Banner(), nullptr);
    pacing.MinLevelToShowAd = 4;
    EventManager::DoFireResumeGameplayEvent();
    d.Wait(0.2);
    EXPECT_NE(Ads().Banner(), nullptr);

    // Remove-ads bought during the level: the banner goes, with its room.
    EventManager::DoFireRemoveAdsPurchasedEvent();
    d.Wait(0.2);
    EXPECT_EQ(Ads().Banner(), nullptr);
    EXPECT_EQ(reports.heard, std::vector<std::string>{"banner gone"});
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(AdsPlay, TheBannerGoesWhenTheLevelIsLost) {
    StartAtLevel(2);
    ASSERT_NE(Ads().Banner(), nullptr);
    ZandrillController* g = Game();
    d.Wait(g->GetClock()->RemainingTime() + 2);
    ASSERT_EQ(g->Flow()->TimeOuts(), 1);
    EXPECT_EQ(Ads().Banner(), nullptr);
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(AdsPlay, AnInLevelInterstitialComesAfterAMergeBehindTheLoadingScreen) {
    // A level of eight kinds: one merged leaves the six an in-level interstitial needs in the ball.
    StartAtLevel(5);
    ASSERT_GE(Game()->GetProps()->RemainingProps(), 7);
    auto& pacing = *PellunKit::Configurations::Configs::RemoteAppConfigs;
    pacing.CanShowInLevelInterstitial = true;
    pacing.InGameInterstitialDelay = {5};
    d.Wait(5);
    ZandrillController* g = Game();
    const int kind = g->GetProps()->RemainingPropsIds().front();
    auto open = [] {
        auto screens = Driver::OpenScreens();
        return std::find(screens.begin(), screens.end(), "AdLoading") != screens.end();
    };
    for (auto* p : g->GetProps()->PropsOf(kind)) {
        if (open()) break;
        g->GetProps()->PropSelected(p);
        d.Wait(0.3);
    }
    for (int i = 0; i < 20 && !open(); ++i) d.Wait(0.1);
    ASSERT_TRUE(open()) << "the merge asks for the in-level interstitial";
    EXPECT_EQ(Ads().Card(), nullptr) << "the bar fills first";
    d.Wait(pacing.InGameInterstitialLoadingTime + 0.3f);
    ASSERT_NE(Ads().Card(), nullptr);
    EXPECT_FALSE(open());
    EXPECT_TRUE(Shows("inter_in_level"));
    d.Wait(3);
    ASSERT_TRUE(Tap("CloseButton"));
    EXPECT_EQ(Ads().Card(), nullptr);
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(AdsPlay, TheGameStandsStillUnderATestAdAndGoesOnWhenItCloses) {
    StartAtLevel(3);
    // Lost by time and retried: the interstitial that follows covers the level played again.
    d.Wait(Game()->GetClock()->RemainingTime() + 2);
    d.Wait(PellunKit::Configurations::Configs::ViewConfigs->AdButtonDuration + 1);
    ASSERT_TRUE(Tap("RetryButton"));
    d.Wait(2);
    ASSERT_NE(Ads().Card(), nullptr);
    EXPECT_TRUE(Shows("inter_level_fail_retry"));
    const int clock = Game()->GetClock()->RemainingTime();
    d.Wait(6);
    EXPECT_EQ(Game()->GetClock()->RemainingTime(), clock) << "the clock ran on under the ad";
    ASSERT_TRUE(Tap("CloseButton"));
    EXPECT_EQ(Ads().Card(), nullptr);
    // The retry's pre-level screen and then its mini tray offer hold the level too, until each is passed.
    ASSERT_TRUE(play_test::PassLevelBoosters(d));
    d.Wait(1.5);
    ASSERT_TRUE(Tap("NoThanksButton"));
    d.Wait(3);
    EXPECT_LT(Game()->GetClock()->RemainingTime(), clock);
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(AdsPlay, TheTestAdCardsCoverTheGameAndCloseByTaps) {
    StartAtLevel(3);
    d.Wait(30);  // the cooldown since the start
    reports.heard.clear();
    std::string outcome;
    auto keep = [&outcome](bool r) { outcome = r ? "true" : "false"; };
    ASSERT_TRUE(EventManager::DoFireShowAdEvent(AdEventData(AdType::Interstitial, "inter_level_complete_continue", keep,
                                                            InterstitialType::Menu, true, false, false)));
    d.Wait(0.3);
    ASSERT_NE(Ads().Card(), nullptr);
    EXPECT_TRUE(Shows("TEST AD"));
    EXPECT_TRUE(Shows("inter_level_complete_continue"));
    EXPECT_FALSE(Tap("CloseButton")) << "the close button waits for the countdown";
    EXPECT_FALSE(Tap("LeaveButton")) << "an interstitial cannot be left early";
    d.Wait(3);
    ASSERT_TRUE(Tap("CloseButton"));
    EXPECT_EQ(Ads().Card(), nullptr);
    EXPECT_EQ(outcome, "true");
    EXPECT_EQ(reports.heard, std::vector<std::string>{"closed"});

    // A rewarded video left early gives nothing; one watched to the end gives its reward.
    outcome.clear();
    ASSERT_TRUE(EventManager::DoFireShowAdEvent(AdEventData(AdType::RewardedVideo, "skip_level", keep)));
    d.Wait(1);
    ASSERT_TRUE(Tap("LeaveButton"));
    EXPECT_EQ(Ads().Card(), nullptr);
    EXPECT_EQ(outcome, "");
    d.Wait(1.2);  // the next video loads
    ASSERT_TRUE(EventManager::DoFireIsRvLoadedEvent());
    ASSERT_TRUE(EventManager::DoFireShowAdEvent(AdEventData(AdType::RewardedVideo, "skip_level", keep)));
    d.Wait(5.1);
    EXPECT_EQ(outcome, "true") << "the reward comes when the countdown ends";
    ASSERT_TRUE(Tap("CloseButton"));
    EXPECT_EQ(Ads().Card(), nullptr);
    EXPECT_EQ(reports.heard, (std::vector<std::string>{"closed", "video skip_level"}));

    // With nothing to show the asker hears so at once.
    Ads().Settings.NoFill = true;
    d.Wait(0.1);
    ASSERT_TRUE(EventManager::DoFireShowAdEvent(AdEventData(AdType::RewardedVideo, "skip_level", keep)));
    d.Wait(1.2);
    outcome.clear();
    ASSERT_TRUE(EventManager::DoFireShowAdEvent(AdEventData(AdType::RewardedVideo, "skip_level", keep)));
    EXPECT_EQ(outcome, "false");
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(AdsPlay, TheDebuggerHidesBehindTheTitleAndThePrivacyDialogBehindTheSettings) {
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    // The title stays up for the first launch's whole wait: the ad service, and with it the remote configuration,
    // is slow to start.
    Ads().Settings.InitializeSeconds = 30;
    d.Wait(0.5);
    // Quick taps, as a developer gives them while the title is up.
    auto tapTitle = [this](int taps) {
        std::string error;
        for (int tap = 0; tap < taps; ++tap) {
            ASSERT_TRUE(d.Tap("Title", error)) << error;
            d.Wait(0.05);
        }
    };
    tapTitle(9);
    EXPECT_EQ(Ads().Debugger(), nullptr);
    tapTitle(1);
    ASSERT_NE(Ads().Debugger(), nullptr);
    EXPECT_TRUE(Shows("AD UNITS"));
    auto close = [this](Pellun::Platform::LocalPopup* popup) {
        auto point = d.ScreenPointOf(popup->CloseButton->GetNode());
        ASSERT_TRUE(point);
        d.TapAt(*point);
        d.Wait(0.2);
    };
    close(Ads().Debugger());
    EXPECT_EQ(Ads().Debugger(), nullptr);
    // The count starts again: the twentieth tap opens it once more.
    tapTitle(9);
    EXPECT_EQ(Ads().Debugger(), nullptr);
    tapTitle(1);
    ASSERT_NE(Ads().Debugger(), nullptr);
    close(Ads().Debugger());

    d.Wait(9);
    EventManager::DoFireShowViewEvent(UIViewDataModel(PellunKit::UIView::Views::Settings, true));
    d.Wait(0.6);
    ASSERT_NE(Driver::FindActive("PrivacyButton"), nullptr) << "the local consent module's dialog applies";
    ASSERT_TRUE(Tap("PrivacyButton"));
    auto& consent = Pellun::Platform::LocalConsentModule();
    ASSERT_NE(consent.Dialog(), nullptr);
    EXPECT_TRUE(Shows("PRIVACY"));
    close(consent.Dialog());
    EXPECT_EQ(consent.Dialog(), nullptr);
    EXPECT_NE(Driver::FindActive("Settings"), nullptr) << "the settings popup stays under it";
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(AdsPlay, ARevivesVideoIsATestCardThatRevivesOnlyWhenWatchedToTheEnd) {
    StartAtLevel(3);
    ZandrillController* g = Game();
    d.Wait(g->GetClock()->RemainingTime() + 2);
    ASSERT_NE(Driver::FindActive("OutOfTime"), nullptr);
    // Left early: nothing is given, and the screen still offers its ways on.
    ASSERT_TRUE(Tap("OutOfTime/AdButton"));
    ASSERT_NE(Ads().Card(), nullptr);
    EXPECT_TRUE(Shows("out_of_time"));
    ASSERT_TRUE(Tap("LeaveButton"));
    EXPECT_EQ(Ads().Card(), nullptr);
    EXPECT_TRUE(g->Flow()->IsLevelFailed());
    EXPECT_NE(Driver::FindActive("OutOfTime"), nullptr);
    // Watched to the end: the clock gets its extra time and the level plays on.
    d.Wait(Ads().Settings.LoadSeconds + 0.2f);
    ASSERT_TRUE(Tap("OutOfTime/AdButton"));
    ASSERT_NE(Ads().Card(), nullptr);
    d.Wait(Ads().Settings.RewardedSeconds + 0.2f);
    ASSERT_TRUE(Tap("CloseButton"));
    d.Wait(1);
    EXPECT_EQ(Driver::FindActive("OutOfTime"), nullptr);
    EXPECT_FALSE(g->Flow()->IsLevelFailed());
    EXPECT_GT(g->GetClock()->RemainingTime(), 0);
    EXPECT_EQ(reports.heard.back(), "video out_of_time");
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
