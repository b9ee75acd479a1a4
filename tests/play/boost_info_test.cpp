// A booster's one-time introduction in the real game, by taps: reaching the level at which an in-level booster
// unlocks opens its info once; the clock stands still while it shows and runs after the claim, which changes no
// count and flies three icons into the booster's button; a retry does not show it again; two kinds unlocking at
// one level are introduced one per start. And the home screen's fly-in of boosters won away from a level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "economy/boosters/level_boosters_state.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "level_features/boosters/boosters_reward_view.h"
#include "level_features/boosters/info/booster_info_view.h"
#include "meta/home/boosts_reward_view.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::LevelBoostersState;
using PellunKit::Configurations::Configs;
using play_test::Game;
using play_test::IsOpen;
using quorrel::drive::Driver;

constexpr const char* kClaim = "BoostInfo/Container/ClaimButton";
// The hint unlocks at level 4, the first of the in-level kinds (0-based index).
constexpr int kHintLevel = 3;
// On the home screen, no in-level booster introduced yet.
const play_test::SavedValues kNewPlayer{
    {"isAlreadyLoaded", "0"}, {"BoostInfo_Hint", "0"}, {"BoostInfo_Freeze", "0"}, {"BoostInfo_Shuffle", "0"}};

LevelBoostModel& Model(LevelBoostType type) {
    for (LevelBoostModel& model : Configs::ZandrillGameConfigs->LevelBoosters)
        if (model.Type == type) return model;
    throw std::out_of_range("no such booster");
}
int Count(LevelBoostType type) { return LevelBoostersState::GetLevelBoosterCount(type, Model(type).DefaultCount); }
bool Introduced(const std::string& kind) { return Driver::SavedValue("BoostInfo_" + kind) == "1"; }
BoosterInfoView* Info() {
    eng::Node* screen = Driver::FindActive("BoostInfo");
    return screen ? screen->GetComponent<BoosterInfoView>() : nullptr;
}

class BoostInfo : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    ::testing::AssertionResult Tap(const std::string& name) { return play_test::Tap(d, name, 0.3); }
    // From the home screen into level `level` (0-based) for the first time, as a player presses play.
    void PlayFromHome(int level) {
        ASSERT_NO_FATAL_FAILURE(play_test::LaunchPlayer(d, level, kNewPlayer));
        ASSERT_TRUE(play_test::WaitForScreen(d, "GameMenu"));
        for (double end = d.Seconds() + 5; d.Seconds() < end && !Driver::FindActive("StartButton");) d.Wait(0.1);
        ASSERT_TRUE(Tap("StartButton"));
        ASSERT_TRUE(play_test::WaitForLevel(d));
    }
    // The level lost on time and retried from the out-of-time screen, past its offers.
    void LoseAndRetry() {
        d.Wait(Game()->GetClock()->RemainingTime() + 2);
        ASSERT_TRUE(IsOpen("OutOfTime"));
        d.Wait(Configs::ViewConfigs->AdButtonDuration + 0.5);
        ASSERT_TRUE(Tap("OutOfTime/GiveUp/RetryButton"));
        for (int i = 0; i < 3 && Pellun::Platform::Local().Card(); ++i) {
            d.Wait(Pellun::Platform::Local().Settings.RewardedSeconds + 0.2f);
            ASSERT_TRUE(Tap("CloseButton"));
        }
        ASSERT_TRUE(play_test::WaitForLevel(d));
    }
    // The kind whose info is open once the level's start step has run, or "" when none opens.
    std::string InfoShown() {
        play_test::WaitForScreen(d, "BoostInfo", 2);
        BoosterInfoView* info = Info();
        return info ? eng::EnumName(info->ShownType()) : "";
    }
    // Claims the open info: it closes, the clock runs again unless a retry's mini-tray offer still stands under
    // it, and three icons of the kind land on its button.
    void Claim(const std::string& rewardView) {
        ASSERT_TRUE(Tap(kClaim));
        d.Wait(0.5);
        EXPECT_FALSE(IsOpen("BoostInfo"));
        EXPECT_EQ(Game()->GetClock()->IsClockRunning(), !IsOpen("MiniTrayOfferView"));
        d.Wait(1.5);
        eng::Node* node = Driver::FindActive(rewardView);
        ASSERT_NE(node, nullptr) << rewardView;
        EXPECT_EQ(node->GetComponent<BoostersRewardView>()->Arrivals(), 3);
    }
    Driver d{{}};
};

