// The level skip's rules: when the HUD offers it, the free first skip, the video skip and the loss counters that
// survive a restart of the game and fall back on a win.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "kit/config/configs.h"
#include "kit/config/zandrill_view_config.h"
#include "kit/events/event_manager.h"
#include "level_features/skip/level_skip.h"
#include "tests/engine/fixture.h"

namespace {

using Pellun::Casual::Quorrel::ILevelSkip;
using Pellun::Casual::Quorrel::LevelSkip;
using PellunKit::Configurations::Configs;
using PellunKit::Events::AdEventData;
using PellunKit::Events::Bind;

// Stands for the running level. LevelSkip gets a pointer to it, and the count tells whether a skip
// was really carried out or only requested.
struct Match : ILevelSkip {
    int skips = 0;
    void SkipLevel() override { ++skips; }
};

// The ad service as the skip sees it: whether a video is loaded, and the requests it got.
struct Videos {
    bool loaded = true;
    std::vector<AdEventData> asked;
    bool IsLoaded() { return loaded; }
    // Keeps the whole request and never calls back, so that a test decides when, and with what
    // result, the video ends.
    bool Show(AdEventData ad) {
        asked.push_back(ad);
        return true;
    }
};

// What the game flow hears of attempts.
struct Attempts {
    std::vector<std::string> heard;
    void Attempt(LevelFailState s) { heard.push_back(eng::EnumName(s)); }
    void Cleared() { heard.push_back("cleared"); }
};

class SkipRules : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        // The saved values live in the test's own data directory, and they must be open before a
        // LevelSkip is built, since it takes its counters from there.
        ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
        EventManager::ClearAllListeners();
        auto view = std::make_shared<ZandrillViewConfig>();
        // The counters start at 1, not 0, so a threshold of 3 is reached by the second loss of a
        // kind: 1 + 2 = 3.
        view->ShowSkipInGameAfterOutOfTimeAttempts = 3;
        view->ShowSkipInGameAfterOutOfSlotsAttempts = 3;
        Configs::ZandrillViewConfigs = view;
        EventManager::IsRvLoaded += Bind(&videos, &Videos::IsLoaded);
        EventManager::OnShowAd += Bind(&videos, &Videos::Show);
        EventManager::OnLevelAttempt += Bind(&attempts, &Attempts::Attempt);
        EventManager::OnClearLevelAttempts += Bind(&attempts, &Attempts::Cleared);
        // Built last, when the preferences, the configuration and the listeners it works with are
        // in place.
        skip = std::make_unique<LevelSkip>(&match);
    }
    void TearDown() override {
        // Goes first, while the events and the configuration it was using still exist.
        skip.reset();
        EventManager::ClearAllListeners();
        Configs::ZandrillViewConfigs.reset();
        EngineTest::TearDown();
    }
    void Lose(const std::vector<LevelFailState>& losses) {
        for (LevelFailState s : losses) skip->OnLevelAttempt(s);
    }
    Match match;
    Videos videos;
    Attempts attempts;
    std::unique_ptr<LevelSkip> skip;
};

TEST_F(SkipRules, TheHudOffersTheSkipAfterEnoughLossesOfOneKindAndNeverOnADailyChallenge) {
    using S = LevelFailState;
    struct Row {
        const char* name;
        // Time-outs and full trays are counted apart. One of each leaves both counters at 2, below
        // the threshold of 3, and a restart by the player raises neither.
        std::vector<S> losses;
        LevelType type;
        bool offered;
    } rows[] = {
        {"no loss", {}, LevelType::Normal, false},
        {"one time-out", {S::OutOfTime}, LevelType::Normal, false},
        {"two time-outs", {S::OutOfTime, S::OutOfTime}, LevelType::Normal, true},
        {"two full trays", {S::OutOfSlots, S::OutOfSlots}, LevelType::Normal, true},
        {"one of each", {S::OutOfTime, S::OutOfSlots}, LevelType::Normal, false},
        {"restarts count nothing", {S::UserRestarted, S::UserRestarted, S::OutOfTime}, LevelType::Normal, false},
        {"daily challenge",
         {S::OutOfTime, S::OutOfTime, S::OutOfSlots, S::OutOfSlots},
         LevelType::DailyChallenge,
         false},
    };
    for (const Row& row : rows) {
        // All rows share one LevelSkip, so the counters must be back at their start before each.
        skip->OnClearLevelAttempts();
        skip->OnLevelTypeChange(row.type);
        Lose(row.losses);
        EXPECT_EQ(EventManager::DoFireCanShowSkipInGameEvent(), row.offered) << row.name;
        // The level-fail offer is a separate question and stays false in every row, even where the
        // HUD offers the skip.
        EXPECT_FALSE(EventManager::DoFireCanShowSkipInLevelFailEvent()) << row.name;
    }
}

