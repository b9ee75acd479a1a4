// The power-ups in the real game, tapped where they sit in the ball: each kind acts on the level and leaves the
// saved counts; a relaunch brings them back (the disco ball too, tappable once); the leftovers burst for stars at
// a win; a restart clears them; the power ball won by a video drops its power-ups; the video button gives the
// scene's disco ball after the real test video.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "engine/scene/node.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "level_features/power_ups/power_up_rv_view.h"
#include "match/power_ups/power_ups_controller.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::PowerUp;
using Pellun::Casual::Quorrel::PowerUpRvView;
using Pellun::Casual::Quorrel::PowerUpsController;
using Pellun::Casual::Quorrel::ZandrillController;
using PellunKit::Configurations::Configs;
using quorrel::drive::Driver;

using play_test::Game;
using play_test::IsOpen;

std::string CountKey(PowerUpType type) { return std::string(eng::EnumName(type)) + "PowerUpInGame"; }

// A saved count as the store holds it; absent reads as none.
int SavedCount(PowerUpType type) {
    const std::string v = Driver::SavedValue(CountKey(type));
    return v.empty() ? 0 : std::stoi(v);
}

PowerUpsController* PowerUps() { return Game()->GetPowerUps(); }

std::vector<PowerUp*> InLevel(PowerUpType type) {
    std::vector<PowerUp*> found;
    for (const auto& p : PowerUps()->PowerUpsInLevel())
        if (p && p->PowerUpType() == type) found.push_back(p.Get());
    return found;
}

class PowerUpsPlay : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }

    ::testing::AssertionResult Tap(const std::string& name, double wait = 0.6) { return play_test::Tap(d, name, wait); }

    // Taps the power-up as a finger does. It is first brought to the front of the ball, so that no toy covers
    // it; the tap itself goes through the screen and the ball's raycast.
    void TapPowerUp(PowerUp* powerUp) {
        ASSERT_NE(powerUp, nullptr);
        eng::Node& node = powerUp->GetNode();
        node.SetPosition(eng::Vector3(0, 0, -2.4f));
        d.Frame();
        auto point = d.ScreenPointOf(node);
        ASSERT_TRUE(point.has_value());
        d.TapAt(*point);
    }

    // Picks `count` toys of `kind` into the tray.
    void Pick(int kind, int count) {
        auto* props = Game()->GetProps();
        for (int i = 0; i < count; ++i) {
            props->PropSelected(props->PropsOf(kind).front());
            d.Wait(0.3);
        }
        d.Wait(1);
    }

    // The rewarded test video, watched to its end and closed.
    void WatchTheTestVideo() {
        for (int i = 0; i < 20 && !Pellun::Platform::Local().Card(); ++i) d.Wait(0.25);
        ASSERT_NE(Pellun::Platform::Local().Card(), nullptr) << "no test video";
        d.Wait(5.2);
        ASSERT_TRUE(Tap("CloseButton"));
        ASSERT_EQ(Pellun::Platform::Local().Card(), nullptr);
    }

    Driver d{{}};
};

