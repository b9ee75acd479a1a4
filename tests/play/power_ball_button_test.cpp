// The power ball's block on the pre-level screen and the HUD's power-up video button in the real game, by taps:
// the block shows from the power ball's unlock level on, with a Get button that plays the test video; a watched
// video equips the power ball for the coming level, a video left early grants nothing, every third video the
// offer comes first; a power ball owned for good shows equipped; and the HUD holds its own video button, which
// normal play does not offer.
#include <gtest/gtest.h>

#include <string>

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

using Pellun::Casual::Quorrel::PowerUpRvView;
using PellunKit::Configurations::Configs;
using quorrel::drive::Driver;

using play_test::Game;
using play_test::IsOpen;

constexpr const char* kBlock = "LevelBoosters/Container/PowerBallAnchor/PowerBallView";
constexpr const char* kGet = "LevelBoosters/Container/PowerBallAnchor/PowerBallView/GetButton";
constexpr const char* kVideoMark = "LevelBoosters/Container/PowerBallAnchor/PowerBallView/GetButton/Face/Video";
constexpr const char* kEquipped = "LevelBoosters/Container/PowerBallAnchor/PowerBallView/Equipped";
constexpr const char* kStreakInfo = "LevelBoosters/Container/Streak/Unlocked/InfoButton";
// The first level index that offers the power ball (its unlock level counts from 1).
int FirstLevel() { return play_test::GameSetting("PowerBallUnlockLevel") - 1; }

Pellun::Platform::LocalAds& Ads() { return Pellun::Platform::Local(); }
bool Shown(const char* name) { return Driver::FindActive(name) != nullptr; }

class PowerBallButton : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    ::testing::AssertionResult Tap(const std::string& name, double wait = 0.6) { return play_test::Tap(d, name, wait); }
    // The game on `level` with its pre-level screen open.
    void OpenAt(int level, const play_test::SavedValues& extra = {}) {
        play_test::SavedValues values{{"OfferedLevelBoosterKeyNormal", "-1"}};
        for (const auto& [key, value] : extra) values[key] = value;
        play_test::LaunchPlayer(d, level, values);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(play_test::WaitForScreen(d, "LevelBoosters"));
        d.Wait(1);
    }
    // Waits for the test video that a tap asked for; answers whether it showed.
    bool VideoShows() {
        for (int i = 0; i < 20 && !Ads().Card(); ++i) d.Wait(0.25);
        return Ads().Card() != nullptr;
    }
    // The test video watched to its end and closed.
    void WatchTheVideo() {
        ASSERT_TRUE(VideoShows()) << "no test video";
        d.Wait(Ads().Settings.RewardedSeconds + 0.2f);
        ASSERT_TRUE(Tap("CloseButton"));
        ASSERT_EQ(Ads().Card(), nullptr);
    }
    Driver d{{}};
};

