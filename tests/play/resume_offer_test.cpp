// The resume screen in the real game: a level interrupted with only its HUD open waits behind it until resume is
// tapped, a relaunched level too; never on the first level, nor over another screen; and the resume tap leads to
// the special offer when it is due, else to the premium toy's video offer or to an interstitial (forced for a
// relaunched level) as the configuration says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/zandrill/zandrill_controller.h"
#include "kit/config/configs.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using PellunKit::Configurations::Configs;
using play_test::Game;
using quorrel::drive::Driver;

bool Held() { return Driver::FindActive("GamePauseForOffer") != nullptr; }
bool ClockRuns() { return Game() && Game()->GetClock()->IsClockRunning(); }

// The first level index on which the premium toy's video offer may come.
int FirstPremiumOfferLevel() { return play_test::BallGameSetting("MinLevelToShowPremiumPropsRvOffer") - 1; }

class ResumeOffer : public ::testing::Test {
  protected:
    void Away() {
        d.Background();
        d.Skip(30);
        d.Foreground();
        d.Wait(0.5);
    }
    Driver d{{}};
};

TEST_F(ResumeOffer, ALevelLeftForTheBackgroundWaitsBehindTheScreenUntilResumeIsTapped) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 3));
    ASSERT_TRUE(ClockRuns());
    Away();
    ASSERT_TRUE(Held());
    const int left = Game()->GetClock()->RemainingTime();
    d.Wait(3);
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(Game()->GetClock()->RemainingTime(), left) << "the level waits";
    ASSERT_TRUE(play_test::PassResumeScreen(d));
    d.Wait(2);
    EXPECT_TRUE(ClockRuns());
    EXPECT_LT(Game()->GetClock()->RemainingTime(), left);
    EXPECT_TRUE(play_test::IsOpen("GameplayHud"));
    EXPECT_FALSE(play_test::IsOpen("PremiumPropRvOffer")) << "no follow-up offer by default in these tests";
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(ResumeOffer, ARelaunchedLevelWaitsBehindTheScreenAndAPreLevelScreenUnderItStillStartsTheLevel) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 5));
    d.Wait(3);
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    for (int i = 0; i < 600 && !Held(); ++i) d.Wait(1.0 / 60);
    ASSERT_TRUE(Held()) << "the level left in progress comes back held";
    ASSERT_TRUE(play_test::LevelUnderWay() || play_test::WaitForScreen(d, "GameplayHud"));
    d.Wait(2);
    ASSERT_TRUE(Held());
    const int left = Game()->GetClock()->RemainingTime();
    d.Wait(3);
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(Game()->GetClock()->RemainingTime(), left);
    ASSERT_TRUE(play_test::PassResumeScreen(d));
    d.Wait(2);
    EXPECT_TRUE(ClockRuns());
    d.Close();

    // With its pre-level screen still to pass, the resume leaves the level waiting for play.
    ASSERT_NO_FATAL_FAILURE(play_test::LaunchPlayer(d, 5, {{"OfferedLevelBoosterKeyNormal", "-1"}}));
    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelBoosters"));
    const int full = Game()->GetClock()->RemainingTime();
    d.Wait(4);
    EXPECT_FALSE(ClockRuns()) << "nothing runs behind the pre-level screen";
    EXPECT_EQ(Game()->GetClock()->RemainingTime(), full);
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_TRUE(ClockRuns());
    EXPECT_GE(Game()->GetClock()->RemainingTime(), full - 3);
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(ResumeOffer, OverThePauseScreenAndOnTheFirstLevelNoScreenOpens) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 3));
    ASSERT_TRUE(play_test::Tap(d, "PauseButton"));
    Away();
    EXPECT_FALSE(Held());
    EXPECT_TRUE(play_test::IsOpen("LevelPause"));
    ASSERT_TRUE(play_test::Tap(d, "LevelPause/Container/ResumeButton", 1));
    EXPECT_TRUE(ClockRuns());

    // The first level is held neither when relaunched nor after the background: it goes on by itself.
    d.Close();
    ASSERT_NO_FATAL_FAILURE(play_test::LaunchPlayer(d, 0));
    for (double end = d.Seconds() + 20; d.Seconds() < end && !play_test::LevelUnderWay(); d.Wait(0.25)) {
        ASSERT_FALSE(Held()) << "the relaunched first level";
        play_test::PassLevelBoosters(d);
    }
    ASSERT_TRUE(play_test::LevelUnderWay());
    d.Wait(1);
    ASSERT_TRUE(ClockRuns());
    Away();
    EXPECT_FALSE(Held());
    d.Wait(1);
    EXPECT_TRUE(ClockRuns());
}