TEST_F(PowerUpsPlay, EachKindTappedInTheBallActsOnTheLevelAndLeavesTheSavedCounts) {
    using Strength = int GameConfig::*;
    struct Case {
        PowerUpType type;
        Strength kindsFromTray;   // whole kinds removed from the tray's right end
        Strength kindsCompleted;  // kinds completed from the ball
        bool stars;
    };
    const Case cases[] = {
        {PowerUpType::Bomb, &GameConfig::TrayPropsToClearOnBomb, nullptr, false},
        {PowerUpType::Rocket, &GameConfig::TrayPropsToClearOnRocket, nullptr, false},
        {PowerUpType::Propeller, nullptr, &GameConfig::PropsToMergeOnPropeller, false},
        {PowerUpType::DiscoBall, nullptr, &GameConfig::PropsToMergeOnDiscoBall, false},
        {PowerUpType::StarMultiplier, nullptr, nullptr, true},
    };
    for (const Case& kind : cases) {
        SCOPED_TRACE(eng::EnumName(kind.type));
        // One level goes on from case to case, five minutes on its clock outlasting them all; its twelve kinds
        // leave three for each case after the kinds the ones before took away.
        ASSERT_NO_FATAL_FAILURE(
            play_test::StartAtLevel(d, 12, {{CountKey(kind.type), "1"}, {"ClockTimeNormal", "300"}}));
        const auto& game = *Configs::GameConfigs;
        struct {
            PowerUpType type;
            int kindsFromTray, kindsCompleted;
            bool stars;
        } c{kind.type, kind.kindsFromTray ? game.*kind.kindsFromTray : 0,
            kind.kindsCompleted ? game.*kind.kindsCompleted : 0, kind.stars};
        ZandrillController* g = Game();
        ASSERT_EQ(InLevel(c.type).size(), 1u);
        PowerUp* powerUp = InLevel(c.type).front();
        EXPECT_EQ(powerUp->GetNode().Parent(), g->GetParentTransform()) << "placed among the toys";
        EXPECT_TRUE(powerUp->IsInteractable());
        EXPECT_EQ(SavedCount(c.type), 1);

        // Three kinds wait in the tray, one toy each, the last one picked at the right end.
        const std::vector<int> ids = g->GetProps()->RemainingPropsIds();
        ASSERT_GE(ids.size(), 3u);
        for (int i = 0; i < 3; ++i) Pick(ids[i], 1);
        const int kinds = g->GetProps()->RemainingProps();
        const int stars = g->GetStars()->GetCurrentLevelStars();
        ASSERT_NO_FATAL_FAILURE(TapPowerUp(powerUp));
        d.Wait(5);

        EXPECT_TRUE(PowerUps()->PowerUpsInLevel().empty());
        EXPECT_EQ(SavedCount(c.type), 0);
        const std::vector<int> row = g->GetTray()->GetPropsFromTray();
        if (c.kindsFromTray > 0) {
            // The kinds at the right end are gone, with their toys still in the ball.
            for (int i = 3 - std::min(3, c.kindsFromTray); i < 3; ++i) {
                EXPECT_EQ(std::count(row.begin(), row.end(), ids[i]), 0) << "kind " << ids[i];
                EXPECT_EQ(g->GetProps()->PropsInBall(ids[i]), 0) << "kind " << ids[i];
            }
            EXPECT_EQ(g->GetProps()->RemainingProps(), kinds - std::min(3, c.kindsFromTray));
        }
        if (c.kindsCompleted > 0) {
            EXPECT_EQ(g->GetProps()->RemainingProps(), kinds - c.kindsCompleted);
        }
        if (c.stars) {
            const int gained = g->GetStars()->GetCurrentLevelStars() - stars;
            EXPECT_GE(gained, game.StarsToBurstOnTap[0]);
            EXPECT_LT(gained, game.StarsToBurstOnTap[1]);
        } else if (c.kindsFromTray > 0) {
            EXPECT_EQ(g->GetStars()->GetCurrentLevelStars(), stars);
        }
        EXPECT_FALSE(Driver::FindActive("InputBlocker")) << "the input is handed back";
    }
}

TEST_F(PowerUpsPlay, ARelaunchRestoresThePowerUpsAndTheDiscoBallActsOnce) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 7,
                                                    {{CountKey(PowerUpType::Bomb), "1"},
                                                     {CountKey(PowerUpType::DiscoBall), "1"},
                                                     {CountKey(PowerUpType::StarMultiplier), "2"}}));
    EXPECT_EQ(PowerUps()->RemainingPowerUpsCount(), 4);

    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    ASSERT_TRUE(play_test::WaitForLevel(d));
    d.Wait(1);
    EXPECT_EQ(PowerUps()->RemainingPowerUpsCount(), 4);
    EXPECT_EQ(SavedCount(PowerUpType::Bomb), 1);
    EXPECT_EQ(SavedCount(PowerUpType::DiscoBall), 1);
    EXPECT_EQ(SavedCount(PowerUpType::StarMultiplier), 2);
    std::vector<PowerUpType> order;
    for (const auto& p : PowerUps()->PowerUpsInLevel()) order.push_back(p->PowerUpType());
    EXPECT_EQ(order, (std::vector<PowerUpType>{PowerUpType::Bomb, PowerUpType::DiscoBall, PowerUpType::StarMultiplier,
                                               PowerUpType::StarMultiplier}));
    ZandrillController* g = Game();
    for (const auto& p : PowerUps()->PowerUpsInLevel()) {
        EXPECT_EQ(p->GetNode().Parent(), g->GetParentTransform()) << eng::EnumName(p->PowerUpType());
        EXPECT_TRUE(p->IsInteractable()) << eng::EnumName(p->PowerUpType());
    }

    ASSERT_EQ(InLevel(PowerUpType::DiscoBall).size(), 1u);
    PowerUp* disco = InLevel(PowerUpType::DiscoBall).front();
    const int kinds = g->GetProps()->RemainingProps();
    ASSERT_NO_FATAL_FAILURE(TapPowerUp(disco));
    d.Wait(0.2);
    EXPECT_FALSE(disco->IsInteractable());
    // A second tap where it flies finds nothing to act again.
    if (auto point = d.ScreenPointOf(disco->GetNode())) d.TapAt(*point);
    d.Wait(3);
    EXPECT_EQ(g->GetProps()->RemainingProps(), kinds - Configs::GameConfigs->PropsToMergeOnDiscoBall);
    EXPECT_EQ(SavedCount(PowerUpType::DiscoBall), 0);
    EXPECT_EQ(PowerUps()->RemainingPowerUpsCount(), 3);
}

