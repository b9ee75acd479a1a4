// Boosters and power-up effects fired at random moments into a real level, over and into each other: whatever
// lands when, no toy is lost, the tray never holds more than its wells, every kind still makes whole triples, the
// input comes back, and the level can still be won by tapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "level_features/boosters/level_boost.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::ZandrillController;
using PellunKit::Configurations::Configs;
using quorrel::drive::Driver;

using play_test::Game;

class RandomActions : public ::testing::TestWithParam<uint64_t> {
  protected:
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    bool Ended() const { return Game()->Flow()->IsLevelEnding(); }
    // A pick that cannot overfill the tray: a kind already waiting there, or any kind while three wells are free.
    void SafePick(std::mt19937_64& rng) {
        ZandrillController* g = Game();
        std::vector<int> row = g->GetTray()->GetPropsFromTray();
        std::vector<int> kinds;
        for (int kind : g->GetProps()->RemainingPropsIds())
            if (std::count(row.begin(), row.end(), kind) > 0 || g->GetTray()->FreeSlots() >= 3) kinds.push_back(kind);
        if (kinds.empty()) return;
        const int kind = kinds[rng() % kinds.size()];
        auto props = g->GetProps()->PropsOf(kind);
        if (!props.empty()) g->GetProps()->PropSelected(props.front());
    }
    void Fire(int action, std::mt19937_64& rng) {
        ZandrillController* g = Game();
        auto boost = [](LevelBoostType type) {
            EventManager::DoFireGetLevelBoostEvent(type).LevelBoost->ConsumeBoost();
        };
        switch (action) {
            case 0:
                if (EventManager::DoFireCanAddHintPropInTrayEvent()) boost(LevelBoostType::Hint);
                break;
            case 1:
                boost(LevelBoostType::Freeze);
                break;
            case 2:
                if (EventManager::DoFireGetCanUseShuffleBoostEvent()) boost(LevelBoostType::Shuffle);
                break;
            case 3:
                g->GetProps()->ApplyMagnet();
                break;
            case 4:
                g->GetProps()->ApplyUfo(1 + static_cast<int>(rng() % 2), {0, 4, -2});
                break;
            case 5:
                g->GetTray()->ApplyBombOnTray(1 + static_cast<int>(rng() % 2));
                break;
            case 6:
                g->GetTray()->ApplyRocketOnTray(1);
                break;
            case 7:
                g->GetProps()->ApplyForceOnAllProps();
                g->GetProps()->ApplyPropellar(1 + static_cast<int>(rng() % 2));
                break;
            case 8:
                g->GetProps()->ApplyDiscoBall(1 + static_cast<int>(rng() % 2));
                break;
            case 9:
                g->GetTray()->ClearTray();
                break;
            default:
                SafePick(rng);
                break;
        }
    }
    void ExpectEveryKindWhole() {
        ZandrillController* g = Game();
        const int match = Configs::Zandrill().PropsToMatch;
        std::vector<int> row = g->GetTray()->GetPropsFromTray();
        ASSERT_LE(static_cast<int>(row.size()), g->GetTray()->SlotCount());
        std::vector<int> kinds = g->GetProps()->RemainingPropsIds();
        kinds.insert(kinds.end(), row.begin(), row.end());
        for (int kind : kinds) {
            const int inTray = static_cast<int>(std::count(row.begin(), row.end(), kind));
            EXPECT_EQ((g->GetProps()->PropsInBall(kind) + inTray) % match, 0) << "kind " << kind;
            for (auto* p : g->GetProps()->PropsOf(kind)) EXPECT_TRUE(p->GetNode().ActiveInHierarchy()) << kind;
        }
    }
    // Taps the level to its end: kinds waiting in the tray first, so the tray never fills.
    void WinByTapping() {
        ZandrillController* g = Game();
        for (int guard = 0; guard < 400 && !Ended(); ++guard) {
            std::vector<int> row = g->GetTray()->GetPropsFromTray();
            int kind = -1;
            for (int k : row)
                if (g->GetProps()->PropsInBall(k) > 0) kind = k;
            if (kind == -1 && !g->GetProps()->RemainingPropsIds().empty())
                kind = g->GetProps()->RemainingPropsIds().front();
            if (kind == -1) {
                d.Wait(0.5);
                continue;
            }
            g->GetProps()->PropSelected(g->GetProps()->PropsOf(kind).front());
            d.Wait(0.35);
        }
        ASSERT_TRUE(Ended());
        EXPECT_FALSE(g->Flow()->IsLevelFailed());
    }
    Driver d{{}};
};

TEST_P(RandomActions, LeaveALevelThatCanBeWon) {
    std::mt19937_64 rng(GetParam());
    ASSERT_NO_FATAL_FAILURE(play_test::StartAtLevel(d, 12 + static_cast<int>(GetParam() % 5),
                                                    {{"LevelBoosterCountKeyHint", "99"},
                                                     {"LevelBoosterCountKeyFreeze", "99"},
                                                     {"LevelBoosterCountKeyShuffle", "99"}}));
    // Long enough for any number of actions: the test is about toys, not time.
    Game()->GetClock()->GiveExtraTime(600);
    for (int i = 0; i < 30 && !Ended(); ++i) {
        Fire(static_cast<int>(rng() % 14), rng);
        d.Wait(static_cast<double>(rng() % 9) / 10.0);
    }
    if (!Ended()) {
        d.Wait(4);  // every running action plays out
        ASSERT_NO_FATAL_FAILURE(ExpectEveryKindWhole());
        EXPECT_FALSE(Game()->GetProps()->IsInputBlocked());
        EXPECT_FALSE(Driver::FindActive("InputBlocker"));
        ASSERT_NO_FATAL_FAILURE(WinByTapping());
    }
    EXPECT_FALSE(Game()->Flow()->IsLevelFailed());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomActions, ::testing::Range<uint64_t>(1, 13));

}  // namespace