TEST_F(BoostInfo, TheHintIsIntroducedOnceAtItsLevelWithTheClockStoppedAndNoCountChanged) {
    ASSERT_NO_FATAL_FAILURE(PlayFromHome(kHintLevel));
    ASSERT_EQ(Model(LevelBoostType::Hint).UnlockLevel, kHintLevel + 1);
    const std::vector<int> counts{Count(LevelBoostType::Hint), Count(LevelBoostType::Freeze),
                                  Count(LevelBoostType::Shuffle)};
    ASSERT_EQ(InfoShown(), "Hint");
    EXPECT_TRUE(Introduced("Hint"));
    EXPECT_FALSE(Introduced("Freeze"));
    EXPECT_TRUE(play_test::Shows("HINT"));
    EXPECT_TRUE(play_test::Shows(Model(LevelBoostType::Hint).BoostDescription));
    EXPECT_TRUE(play_test::Shows("CLAIM"));

    // The level waits while the booster is shown.
    EXPECT_FALSE(Game()->GetClock()->IsClockRunning());
    const int remaining = Game()->GetClock()->RemainingTime();
    d.Wait(3);
    EXPECT_EQ(Game()->GetClock()->RemainingTime(), remaining);

    ASSERT_NO_FATAL_FAILURE(Claim("GameplayHud/Rewards/Hint"));
    EXPECT_LT(Game()->GetClock()->RemainingTime(), remaining);
    EXPECT_EQ(
        (std::vector<int>{Count(LevelBoostType::Hint), Count(LevelBoostType::Freeze), Count(LevelBoostType::Shuffle)}),
        counts);

    // A retry of the level is not introduced to the hint again.
    ASSERT_NO_FATAL_FAILURE(LoseAndRetry());
    EXPECT_EQ(InfoShown(), "");
    d.Wait(2);
    EXPECT_FALSE(IsOpen("BoostInfo"));
}

TEST_F(BoostInfo, TwoKindsUnlockingAtOneLevelAreIntroducedOnePerStart) {
    ASSERT_NO_FATAL_FAILURE(play_test::LaunchPlayer(d, kHintLevel, kNewPlayer));
    ASSERT_TRUE(play_test::WaitForScreen(d, "GameMenu"));
    // Once the loading has read the configuration: the shuffle unlocks together with the hint, after it in the
    // booster list.
    ASSERT_EQ(Model(LevelBoostType::Hint).UnlockLevel, kHintLevel + 1);
    Model(LevelBoostType::Shuffle).UnlockLevel = kHintLevel + 1;
    for (double end = d.Seconds() + 5; d.Seconds() < end && !Driver::FindActive("StartButton");) d.Wait(0.1);
    ASSERT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(play_test::WaitForLevel(d));

    struct Start {
        const char* shown;  // "" for none
        const char* rewardView;
    };
    const std::vector<Start> starts{
        {"Hint", "GameplayHud/Rewards/Hint"}, {"Shuffle", "GameplayHud/Rewards/Shuffle"}, {"", nullptr}};
    for (size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE("start " + std::to_string(i + 1));
        if (i > 0) {
            ASSERT_NO_FATAL_FAILURE(LoseAndRetry());
        }
        // A retried level is offered the mini tray as well; the info stands over it and is taken first.
        ASSERT_EQ(InfoShown(), starts[i].shown);
        if (starts[i].rewardView) {
            const int shuffles = Count(LevelBoostType::Shuffle);
            ASSERT_NO_FATAL_FAILURE(Claim(starts[i].rewardView));
            EXPECT_EQ(Count(LevelBoostType::Shuffle), shuffles);
        }
        if (i == 1) {
            // The retry's offer still holds the level once the info is claimed; turned down, the level goes on.
            ASSERT_TRUE(IsOpen("MiniTrayOfferView"));
            const int clock = Game()->GetClock()->RemainingTime();
            d.Wait(2.5);
            EXPECT_EQ(Game()->GetClock()->RemainingTime(), clock);
        }
        if (IsOpen("MiniTrayOfferView")) {
            ASSERT_TRUE(Tap("MiniTrayOfferView/NoThanksButton"));
            d.Wait(0.5);
        }
        const int clock = Game()->GetClock()->RemainingTime();
        d.Wait(2.5);
        EXPECT_TRUE(Game()->GetClock()->IsClockRunning());
        EXPECT_LT(Game()->GetClock()->RemainingTime(), clock);
    }
    EXPECT_TRUE(Introduced("Hint"));
    EXPECT_TRUE(Introduced("Shuffle"));
    EXPECT_FALSE(Introduced("Freeze"));
}

