// Boosters, power-ups, premium toys and the streak UFO earned and used by taps in the real game, where the other
// play tests give them through saved values or the hub: the power ball got through the pre-level screen's Get
// button and the test video, its power-ups then tapped in the ball; a freeze and a shuffle bought with coins on the
// HUD and used; a premium toy won by video merged in the next level into a star that bursts for stars; and the
// win that completes a streak bringing the UFO to the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "economy/boosters/level_boosters_state.h"
#include "engine/scene/node.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "match/power_ups/power_ups_controller.h"
#include "meta/streak/streak_ufo.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::LevelBoostersState;
using Pellun::Casual::Quorrel::PowerUp;
using Pellun::Casual::Quorrel::ZandrillController;
using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using quorrel::drive::Driver;

using play_test::IsOpen;

// The ball game, also while its scene is set aside behind the level-complete screen.
ZandrillController* Game() { return eng::SceneManager::FindObjectOfType<ZandrillController>(true); }
Pellun::Platform::LocalAds& Ads() { return Pellun::Platform::Local(); }

int SavedPowerUps(PowerUpType type) {
    const std::string v = Driver::SavedValue(std::string(eng::EnumName(type)) + "PowerUpInGame");
    return v.empty() ? 0 : std::stoi(v);
}

std::vector<PowerUp*> InLevel(PowerUpType type) {
    std::vector<PowerUp*> found;
    for (const auto& p : Game()->GetPowerUps()->PowerUpsInLevel())
        if (p && p->PowerUpType() == type) found.push_back(p.Get());
    return found;
}

int Kinds() { return Game()->GetProps()->RemainingProps(); }
int Stars() { return Game()->GetStars()->GetCurrentLevelStars(); }

class BoostersByTaps : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    ::testing::AssertionResult Tap(const std::string& name, double wait = 0.6) { return play_test::Tap(d, name, wait); }
    // The rewarded test video a tap asked for, watched to its end and closed.
    void WatchTheVideo() { play_test::WatchTestVideo(d); }
    void CloseAnyCard() { play_test::CloseAnyCard(d); }
    // Taps the power-up as a finger does, first brought to the front of the ball so that no toy covers it.
    void TapPowerUp(PowerUp* powerUp) {
        ASSERT_NE(powerUp, nullptr);
        powerUp->GetNode().SetPosition(eng::Vector3(0, 0, -2.4f));
        d.Frame();
        auto point = d.ScreenPointOf(powerUp->GetNode());
        ASSERT_TRUE(point.has_value());
        d.TapAt(*point);
    }
    // Picks one toy of `kind` into the tray.
    void Pick(int kind) {
        auto* props = Game()->GetProps();
        props->PropSelected(props->PropsOf(kind).front());
        d.Wait(0.4);
    }
    // Fills the tray up to three kinds, one toy of each new one; answers the kinds in the tray.
    int ThreeKindsInTray() {
        auto* g = Game();
        std::vector<int> row = g->GetTray()->GetPropsFromTray();
        std::set<int> inTray(row.begin(), row.end());
        for (int id : g->GetProps()->RemainingPropsIds()) {
            if (inTray.size() >= 3) break;
            if (inTray.count(id) || g->GetProps()->PropsOf(id).empty()) continue;
            Pick(id);
            inTray.insert(id);
        }
        d.Wait(0.8);
        row = g->GetTray()->GetPropsFromTray();
        return static_cast<int>(std::set<int>(row.begin(), row.end()).size());
    }
    // Wins the level under way by picking every toy, and claims its stars.
    void WinAndClaimStars() { play_test::WinAndClaimStars(d); }
    Driver d{{}};
};

