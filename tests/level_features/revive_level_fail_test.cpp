// The stand-alone level-fail screen in the real game: retry when a life can be used (also with lives unlimited
// or switched off), the lives popup when none can, and home; each with its interstitial.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/flow/game_controller.h"
#include "engine/scene/scene.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "meta/lives/game_lives_controller.h"
#include "tests/level_features/revive_fakes.h"
#include "tools/drive/driver.h"

namespace {

using PellunKit::Events::Bind;
using PellunKit::UIView::Views;
using quorrel::drive::Driver;
using revive_test::FakeAds;
using revive_test::IsOpen;
using revive_test::Showing;

// Both counters rise only through the bound events, so a tap that leaves them at zero has loaded
// neither the level nor the home screen.
struct Flow {
    int retries = 0, homes = 0;
    void Retry() { ++retries; }
    void Home() { ++homes; }
};

class LevelFail : public ::testing::Test {
  protected:
    // A game past its first launch with `lives` lives.
    void Launch(int lives) {
        // One test may launch several times. Closing first unbinds the ads and checks the errors
        // of the running game before its Driver is replaced.
        if (d) Close();
        d = std::make_unique<Driver>(quorrel::drive::Options{});
        std::string error;
        ASSERT_TRUE(d->Launch(error)) << error;
        d->Wait(9);
        // The count goes into the saved data of the running game, and the relaunch then starts the
        // game on it.
        ASSERT_TRUE(Driver::SetSavedValue("GameLives", std::to_string(lives)));
        ASSERT_TRUE(d->Relaunch(error)) << error;
        d->Wait(3);
        ads.Install();
        // Heard in place of the game flow, which would load the level or the home screen.
        EventManager::OnPreLoadGame.ClearAllListeners();
        // Clearing has to come before the two bindings below, or it would drop Flow's listeners as
        // well.
        EventManager::OnLoadHomeView.ClearAllListeners();
        EventManager::OnPreLoadGame += Bind(&flow, &Flow::Retry);
        EventManager::OnLoadHomeView += Bind(&flow, &Flow::Home);
        EventManager::DoFireShowViewEvent(UIViewDataModel(Views::LevelFail));
        d->Wait(0.6);
        ASSERT_TRUE(IsOpen("LevelFail"));
    }
    void Close() {
        // The errors are read while the Driver still exists. The reset leaves d null, which is how
        // TearDown and Launch know that no game is open.
        ads.Remove();
        EXPECT_EQ(d->Errors(), 0);
        d.reset();
    }
    void TearDown() override {
        if (d) Close();
    }
    void Tap(const char* name) {
        std::string error;
        ASSERT_TRUE(d->Tap(name, error)) << error;
        d->Wait(0.6);
    }
    std::unique_ptr<Driver> d;
    FakeAds ads;
    Flow flow;
};

TEST_F(LevelFail, RetryLoadsTheLevelAgainWhileALifeCanBeUsed) {
    struct Case {
        const char* what;
        int lives;
        // The expected outcome: true for a retry that goes through, false for the lives popup.
        bool unlimited, switchedOff, retries;
    };
    for (Case c :
         {Case{"lives left", 1, false, false, true}, Case{"no life", 0, false, false, false},
          Case{"no life, unlimited", 0, true, false, true}, Case{"no life, switched off", 0, false, true, true}}) {
        SCOPED_TRACE(c.what);
        // The fixture lives through all four rows, so counts and requests left by the row before
        // would spoil this one.
        flow = {};
        ads.requests.clear();
        Launch(c.lives);
        EXPECT_TRUE(Showing("LEVEL FAILED"));
        EXPECT_TRUE(Showing("RETRY"));
        EXPECT_TRUE(Showing("HOME"));
        auto* game = eng::SceneManager::FindObjectOfType<PellunKit::Game::GameController>();
        ASSERT_NE(game, nullptr);
        // Both switches are flipped with the screen already open, so the tap has to go by their
        // state at that moment. With 0 lives and unlimited on, retries becomes 1 and no popup
        // opens.
        if (c.unlimited) game->GameLives()->SetUnlimitedLivesState(true);
        if (c.switchedOff) PellunKit::Configurations::Configs::GameConfigs->IsGameLivesActive = false;
        Tap("RetryButton");
        EXPECT_EQ(flow.retries, c.retries ? 1 : 0);
        EXPECT_EQ(IsOpen("LevelFail"), !c.retries);
        EXPECT_EQ(IsOpen("GameLivesBuyView"), !c.retries);
        const FakeAds::Request* request = ads.Last("inter_level_fail_retry");
        // The interstitial belongs to the retry itself: in the "no life" row the popup opens and
        // no request may exist.
        ASSERT_EQ(request != nullptr, c.retries);
        if (request) {
            // In the order of Flags(): no callback on close, forced, not an in-game ad.
            EXPECT_EQ(request->Flags(), "0/1/0");
        }
    }
}

TEST_F(LevelFail, HomeGoesHomeWithItsInterstitial) {
    // With no life left, going home must still work and must not lead to the lives popup.
    Launch(0);
    Tap("HomeButton");
    EXPECT_EQ(flow.homes, 1);
    EXPECT_EQ(flow.retries, 0);
    EXPECT_FALSE(IsOpen("LevelFail"));
    EXPECT_FALSE(IsOpen("GameLivesBuyView"));
    const FakeAds::Request* request = ads.Last("inter_level_fail_home");
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->data.AdType, Pellun::Casual::Ads::AdType::Interstitial);
    EXPECT_EQ(request->Flags(), "0/1/0");
}

}  // namespace