TEST_F(PowerUpsPlay, TheLeftoversBurstForStarsAtAWinAndARestartClearsThem) {
    ASSERT_NO_FATAL_FAILURE(
        play_test::StartAtLevel(d, 5, {{CountKey(PowerUpType::Rocket), "1"}, {CountKey(PowerUpType::Propeller), "1"}}));
    ZandrillController* g = Game();
    ASSERT_EQ(PowerUps()->RemainingPowerUpsCount(), 2);
    const int perBurst = Configs::GameConfigs->StarsToGiveOnCompletion;

    // A restart from the pause screen: they go at once and do not come back with the replay.
    ASSERT_TRUE(Tap("PauseButton"));
    ASSERT_TRUE(IsOpen("LevelPause"));
    ASSERT_TRUE(Tap("RestartButton", 1));
    ASSERT_TRUE(play_test::WaitForLevel(d));
    EXPECT_EQ(PowerUps()->RemainingPowerUpsCount(), 0);
    EXPECT_EQ(SavedCount(PowerUpType::Rocket), 0);
    EXPECT_EQ(SavedCount(PowerUpType::Propeller), 0);
    int inBall = 0;
    for (const auto& child : g->GetParentTransform()->Children()) inBall += child->GetComponent<PowerUp>() ? 1 : 0;
    EXPECT_EQ(inBall, 0) << "none is left in the ball";

    // The next level starts with two again; emptying the ball bursts both.
    d.Close();
    ASSERT_NO_FATAL_FAILURE(
        play_test::StartAtLevel(d, 5, {{CountKey(PowerUpType::Rocket), "1"}, {CountKey(PowerUpType::Propeller), "1"}}));
    g = Game();
    ASSERT_EQ(PowerUps()->RemainingPowerUpsCount(), 2);
    // Every toy picked, the frames watched until the win is counted.
    const int wins = g->Flow()->Wins();
    while (g->Flow()->Wins() == wins && g->GetProps()->RemainingProps() > 0) {
        const int kind = g->GetProps()->RemainingPropsIds().front();
        for (auto* p : g->GetProps()->PropsOf(kind)) {
            g->GetProps()->PropSelected(p);
            for (int f = 0; f < 18 && g->Flow()->Wins() == wins; ++f) d.Frame();
            if (g->Flow()->Wins() > wins) break;
        }
        if (g->Flow()->Wins() == wins) d.Wait(1);
    }
    ASSERT_GT(g->Flow()->Wins(), wins);
    // One burst a second after the win, the next 0.2 s later, each with its stars.
    struct Moment {
        double at;
        int left;
    };
    const double won = d.Seconds();
    int stars = g->GetStars()->GetCurrentLevelStars();
    for (const Moment& m : {Moment{0.9, 2}, Moment{1.1, 1}, Moment{1.3, 0}}) {
        d.Wait(won + m.at - d.Seconds());
        SCOPED_TRACE(m.at);
        EXPECT_EQ(PowerUps()->RemainingPowerUpsCount(), m.left);
        if (m.left < 2) {
            EXPECT_GE(g->GetStars()->GetCurrentLevelStars() - stars, perBurst);
            stars = g->GetStars()->GetCurrentLevelStars();
        }
    }
    EXPECT_EQ(SavedCount(PowerUpType::Rocket), 0);
    EXPECT_EQ(SavedCount(PowerUpType::Propeller), 0);
    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelComplete"));
}

TEST_F(PowerUpsPlay, APremiumMergeSendsAStarPowerUpIntoTheBallThatBurstsWhenTapped) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 5));
    ZandrillController* g = Game();
    const eng::Vector3 merge = g->GetTray()->RocketDropPosition();
    g->Flow()->TrayPropsMergeComplete(merge, eng::Vector3(540, 600, 0), true, false);
    EXPECT_EQ(SavedCount(PowerUpType::StarMultiplier), 1) << "counted from the merge on";
    d.Wait(0.3);
    ASSERT_EQ(InLevel(PowerUpType::StarMultiplier).size(), 1u);
    PowerUp* star = InLevel(PowerUpType::StarMultiplier).front();
    EXPECT_FALSE(star->IsInteractable()) << "not while it jumps into the ball";
    d.Wait(1.1);
    EXPECT_TRUE(star->IsInteractable());
    EXPECT_EQ(star->GetNode().Parent(), g->GetParentTransform());
    // Inside the glass, around the ball's centre rather than the world's origin below it.
    EXPECT_NEAR(eng::Magnitude(star->GetNode().Position() - g->GetParentTransform()->Position()), 2.2f, 0.3f);
    const int stars = g->GetStars()->GetCurrentLevelStars();
    ASSERT_NO_FATAL_FAILURE(TapPowerUp(star));
    d.Wait(0.5);
    const int gained = g->GetStars()->GetCurrentLevelStars() - stars;
    EXPECT_GE(gained, Configs::GameConfigs->StarsToBurstOnTap[0]);
    EXPECT_LT(gained, Configs::GameConfigs->StarsToBurstOnTap[1]);
    EXPECT_EQ(SavedCount(PowerUpType::StarMultiplier), 0);
}