TEST_F(BoostersByTaps, ThePowerBallGotByTheGetButtonDropsPowerUpsThatEachActWhenTapped) {
    // The first level that offers the power ball, its pre-level screen open.
    play_test::LaunchPlayer(d, play_test::GameSetting("PowerBallUnlockLevel") - 1,
                            {{"OfferedLevelBoosterKeyNormal", "-1"}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelBoosters"));
    d.Wait(1);
    ASSERT_TRUE(Tap("LevelBoosters/Container/PowerBallAnchor/PowerBallView/GetButton"));
    ASSERT_NO_FATAL_FAILURE(WatchTheVideo());
    ASSERT_TRUE(play_test::WaitForLevel(d));
    d.Wait(3);  // the orb drops in and opens
    const auto& game = *Configs::GameConfigs;
    const std::vector<PowerUpType>& types = game.PowerBallPowerUps.PowerUps;
    ASSERT_EQ(Game()->GetPowerUps()->RemainingPowerUpsCount(), static_cast<int>(types.size()));

    struct Case {
        PowerUpType type;
        int fromTray;   // whole kinds cleared from the tray's right end, at most the three waiting there
        int completed;  // kinds completed from the ball
    };
    const Case cases[] = {
        {PowerUpType::Bomb, game.TrayPropsToClearOnBomb, 0},
        {PowerUpType::Rocket, game.TrayPropsToClearOnRocket, 0},
        {PowerUpType::Propeller, 0, game.PropsToMergeOnPropeller},
        {PowerUpType::DiscoBall, 0, game.PropsToMergeOnDiscoBall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.type));
        if (std::find(types.begin(), types.end(), c.type) == types.end()) continue;
        ASSERT_EQ(InLevel(c.type).size(), 1u);
        EXPECT_EQ(SavedPowerUps(c.type), 1);
        const int inTray = ThreeKindsInTray();
        ASSERT_EQ(inTray, 3);
        const int kinds = Kinds();
        ASSERT_GT(kinds, 3 + c.completed) << "the level must outlast the power-up";
        const int gone = std::min(inTray, c.fromTray) + c.completed;
        ASSERT_NO_FATAL_FAILURE(TapPowerUp(InLevel(c.type).front()));
        d.Wait(5);
        EXPECT_EQ(Kinds(), kinds - gone);
        EXPECT_TRUE(InLevel(c.type).empty());
        EXPECT_EQ(SavedPowerUps(c.type), 0);
        EXPECT_FALSE(Game()->GetProps()->IsInputBlocked()) << "the input is handed back";
    }
    EXPECT_EQ(Game()->GetPowerUps()->RemainingPowerUpsCount(), 0);
}

TEST_F(BoostersByTaps, AFreezeAndAShuffleBoughtWithCoinsOnTheHudAreUsedAtOnce) {
    struct Case {
        LevelBoostType type;
        const char* button;
    };
    for (const Case& c :
         {Case{LevelBoostType::Freeze, "FreezeButton"}, Case{LevelBoostType::Shuffle, "ShuffleButton"}}) {
        SCOPED_TRACE(c.button);
        // Level 12: the in-level kinds are unlocked and none is introduced on it.
        ASSERT_NO_FATAL_FAILURE(
            play_test::StartAtLevel(d, 11, {{std::string("LevelBoosterCountKey") + eng::EnumName(c.type), "0"}}));
        const LevelBoostModel& model = *Configs::Zandrill().GetLevelBoostModel(c.type);
        CurrencyManager::AddCurrency(Currency::Cash, model.Price - CurrencyManager::GetCurrency(Currency::Cash));
        d.Wait(2);  // the HUD's entrance
        ZandrillController* g = Game();
        const int kinds = Kinds();
        std::vector<eng::Vector3> places;
        for (int id : g->GetProps()->RemainingPropsIds())
            for (auto* p : g->GetProps()->PropsOf(id)) places.push_back(p->GetNode().Position());

        ASSERT_TRUE(Tap(c.button, 0.1));
        EXPECT_EQ(LevelBoostersState::GetLevelBoosterCount(c.type, model.DefaultCount),
                  model.RewardAmountOnPurchase - 1);
        EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Cash), 0);
        if (c.type == LevelBoostType::Freeze) {
            EXPECT_TRUE(g->GetClock()->IsTimeFreezed());
        } else {
            d.Wait(0.1);
            EXPECT_FALSE(EventManager::DoFireGetCanUseShuffleBoostEvent()) << "the shuffle is under way";
            d.Wait(3);
            size_t moved = 0, i = 0;
            for (int id : g->GetProps()->RemainingPropsIds())
                for (auto* p : g->GetProps()->PropsOf(id))
                    if (i < places.size() && eng::Magnitude(p->GetNode().Position() - places[i++]) > 0.3f) ++moved;
            EXPECT_GT(moved, places.size() / 2) << "the toys were shuffled";
            EXPECT_FALSE(g->GetProps()->IsInputBlocked());
        }
        EXPECT_EQ(Kinds(), kinds);
        d.Close();
    }
}