TEST_F(PowerBallButton, TheBlockShowsFromTheUnlockLevelInTheStateThePlayerHas) {
    struct Case {
        const char* name;
        int level;
        play_test::SavedValues saved;
        bool block, get, videoMark, equipped;
    };
    const Case cases[] = {
        {"before the unlock", FirstLevel() - 1, {}, false, false, false, false},
        {"from the unlock", FirstLevel(), {}, true, true, true, false},
        {"a video due the offer", FirstLevel(), {{"PowerBallRvWatchedCount", "3"}}, true, true, false, false},
        {"owned for good", FirstLevel() + 5, {{"PowerBallPurchased", "1"}}, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(OpenAt(c.level, c.saved));
        EXPECT_EQ(Shown(kBlock), c.block);
        EXPECT_EQ(Shown(kGet), c.get);
        EXPECT_EQ(Shown(kVideoMark), c.videoMark);
        EXPECT_EQ(Shown(kEquipped), c.equipped);
        d.Close();
    }
}

TEST_F(PowerBallButton, AWatchedVideoEquipsThePowerBallWhichStaysThroughTheStreakAndDropsAtPlay) {
    ASSERT_NO_FATAL_FAILURE(OpenAt(FirstLevel()));
    ASSERT_TRUE(Tap(kGet));
    ASSERT_NO_FATAL_FAILURE(WatchTheVideo());
    EXPECT_TRUE(Shown(kEquipped));
    EXPECT_FALSE(Shown(kGet));
    EXPECT_EQ(Driver::SavedValue("PowerBallRvWatchedCount"), "1");

    // Over to the streak's info and back: the block is shown again as it was left.
    ASSERT_TRUE(Tap(kStreakInfo, 1));
    ASSERT_TRUE(IsOpen("StreakInfo"));
    EXPECT_FALSE(Shown(kBlock));
    ASSERT_TRUE(Tap("StreakInfo/Container/ContinueButton", 1));
    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelBoosters"));
    EXPECT_TRUE(Shown(kEquipped));
    EXPECT_FALSE(Shown(kGet));

    ASSERT_TRUE(play_test::WaitForLevel(d));
    d.Wait(3);  // the orb drops in and opens
    const auto& types = Configs::GameConfigs->PowerBallPowerUps.PowerUps;
    EXPECT_EQ(Game()->GetPowerUps()->RemainingPowerUpsCount(), static_cast<int>(types.size()));
    EXPECT_EQ(Driver::SavedValue("PowerBallLoaded"), "1");
}

TEST_F(PowerBallButton, AVideoLeftEarlyGrantsNothingAndTheThirdVideoComesAfterTheOffer) {
    ASSERT_NO_FATAL_FAILURE(OpenAt(FirstLevel(), {{"PowerBallRvWatchedCount", "3"}}));
    // Due the offer: the Get button opens it first; turning it down plays the video, left early here.
    ASSERT_TRUE(Tap(kGet));
    ASSERT_TRUE(play_test::WaitForScreen(d, "PowerBallOffer", 3));
    d.Wait(0.5);
    ASSERT_TRUE(Tap("DeclineButton"));
    ASSERT_TRUE(VideoShows());
    ASSERT_TRUE(Tap("LeaveButton"));
    EXPECT_EQ(Ads().Card(), nullptr);
    EXPECT_FALSE(EventManager::DoFireHasPowerBallEvent());
    EXPECT_TRUE(Shown(kGet));
    EXPECT_FALSE(Shown(kEquipped));
    EXPECT_EQ(Driver::SavedValue("PowerBallRvWatchedCount"), "3");

    // The offer was seen: the next press goes to the video at once.
    d.Wait(1.5);  // the next test video has loaded
    ASSERT_TRUE(Tap(kGet));
    EXPECT_FALSE(IsOpen("PowerBallOffer"));
    ASSERT_NO_FATAL_FAILURE(WatchTheVideo());
    EXPECT_TRUE(Shown(kEquipped));
    EXPECT_EQ(Driver::SavedValue("PowerBallRvWatchedCount"), "4");
}

TEST_F(PowerBallButton, TheHudHoldsItsOwnVideoButtonWhichNormalPlayDoesNotOffer) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 8));
    auto* view = dynamic_cast<PowerUpRvView*>(EventManager::DoFireGetPowerUpsRvViewDataEvent().RvView);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetNode().Parent(), nullptr);
    EXPECT_EQ(view->GetNode().Parent()->Name(), "PowerUpRvAnchor");
    d.Wait(10);
    EXPECT_FALSE(view->IsShown());
    EXPECT_FALSE(Shown("RvButton"));

    // Offered, it slides in on the screen's right edge, below the skip button's place.
    Game()->GetPowerUps()->ShowPowerUpRvView();
    d.Wait(0.5);
    ASSERT_TRUE(view->IsShown());
    eng::Node* button = Driver::FindActive("PowerUpRvAnchor/PowerUpRvView/Container/RvButton");
    ASSERT_NE(button, nullptr);
    auto point = d.ScreenPointOf(*button);
    ASSERT_TRUE(point.has_value());
    const float width = static_cast<float>(quorrel::drive::Options{}.width);
    EXPECT_GT(point->x, width * 0.75f);
    EXPECT_LT(point->x, width);
    view->Hide();
    d.Wait(0.5);
    EXPECT_FALSE(view->IsShown());
}

}  // namespace