TEST_F(SkipRules, LossesAreSavedAcrossARestartAndAWinClearsThem) {
    // One loss of each kind takes each counter from 1 to 2; the restart between them is only
    // passed on to the listeners.
    Lose({LevelFailState::OutOfTime, LevelFailState::UserRestarted, LevelFailState::OutOfSlots});
    EXPECT_EQ(attempts.heard, (std::vector<std::string>{"OutOfTime", "UserRestarted", "OutOfSlots"}))
        << "the game flow counts every attempt, restarts too";
    // The new object is built before the assignment destroys the old one. The old one must
    // therefore take away only its own listeners, or the events fired below would find nobody.
    skip = std::make_unique<LevelSkip>(&match);  // the game started again
    EXPECT_EQ(skip->OutOfTimeAttempts(), 2);
    EXPECT_EQ(skip->OutOfSlotsAttempts(), 2);
    // The third step, 2 + 1 = 3, shows that counting goes on from the saved value.
    skip->OnLevelAttempt(LevelFailState::OutOfTime);
    EXPECT_TRUE(EventManager::DoFireCanShowSkipInGameEvent());

    skip->OnClearLevelAttempts();
    EXPECT_EQ(attempts.heard.back(), "cleared");
    EXPECT_EQ(skip->OutOfTimeAttempts(), 1);
    EXPECT_EQ(skip->OutOfSlotsAttempts(), 1);
    EXPECT_FALSE(EventManager::DoFireCanShowSkipInGameEvent());
}

TEST_F(SkipRules, TheFirstSkipIsFreeAndStaysSpentAfterARestart) {
    EXPECT_FALSE(EventManager::DoFireHasPlayerUsedFreeSkipEvent());
    EXPECT_TRUE(EventManager::DoFireOnSkipLevelEvent());
    EXPECT_EQ(match.skips, 1);
    EXPECT_TRUE(videos.asked.empty()) << "no video for the free skip";
    EXPECT_TRUE(EventManager::DoFireIsSkipUsedEvent());
    // Starting a level clears the mark that this level was skipped, but not the saved fact that
    // the free skip is spent.
    skip->StartGame();
    EXPECT_FALSE(EventManager::DoFireIsSkipUsedEvent()) << "the next level was not skipped";

    skip = std::make_unique<LevelSkip>(&match);
    EXPECT_TRUE(EventManager::DoFireHasPlayerUsedFreeSkipEvent());
    // True means that the request was accepted. The skip itself only comes with the video's
    // reward, so the count stays at 1.
    EXPECT_TRUE(EventManager::DoFireOnSkipLevelEvent());
    EXPECT_EQ(match.skips, 1) << "the second skip waits for its video";
    ASSERT_EQ(videos.asked.size(), 1u);
}

TEST_F(SkipRules, ALaterSkipNeedsAWatchedVideo) {
    EventManager::DoFireOnSkipLevelEvent();  // the free one
    match.skips = 0;

    videos.loaded = false;
    // The refusal has to come before any request, so the ad service must not have been asked at
    // all.
    EXPECT_FALSE(EventManager::DoFireOnSkipLevelEvent()) << "no video loaded: refused";
    EXPECT_TRUE(videos.asked.empty());

    videos.loaded = true;
    skip->StartGame();
    EXPECT_TRUE(EventManager::DoFireOnSkipLevelEvent());
    ASSERT_EQ(videos.asked.size(), 1u);
    // A reference into the vector, good only until the next request is added, which may move the
    // elements. It is not used after the second request below.
    const AdEventData& ad = videos.asked[0];
    EXPECT_EQ(ad.AdType, Pellun::Casual::Ads::AdType::RewardedVideo);
    EXPECT_EQ(ad.Placement, "skip_level");
    EXPECT_EQ(ad.InterstitialType, Pellun::Casual::Ads::InterstitialType::Menu);
    EXPECT_TRUE(ad.InvokeCallbackOnClose);
    EXPECT_FALSE(ad.ForceShow);
    EXPECT_FALSE(ad.IsInGameAd);
    // The callback is run by hand, first as a failure and then as a reward, to show that the level
    // is skipped by the result and not by the video having ended.
    ad.CallBack(false);
    EXPECT_EQ(match.skips, 0) << "a video left early skips nothing";
    EXPECT_FALSE(EventManager::DoFireIsSkipUsedEvent());
    ad.CallBack(true);
    EXPECT_EQ(match.skips, 1);
    EXPECT_TRUE(EventManager::DoFireIsSkipUsedEvent());

    // A video that ends after the game let the skip go changes nothing.
    EXPECT_TRUE(EventManager::DoFireOnSkipLevelEvent());
    // Copied out so that it can outlive the LevelSkip destroyed on the next line. Run after that,
    // it must not reach the destroyed object or the match, so the count stays at 1.
    auto late = videos.asked.back().CallBack;
    skip.reset();
    late(true);
    EXPECT_EQ(match.skips, 1);
}

}  // namespace
