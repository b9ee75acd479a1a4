// The rate-us prompt in the real game: it opens when the stars of a won level are claimed at the configured level
// only, and either button closes it after its closing animation; the rate button opens the store page when the
// configuration names one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/application.h"
#include "kit/config/configs.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using PellunKit::Configurations::Configs;
using quorrel::drive::Driver;

class RateUsPlay : public ::testing::Test {
  protected:
    // Wins level `level` (0-based) and claims its stars; answers whether the prompt opened.
    // The store page of the configuration (read at each launch) is `address` for this game.
    // Each on a save of its own.
    bool WinLevel(int level, const std::string& address = "") {
        driver = std::make_unique<Driver>(quorrel::drive::Options{});
        Driver& d = *driver;
        play_test::StartAtLevel(d, level);
        if (HasFatalFailure()) return false;
        Configs::AppConfigs->RateUsAddress = address;
        play_test::WinAndClaimStars(d);
        d.Wait(1.5);
        return play_test::IsOpen("RateUsView");
    }
    // The configured level, read from a first launch's configuration.
    int RateUsLevel() {
        Driver d{{}};
        std::string error;
        EXPECT_TRUE(d.Launch(error)) << error;
        return Configs::GameConfigs ? Configs::GameConfigs->ShowRateUsAtLevel : -100;
    }
    std::unique_ptr<Driver> driver;
};

TEST_F(RateUsPlay, ItOpensOnlyAtItsLevelAndTheCloseButtonClosesItAfterTheAnimation) {
    const int at = RateUsLevel();
    EXPECT_FALSE(WinLevel(at - 2));
    EXPECT_FALSE(WinLevel(at + 1));
    ASSERT_TRUE(WinLevel(at - 1)) << "the level is counted once the win is in";
    Driver& d = *driver;
    const std::string before = eng::Application::LastOpenedURL();
    ASSERT_TRUE(play_test::Tap(d, "RateUsView/Container/ExitButton", 0.1));
    EXPECT_TRUE(play_test::IsOpen("RateUsView")) << "still closing";
    d.Wait(0.3);
    EXPECT_FALSE(play_test::IsOpen("RateUsView"));
    EXPECT_TRUE(play_test::IsOpen("LevelComplete")) << "the screen beneath stays";
    EXPECT_EQ(eng::Application::LastOpenedURL(), before);
}

TEST_F(RateUsPlay, TheRateButtonOpensTheConfiguredStorePageOrNothingAndClosesItAfterTheAnimation) {
    const int at = RateUsLevel();
    for (const std::string address : {"", "https://store.example/quorrel"}) {
        SCOPED_TRACE(address);
        const std::string before = eng::Application::LastOpenedURL();
        ASSERT_TRUE(WinLevel(at - 1, address));
        Driver& d = *driver;
        ASSERT_TRUE(play_test::Tap(d, "RateUsView/Container/RateButton", 0.1));
        EXPECT_TRUE(play_test::IsOpen("RateUsView")) << "still closing";
        d.Wait(0.3);
        EXPECT_FALSE(play_test::IsOpen("RateUsView"));
        EXPECT_EQ(eng::Application::LastOpenedURL(), address.empty() ? before : address);
    }
}

}  // namespace