TEST_F(PowerUpsPlay, ThePowerBallWonByTheTestVideoDropsItsPowerUpsIntoTheNextLevel) {
    // The first level that offers the power ball (its unlock level counts from 1).
    const int level = play_test::GameSetting("PowerBallUnlockLevel") - 1;
    // The third video: the offer screen comes first, and turning it down plays the video.
    play_test::LaunchPlayer(d, level, {{"isAlreadyLoaded", "0"}, {"PowerBallRvWatchedCount", "3"}});
    ASSERT_FALSE(HasFatalFailure());
    d.Wait(3);
    ASSERT_TRUE(EventManager::DoFireCanShowPowerBallEvent());
    EXPECT_FALSE(EventManager::DoFireHasPowerBallEvent());
    EXPECT_FALSE(EventManager::DoFireIsPowerBallRvAvailableEvent());
    EventManager::DoFireGetPowerBallClickedEvent();
    ASSERT_TRUE(play_test::WaitForScreen(d, "PowerBallOffer", 3));
    d.Wait(0.5);
    ASSERT_TRUE(Tap("DeclineButton"));
    EXPECT_FALSE(IsOpen("PowerBallOffer"));
    ASSERT_NO_FATAL_FAILURE(WatchTheTestVideo());
    EXPECT_TRUE(EventManager::DoFireHasPowerBallEvent());
    EXPECT_EQ(Driver::SavedValue("PowerBallRvWatchedCount"), "4");

    ASSERT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(play_test::WaitForLevel(d));
    const std::vector<PowerUpType> types = Configs::GameConfigs->PowerBallPowerUps.PowerUps;
    EXPECT_EQ(Driver::SavedValue("PowerBallLoaded"), "1");
    for (PowerUpType type : types) EXPECT_EQ(SavedCount(type), 1) << eng::EnumName(type);
    d.Wait(4);
    ASSERT_EQ(PowerUps()->RemainingPowerUpsCount(), static_cast<int>(types.size()));
    for (const auto& p : PowerUps()->PowerUpsInLevel()) {
        EXPECT_EQ(p->GetNode().Parent(), Game()->GetParentTransform());
        EXPECT_TRUE(p->IsInteractable()) << eng::EnumName(p->PowerUpType());
    }
    EXPECT_FALSE(Driver::FindActive("InputBlocker"));

    // A relaunch in the middle of the level drops nothing again; the dropped ones come back.
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    ASSERT_TRUE(play_test::WaitForLevel(d));
    d.Wait(4);
    EXPECT_EQ(PowerUps()->RemainingPowerUpsCount(), static_cast<int>(types.size()));
    for (PowerUpType type : types) EXPECT_EQ(SavedCount(type), 1) << eng::EnumName(type);
}

TEST_F(PowerUpsPlay, TheVideoButtonGivesTheScenesDiscoBallAfterTheTestVideo) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 8));
    ZandrillController* g = Game();
    // The HUD's own button, found as the power-ups controller finds it.
    auto* view = dynamic_cast<PowerUpRvView*>(EventManager::DoFireGetPowerUpsRvViewDataEvent().RvView);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsShown()) << "normal play does not offer it";

    PowerUps()->ShowPowerUpRvView();
    d.Wait(0.5);
    ASSERT_TRUE(view->IsShown());
    const int kinds = g->GetProps()->RemainingProps();
    const int clock = g->GetClock()->RemainingTime();
    ASSERT_TRUE(Tap("RvButton"));
    ASSERT_NO_FATAL_FAILURE(WatchTheTestVideo());
    EXPECT_LE(clock - g->GetClock()->RemainingTime(), 1) << "the clock waited for the video";
    d.Wait(3);
    EXPECT_FALSE(view->IsShown());
    EXPECT_EQ(g->GetProps()->RemainingProps(), kinds - Configs::GameConfigs->PropsToMergeOnDiscoBall);
    EXPECT_EQ(PowerUps()->RemainingPowerUpsCount(), 0) << "the scene's disco ball is not one of the level's";
    d.Wait(3);
    EXPECT_LT(g->GetClock()->RemainingTime(), clock - 2) << "the clock runs again";
}

}  // namespace