TEST_F(BoostersByTaps, APremiumToyWonByVideoMergesInTheNextLevelIntoAStarThatBurstsForStars) {
    constexpr int kPremiumId = 200;  // the toy of premium index 0, the first offered
    // The level before the first due an offer won: the player moves on to the first due.
    ASSERT_NO_FATAL_FAILURE(
        play_test::StartAtLevel(d, play_test::BallGameSetting("MinLevelToShowPremiumPropsRvOffer") - 2));
    ASSERT_NO_FATAL_FAILURE(WinAndClaimStars());
    ASSERT_TRUE(play_test::WaitForScreen(d, "PremiumPropRvOffer", 5));
    d.Wait(Ads().Settings.LoadSeconds + 1.2f);
    ASSERT_TRUE(Tap("PremiumPropRvOffer/Container/RvGroup/BuyButton", 0.3));
    ASSERT_NO_FATAL_FAILURE(WatchTheVideo());
    ASSERT_TRUE(Tap("PremiumPropRvOffer/Container/ClaimGroup/ClaimButton", 1.7));
    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelComplete"));
    ASSERT_TRUE(play_test::WaitForContinueButton(d));
    ASSERT_TRUE(play_test::PlayOn(d));
    ASSERT_NO_FATAL_FAILURE(CloseAnyCard());
    ASSERT_TRUE(play_test::WaitForLevel(d));

    ZandrillController* g = Game();
    const auto premium = g->GetProps()->PropsOf(kPremiumId);
    ASSERT_EQ(premium.size(), static_cast<size_t>(Configs::ZandrillGameConfigs->PropsToMatch));
    const int kinds = Kinds();
    for (auto* p : premium) {
        g->GetProps()->PropSelected(p);
        d.Wait(0.4);
    }
    d.Wait(2.5);  // the merge, and the star's jump into the ball
    EXPECT_EQ(Kinds(), kinds - 1);
    ASSERT_EQ(InLevel(PowerUpType::StarMultiplier).size(), 1u) << "the premium merge sends a star";
    EXPECT_EQ(SavedPowerUps(PowerUpType::StarMultiplier), 1);
    const int stars = Stars();
    ASSERT_NO_FATAL_FAILURE(TapPowerUp(InLevel(PowerUpType::StarMultiplier).front()));
    d.Wait(0.6);
    EXPECT_GE(Stars() - stars, Configs::GameConfigs->StarsToBurstOnTap[0]);
    EXPECT_LT(Stars() - stars, Configs::GameConfigs->StarsToBurstOnTap[1]);
    EXPECT_TRUE(InLevel(PowerUpType::StarMultiplier).empty());
    EXPECT_EQ(SavedPowerUps(PowerUpType::StarMultiplier), 0);
}

TEST_F(BoostersByTaps, TheWinThatCompletesAStreakBringsTheUfoToTheNextLevel) {
    const int cap = Configs::GameConfigs ? Configs::GameConfigs->MaxStreakCap : 3;
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 6, {{"StreakCount", std::to_string(cap - 1)}}));
    ASSERT_FALSE(Game()->GetStreakUfo()->IsRunning()) << "one win short of the streak";
    ASSERT_NO_FATAL_FAILURE(WinAndClaimStars());
    EXPECT_EQ(EventManager::DoFireGetCurrentStreakCountEvent(), cap);
    ASSERT_TRUE(play_test::WaitForContinueButton(d));
    ASSERT_TRUE(play_test::PlayOn(d, 0.2));

    // The next level's kinds, counted as soon as they are dealt, before the UFO can take any; on the way, a
    // pacing interstitial is closed and the pre-level screen's play is tapped.
    int dealt = -1;
    for (double end = d.Seconds() + 60; d.Seconds() < end && dealt < 0; d.Frame()) {
        if (Ads().Card()) {
            ASSERT_NO_FATAL_FAILURE(CloseAnyCard());
            continue;
        }
        if (play_test::PassLevelBoosters(d)) continue;
        auto* g = Game();
        if (g && g->GetNode().ActiveInHierarchy() && g->IsAlreadyLoaded() && !g->IsWaitingForBoosters() &&
            g->GetProps()->RemainingProps() > 0)
            dealt = g->GetProps()->RemainingProps();
    }
    ASSERT_GT(dealt, 3);
    auto* ufo = Game()->GetStreakUfo();
    for (double end = d.Seconds() + 30; d.Seconds() < end && !ufo->IsRunning();) d.Wait(0.1);
    ASSERT_TRUE(ufo->IsRunning());
    for (double end = d.Seconds() + 40; d.Seconds() < end && ufo->IsRunning();) d.Wait(0.1);
    ASSERT_FALSE(ufo->IsRunning());
    const int groups = Configs::GameConfigs->PropsToRemoveByUfo.at(static_cast<size_t>(cap - 1));
    EXPECT_EQ(Kinds(), dealt - groups);
    EXPECT_EQ(ufo->Boops(), groups * Configs::ZandrillGameConfigs->PropsToMatch);
    EXPECT_EQ(Driver::SavedValue("StreakUfoLoaded"), "1");
}

}  // namespace
