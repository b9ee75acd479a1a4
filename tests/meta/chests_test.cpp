// The chest rules without a screen: thresholds and prices over the tables, the reward draw, and the saved opening
// that pays each page's goods exactly once.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <vector>

#include "economy/boosters/level_boosters_state.h"
#include "economy/cash/owed_cash.h"
#include "engine/assets/assets.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/data/database_manager.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/chest_database.h"
#include "meta/chests/chest_opening.h"
#include "meta/chests/chest_reward_model.h"
#include "tests/kit/kit_fixture.h"

namespace {

using Pellun::Casual::Cash::OwedCash;
using Pellun::Casual::Quorrel::LevelBoostersState;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;

// Each row gets its type and amount and an empty third member, which the threshold and price
// checks below don't depend on.
std::vector<ChestData> Rows(ChestType type, std::vector<int> amounts) {
    std::vector<ChestData> rows;
    for (int a : amounts) rows.push_back(ChestData{type, a, {}});
    return rows;
}

// With min equal to max the coin draw has one possible result, which the page test uses to pin it.
ChestModelData Page(float min, float max, int boosts, std::vector<float> chances) {
    return ChestModelData{ValueRange(min, max), boosts, std::move(chances)};
}

TEST(ChestTables, LevelThresholdsGrowByTheLastRowEachCycleAndStarPricesRepeat) {
    const auto level = Rows(ChestType::Level, {10, 25, 45});
    // Past the table, the last row is added once per full cycle: with 45 as the last row, n = 3 is
    // 45 + 10 = 55, n = 5 is 45 + 45 = 90, and n = 6 starts the third cycle at 90 + 10 = 100.
    const std::vector<int> expected{10, 25, 45, 55, 70, 90, 100};
    for (int n = 0; n < static_cast<int>(expected.size()); ++n)
        EXPECT_EQ(ChestController::LevelThreshold(level, n), expected[static_cast<size_t>(n)]) << n;
    const auto star = Rows(ChestType::Star, {30, 50});
    EXPECT_EQ(ChestController::StarPrice(star, 0), 30);
    EXPECT_EQ(ChestController::StarPrice(star, 1), 50);
    // Star prices wrap without growing: index 2 in a table of two rows is row 0 again.
    EXPECT_EQ(ChestController::StarPrice(star, 2), 30);
    // An empty table answers 0 instead of taking a remainder by a row count of zero.
    EXPECT_EQ(ChestController::LevelThreshold({}, 3), 0);
}

TEST(ChestDraw, EachDrawGivesTheFirstKindWhoseRunningSumReachesItOrNothingPastTheSum) {
    struct Case {
        std::vector<float> chances;
        int r;
        int kind;
    };
    // The sum has to reach r, not pass it: with five chances of 20, r = 20 is still kind 0 and r =
    // 21 needs the sum 40, kind 1. So r = 0 gives kind 0 even when its chance is 0 or the list is
    // empty. Chances that add up to 50 leave every r above 50 without a booster, shown as -1.
    const std::vector<Case> cases{
        {{20, 20, 20, 20, 20}, 0, 0},
        {{20, 20, 20, 20, 20}, 20, 0},
        {{20, 20, 20, 20, 20}, 21, 1},
        {{20, 20, 20, 20, 20}, 99, 4},
        {{0, 0, 50, 0, 50}, 0, 0},
        {{10, 10, 10, 10, 10}, 50, 4},
        {{10, 10, 10, 10, 10}, 51, -1},
        {{10, 10, 10, 10, 10}, 99, -1},
        {{30, 20}, 45, 1},
        {{30, 20}, 51, -1},
        {{}, 0, 0},
        {{}, 1, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(ChestRewardModel::BoosterOf(c.chances, c.r), c.kind) << c.r;
}

TEST(ChestDraw, APageGivesItsBoosterDrawsAndCoinsWithinItsRange) {
    // The fixed seed makes a failing draw repeat on the next run.
    eng::Rng rng(7);
    for (int i = 0; i < 200; ++i) {
        const ChestPage coinsOnly = ChestRewardModel::DrawPage(Page(10, 20, 0, {20, 20, 20, 20, 20}), rng);
        // The entries before kChestCoinEntry are booster counts, so their sum is the number of
        // boosters the page gives.
        EXPECT_EQ(std::accumulate(coinsOnly.begin(), coinsOnly.begin() + kChestCoinEntry, 0), 0);
        EXPECT_GE(coinsOnly[kChestCoinEntry], 10);
        EXPECT_LE(coinsOnly[kChestCoinEntry], 20);
        // These chances add up to 100, so none of the three draws can come up empty and the count
        // is exactly 3. A smaller sum would allow fewer.
        const ChestPage three = ChestRewardModel::DrawPage(Page(5, 5, 3, {20, 20, 20, 20, 20}), rng);
        EXPECT_EQ(std::accumulate(three.begin(), three.begin() + kChestCoinEntry, 0), 3);
        EXPECT_EQ(three[kChestCoinEntry], 5);
    }
    const ChestRewardModel model({Page(1, 2, 1, {100}), Page(3, 4, 2, {0, 100})});
    EXPECT_EQ(model.CalculateRewards(rng).size(), 2u);
}

TEST(ChestSavedOpening, TheTextReadsBackAndADamagedOneReadsAsNone) {
    const ChestOpeningState opening{ChestType::Star, {{1, 0, 2, 0, 0, 55}, {0, 0, 0, 1, 3, 90}}, 1};
    const std::string text = ChestDatabase::OpeningText(opening);
    // Three fields are split by semicolons: the type as a number, the count of opened pages, then
    // the pages, split by bars with commas between their entries.
    EXPECT_EQ(text, "1;1;1,0,2,0,0,55|0,0,0,1,3,90");
    auto back = ChestDatabase::ParseOpening(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Type, ChestType::Star);
    EXPECT_EQ(back->OpenedPages, 1);
    EXPECT_EQ(back->Pages, opening.Pages);
    // Each text breaks one rule: empty, no pages, type number 2, three opened pages out of one, a
    // page that is too short, an entry that is no number, a negative opened count, a negative
    // amount.
    for (const char* damaged : {"", "1;1", "2;0;1,1,1,1,1,1", "0;3;1,1,1,1,1,1", "0;0;1,1,1", "0;0;1,x,1,1,1,1",
                                "0;-1;1,1,1,1,1,1", "0;0;1,1,1,1,1,-4"})
        EXPECT_FALSE(ChestDatabase::ParseOpening(damaged)) << damaged;
}

class ChestOpeningTest : public test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        // The content folder is looked up beside the test program itself, so the working directory
        // doesn't matter. The root has to be set before the configs are loaded from it.
        eng::Assets::SetRoot((std::filesystem::canonical("/proc/self/exe").parent_path() / "content").string());
        std::string error;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on configs
        // that failed to load.
        ASSERT_TRUE(PellunKit::Configurations::Configs::Load(error)) << error;
    }
};

TEST_F(ChestOpeningTest, EachPageCreditsItsBoostersOnceAndTheClaimGivesTheOpenedPagesCoinsOnce) {
    // The balance is compared with this starting value, so the test holds whatever cash a fresh
    // wallet has.
    const double start = CurrencyManager::GetCurrency(Currency::Cash);
    LevelBoostersState::SetLevelBoosterCount(LevelBoostType::Hint, 1);
    LevelBoostersState::SetLevelBoosterCount(LevelBoostType::Magnet, 0);
    // In a page, entry 0 is Magnet, entry 2 is Hint and the last entry is coins. Hint therefore
    // goes 1 + 2 = 3 and then 3 + 1 = 4, and Magnet goes from 0 to 1.
    ChestOpening::Begin(ChestType::Level, {{0, 0, 2, 0, 0, 40}, {1, 0, 1, 0, 0, 60}});
    EXPECT_FALSE(ChestOpening::OpenPage(1)) << "pages open in order";
    EXPECT_TRUE(ChestOpening::OpenPage(0));
    EXPECT_FALSE(ChestOpening::OpenPage(0)) << "a page opens once";
    EXPECT_EQ(LevelBoostersState::GetLevelBoosterCount(LevelBoostType::Hint, -1), 3);
    EXPECT_DOUBLE_EQ(CurrencyManager::GetCurrency(Currency::Cash), start) << "the coins wait for the claim";
    EXPECT_TRUE(ChestOpening::OpenPage(1));
    EXPECT_EQ(LevelBoostersState::GetLevelBoosterCount(LevelBoostType::Hint, -1), 4);
    EXPECT_EQ(LevelBoostersState::GetLevelBoosterCount(LevelBoostType::Magnet, -1), 1);
    EXPECT_FALSE(ChestOpening::OpenPage(2));

    // The claim pays both opened pages, 40 + 60, and ends the opening, which is why Current() is
    // empty and a second claim returns 0.
    EXPECT_EQ(ChestOpening::Claim(), 100);
    EXPECT_FALSE(ChestOpening::Current());
    // No coin counter here: the coins are in the wallet at once, never taken out of it.
    EXPECT_DOUBLE_EQ(CurrencyManager::GetCurrency(Currency::Cash) + OwedCash::Total(), start + 100);
    EXPECT_EQ(ChestOpening::Claim(), 0) << "nothing is left to claim";
    EXPECT_DOUBLE_EQ(CurrencyManager::GetCurrency(Currency::Cash) + OwedCash::Total(), start + 100);
}

TEST_F(ChestOpeningTest, AClaimBeforeAnyPageWasOpenedOpensTheFirstPage) {
    LevelBoostersState::SetLevelBoosterCount(LevelBoostType::ExtendTime, 0);
    LevelBoostersState::SetLevelBoosterCount(LevelBoostType::Shuffle, 0);
    ChestOpening::Begin(ChestType::Star, {{0, 1, 0, 0, 0, 25}, {0, 0, 0, 0, 1, 70}});
    // Page 0 is opened by the claim itself, so its ExtendTime booster is credited along with its
    // 25 coins. Page 1 stays closed: neither its Shuffle nor its 70 coins are paid.
    EXPECT_EQ(ChestOpening::Claim(), 25);
    EXPECT_EQ(LevelBoostersState::GetLevelBoosterCount(LevelBoostType::ExtendTime, 0), 1);
    EXPECT_EQ(LevelBoostersState::GetLevelBoosterCount(LevelBoostType::Shuffle, 0), 0);
}

}  // namespace