TEST_F(ResumeOffer, TheResumeTapLeadsToTheVideoOfferOrToAnInterstitialAsConfigured) {
    // Always the video offer: the premium toy is offered over the level (from the level where such offers begin).
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, FirstPremiumOfferLevel()));
    Configs::ZandrillGameConfigs->ProbabilityToShowRvOfferOnResume = 1;
    Away();
    ASSERT_TRUE(play_test::PassResumeScreen(d));
    d.Wait(1);
    EXPECT_TRUE(play_test::IsOpen("PremiumPropRvOffer"));
    EXPECT_FALSE(ClockRuns()) << "the offer holds the level in its turn";
    d.Close();

    // Never the video offer, and interstitials on resume: the first resume asks for one at once.
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 12));
    Configs::RemoteAppConfigs->CanShowInterOnResume = true;
    for (int i = 0; i < 40 && !Pellun::Platform::Local().IsInterstitialReady(Configs::AppConfigs->InterstitialAdUnit());
         ++i)
        d.Wait(0.25);
    Away();
    ASSERT_TRUE(play_test::PassResumeScreen(d));
    d.Wait(0.5);
    auto* card = Pellun::Platform::Local().Card();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->IsRewarded());
    EXPECT_FALSE(Held()) << "the interstitial's own pause does not bring the screen back";
    play_test::CloseAnyCard(d, 1);
    EXPECT_FALSE(Held());
    EXPECT_TRUE(ClockRuns());
    EXPECT_NE(Driver::SavedValue("LastInterTimeOnGameResumePrefTime"), "");
}

TEST_F(ResumeOffer, AfterLongInTheBackgroundTheResumeTapOpensTheDueSpecialOfferBeforeAnyVideoOffer) {
    // A level on which both the special offer and the premium toy's video offer may come.
    const int level = std::max(FirstPremiumOfferLevel(), play_test::GameSetting("SpecialOfferMinLevelToShow"));
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, level));
    Configs::ZandrillGameConfigs->ProbabilityToShowRvOfferOnResume = 1;
    d.Background();
    d.Skip(Configs::GameConfigs->MinTimeToShowSpecialOfferOnLaunch + 1);
    d.Foreground();
    d.Wait(0.5);
    ASSERT_TRUE(play_test::PassResumeScreen(d));
    ASSERT_TRUE(play_test::WaitForScreen(d, "SpecialOffer", 2));
    EXPECT_FALSE(play_test::IsOpen("PremiumPropRvOffer"));
    const int left = Game()->GetClock()->RemainingTime();
    d.Wait(2);
    EXPECT_EQ(Game()->GetClock()->RemainingTime(), left) << "the offer holds the level";
    ASSERT_TRUE(play_test::Tap(d, "SpecialOffer/Container/ExitButton", 1));
    EXPECT_FALSE(play_test::IsOpen("SpecialOffer"));
    EXPECT_TRUE(ClockRuns());
    EXPECT_EQ(d.Errors(), 0);
}

TEST_F(ResumeOffer, ARelaunchedLevelsResumeAsksForItsInterstitialPastThePacing) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 12));
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    const double launched = d.Seconds();
    auto& ads = Pellun::Platform::Local();
    // A menu interstitial this soon after launch is within the pacing interval: only a forced one shows.
    for (int i = 0; i < 40 && !(Held() && ads.IsInterstitialReady(Configs::AppConfigs->InterstitialAdUnit())); ++i)
        d.Wait(0.25);
    ASSERT_TRUE(Held());
    // The remote configuration has arrived by now.
    Configs::ZandrillGameConfigs->ProbabilityToShowRvOfferOnResume = 0;
    Configs::RemoteAppConfigs->CanShowInterOnResume = true;
    ASSERT_LT(d.Seconds() - launched, Configs::RemoteAppConfigs->InterstitialAdDelay);
    ASSERT_TRUE(play_test::PassResumeScreen(d));
    d.Wait(0.5);
    ASSERT_NE(ads.Card(), nullptr) << "the relaunched level's interstitial is forced";
    EXPECT_FALSE(ads.Card()->IsRewarded());
    play_test::CloseAnyCard(d, 1);
    EXPECT_FALSE(Held());
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_TRUE(ClockRuns());
}

TEST_F(ResumeOffer, AnInLevelInterstitialLeavesTheLevelHeldBehindTheSecondLayoutWhoseResumeOffersNothing) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, FirstPremiumOfferLevel()));
    auto& remote = *Configs::RemoteAppConfigs;
    remote.CanShowInLevelInterstitial = true;
    remote.InGameInterstitialDelay = {5};
    // A resume from the ordinary layout would now offer the premium toy.
    Configs::ZandrillGameConfigs->ProbabilityToShowRvOfferOnResume = 1;
    d.Wait(5);
    auto& ads = Pellun::Platform::Local();
    const int kind = Game()->GetProps()->RemainingPropsIds().front();
    for (auto* p : Game()->GetProps()->PropsOf(kind)) {
        Game()->GetProps()->PropSelected(p);
        d.Wait(0.3);
    }
    for (int i = 0; i < 40 && !ads.Card(); ++i) d.Wait(0.1);
    ASSERT_NE(ads.Card(), nullptr) << "the merge brings the in-level interstitial";
    play_test::CloseAnyCard(d, 0.5);
    EXPECT_TRUE(Held());
    EXPECT_NE(Driver::FindActive("GamePauseForOffer/SecondGroup/ResumeButton"), nullptr);
    EXPECT_EQ(Driver::FindActive(play_test::kResume), nullptr);
    const int left = Game()->GetClock()->RemainingTime();
    d.Wait(3);
    EXPECT_EQ(Game()->GetClock()->RemainingTime(), left) << "the level waits";

    ASSERT_TRUE(play_test::Tap(d, "GamePauseForOffer/SecondGroup/ResumeButton", 2));
    EXPECT_FALSE(Held());
    EXPECT_TRUE(ClockRuns());
    EXPECT_FALSE(play_test::IsOpen("PremiumPropRvOffer"));
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