TEST_F(BoostInfo, TheHomeScreenFliesOneIconPerRewardedKindAFifthOfASecondApart) {
    ASSERT_NO_FATAL_FAILURE(play_test::LaunchPlayer(d, 5, {{"isAlreadyLoaded", "0"}}));
    ASSERT_TRUE(play_test::WaitForScreen(d, "GameMenu"));
    d.Wait(1);
    eng::Node* root = Driver::FindActive("GameMenu/BoostsReward");
    ASSERT_NE(root, nullptr);
    auto* view = root->GetComponent<BoostsRewardView>();
    eng::Node* hint = root->Find("Hint");
    eng::Node* shuffle = root->Find("Shuffle");
    const eng::Vector3 startPoint = root->Find("StartPoint")->Position();
    const eng::Vector3 endPoint = root->Find("EndPoint")->Position();
    auto near = [](eng::Vector3 a, eng::Vector3 b, float by) {
        return std::abs(a.x - b.x) <= by && std::abs(a.y - b.y) <= by;
    };

    struct Case {
        const char* name;
        eng::Vector3 start;  // zero: the view's own start point
        eng::Vector3 expected;
    };
    const eng::Vector3 given = startPoint + eng::Vector3(120, -300, 0);
    for (const Case& c : {Case{"own start point", eng::Vector3(0), startPoint}, Case{"given start", given, given}}) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        const int arrivals = view->Arrivals();
        EventManager::DoFireAnimateGameMenuBoostEvent(
            BoostRewardAnimationModel{{0, 0, 1, 0, 1}, c.start, [&calls] { ++calls; }});
        // The hint pops up after a fifth of a second where the reward is, the shuffle 0.15 s after it.
        d.Wait(0.25);
        EXPECT_TRUE(hint->ActiveSelf());
        EXPECT_FALSE(shuffle->ActiveSelf());
        EXPECT_TRUE(near(hint->Position(), c.expected, 0.21f));
        EXPECT_FALSE(root->Find("Magnet")->ActiveSelf());
        d.Wait(0.15);
        EXPECT_TRUE(shuffle->ActiveSelf());
        EXPECT_TRUE(near(shuffle->Position(), c.expected, 0.21f));
        // Both land on the booster point, each running the reward's callback once, and fade away.
        d.Wait(2);
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(view->Arrivals(), arrivals + 2);
        EXPECT_TRUE(near(hint->Position(), endPoint, 1));
        EXPECT_FALSE(hint->ActiveSelf());
        EXPECT_FALSE(shuffle->ActiveSelf());
    }
}

}  // namespace
