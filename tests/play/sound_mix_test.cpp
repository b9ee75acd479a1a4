// The loudest moment the game makes, heard through the real sound player mixed to memory on the virtual clock: a
// level won on a long combo with power-ups left in the ball, their bursts rising one after another, the ball's
// fanfare, confetti and stars, and the level-complete screen counting the stars in and banking them. The mix stays
// clear of full scale, so nothing clips. The effects switch silences everything, the streak UFO's hum too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "app/zandrill/zandrill_controller.h"
#include "match/stars/stars_combo.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using play_test::Game;
using quorrel::drive::Driver;

class SoundMixPlay : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    Driver d{{.captureSound = true}};
};

TEST_F(SoundMixPlay, AWinOnALongComboWithItsBurstsAndScreenStaysBelowFullScale) {
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(
        d, 5, {{"RocketPowerUpInGame", "2"}, {"PropellerPowerUpInGame", "2"}, {"BombPowerUpInGame", "2"}}));
    auto* g = Game();
    ASSERT_EQ(g->GetPowerUps()->RemainingPowerUpsCount(), 6);
    // Each kind is merged well within the combo's time, so the multiplier climbs with every merge to the last.
    auto* combo = g->GetStars()->Combo();
    int top = 1;
    const int wins = g->Flow()->Wins();
    while (g->Flow()->Wins() == wins && g->GetProps()->RemainingProps() > 0) {
        const int kind = g->GetProps()->RemainingPropsIds().front();
        for (auto* p : g->GetProps()->PropsOf(kind)) {
            g->GetProps()->PropSelected(p);
            d.Wait(0.2);
            top = std::max(top, combo->CurrentMultiplier());
        }
        d.Wait(0.6);
        top = std::max(top, combo->CurrentMultiplier());
    }
    ASSERT_GT(g->Flow()->Wins(), wins);
    EXPECT_GE(top, 8) << "the merges reached the top of their rising clips";

    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelComplete"));
    d.Wait(1.6);
    ASSERT_TRUE(play_test::Tap(d, "LevelComplete/ClaimButton", 3.5));

    const float peak = d.SoundPeak();
    std::printf("loudest sample of the win: %.3f (%.1f dBFS) at %.2f s, combo up to x%d\n", peak,
                20 * std::log10(std::max(peak, 1e-6f)), d.SoundPeakAt(), top);
    EXPECT_GT(peak, 0.1f) << "the win was heard";
    // A decibel below full scale: sounds that meet by chance a little more loudly still do not clip.
    EXPECT_LT(peak, 0.89f);
}

TEST_F(SoundMixPlay, WithTheEffectsSwitchedOffTheUfoFliesInSilence) {
    ASSERT_NO_FATAL_FAILURE(play_test::LaunchPlayer(
        d, 10, {{"StreakCount", "3"}, {"StreakUfoLoaded", "0"}, {"PREFS_SOUND_EFFECT_KEY", "0"}}));
    const auto flying = [] { return Game() && Game()->GetStreakUfo() && Game()->GetStreakUfo()->IsRunning(); };
    for (double end = d.Seconds() + 30; d.Seconds() < end && !flying();) d.Wait(0.1);
    ASSERT_TRUE(flying());
    for (double end = d.Seconds() + 40; d.Seconds() < end && flying();) d.Wait(0.1);
    ASSERT_FALSE(flying());
    EXPECT_EQ(d.SoundPeak(), 0.0f);
}

}  // namespace
