// The stars multiplier of the level-complete screen: the multiplier banked is the cell under the arrow when the
// button was pressed, and a won level's stars reach the wallet exactly once whichever way the player claims.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "level_features/stars_multiplier/stars_multiplier_view.h"
#include "tests/level_features/level_complete_fixture.h"

namespace test {
namespace {

using Pellun::Casual::Quorrel::StarsMultiplierView;

constexpr const char* kMultiplied = "Production/Multiplier/MultiplierClaimButton";
constexpr const char* kPlain = "Production/Multiplier/ClaimButton";
constexpr const char* kOffer = "Production/Multiplier/MultiplierClaimButton/Face/Label";

// The cell the arrow points at now, or -1 within a hair of the line between two cells.
int CellUnderArrow(const StarsMultiplierView& view) {
    const eng::Node* arrow = view.GetNode().Find("Arrow");
    const float n = static_cast<float>(view.Multipliers.size());
    const float at =
        (arrow->TryRect()->anchoredPosition.x + view.MultiplierCellSize * (n - 1) * 0.5f) / view.MultiplierCellSize;
    if (std::abs(at - std::floor(at) - 0.5f) < 0.02f) return -1;
    return static_cast<int>(std::lround(at));
}

class StarsMultiplier : public LevelCompleteTest {};

TEST_F(StarsMultiplier, TheMultiplierBankedIsTheCellUnderTheArrowAtThePress) {
    // The shipped row is x2 x3 x4 x3 x2 with steps of 2T/m (T = 1.2 s): the arrow reaches x3 at 0.8 s, x4 at
    // 1.4 s, the second x3 at 2.2 s, the last cell at 3.4 s, and is back at the first at 6.8 s.
    struct Case {
        float at;  // seconds after the screen opened
        int cell;
    };
    // A press on x4, then one at once on the next show: the offer starts at the first cell again.
    const std::vector<Case> cases = {{1.2f, 2}, {0, 0},    {0.3f, 0}, {0.55f, 1}, {2.5f, 3},
                                     {3.0f, 4}, {4.0f, 3}, {5.0f, 2}, {6.5f, 0},  {7.5f, 1}};
    game.level = 5;
    game.stars = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE("pressed at " + std::to_string(c.at) + " s");
        Open();
        auto* view = Find<StarsMultiplierView>();
        ASSERT_NE(view, nullptr);
        Run(c.at);
        const int cell = CellUnderArrow(*view);
        ASSERT_NE(cell, -1) << "pressed on a cell line";
        EXPECT_EQ(cell, c.cell);
        const float m = view->Multipliers.at(static_cast<size_t>(cell));
        char offer[32];
        std::snprintf(offer, sizeof offer, "CLAIM x%g", static_cast<double>(m));
        EXPECT_EQ(TextAt(kOffer), offer);
        const double before = Wallet();
        Click(kMultiplied);
        EXPECT_DOUBLE_EQ(Wallet() - before, 10 * m);
        ASSERT_FALSE(game.starsEvents.empty());
        EXPECT_EQ(game.starsEvents.back(), static_cast<int>(10 * m));
        // The arrow froze where it was pressed.
        Run(0.5f);
        EXPECT_EQ(CellUnderArrow(*view), cell);
        Run(1.5f);
        EventManager::DoFireHideAllViewsEvent();
        Frames(2);
    }
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(StarsMultiplier, AWonLevelsStarsReachTheWalletExactlyOnceWhicheverWayItIsClaimed) {
    struct Case {
        const char* name;
        std::function<void()> play;
        double banked;
        std::vector<int> announced;
    };
    std::function<void(bool)> late;  // a video's report kept back
    const std::vector<Case> cases = {
        {"plain claim", [this] { Click(kPlain); }, 7, {7}},
        {"paid video", [this] { Click(kMultiplied); }, 14, {14}},
        {"unpaid video, then plain",
         [this] {
             game.videoPays = false;
             Click(kMultiplied);
             Run(0.3f);
             Click(kPlain);
         },
         7,
         {7}},
        {"video closed early, then paid",
         [this] {
             game.videoAnswers = false;
             Click(kMultiplied);
             Run(0.3f);
             game.videoAnswers = true;
             Click(kMultiplied);
         },
         14,
         {14}},
        {"every button twice",
         [this] {
             Click(kPlain);
             Click(kPlain);
             Click(kMultiplied);
         },
         7,
         {7}},
        {"plain claim while a video's report is late",
         [this, &late] {
             game.videoAnswers = false;
             Click(kMultiplied);
             late = game.ads.back().CallBack;
             Click(kPlain);
             late(true);
         },
         7,
         {7}},
    };
    game.level = 3;
    game.stars = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.videoPays = game.videoAnswers = true;
        game.starsEvents.clear();
        Open();
        Run(0.2f);  // the first cell, x2
        const double before = Wallet();
        c.play();
        Run(2);
        EXPECT_DOUBLE_EQ(Wallet() - before, c.banked);
        EXPECT_EQ(game.starsEvents, c.announced);
        EXPECT_TRUE(Active("Final")) << "the claim closes the multiplier";
        EventManager::DoFireHideAllViewsEvent();
        Frames(2);
    }
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(StarsMultiplier, AFractionalTotalIsBankedAsItIsAndAnnouncedWhole) {
    PellunKit::Configurations::Configs::ViewConfigs->StarMultipliers = {1.5f, 1.5f};
    game.stars = 7;
    Open();
    Run(0.2f);
    EXPECT_EQ(TextAt(kOffer), "CLAIM x1.5");
    const double before = Wallet();
    Click(kMultiplied);
    Run(0.5f);
    EXPECT_DOUBLE_EQ(Wallet() - before, 10.5);
    EXPECT_EQ(game.starsEvents, std::vector<int>{10});
    EXPECT_EQ(TextAt("Production/Multiplier/Star/Count/Text"), "11");
}

TEST_F(StarsMultiplier, AScreenClosedMidSweepAndOpenedAgainAsksForOneVideoAndBanksOnce) {
    game.stars = 5;
    Open();
    Run(0.5f);
    const double before = Wallet();
    EventManager::DoFireHideAllViewsEvent();  // the game leaves the screen without a claim
    Frames(2);
    Open();
    Run(0.2f);
    // What the first show left unclaimed is banked as it was when the second one began.
    EXPECT_DOUBLE_EQ(Wallet() - before, 5);
    game.ads.clear();
    game.videoPays = false;
    Click(kMultiplied);
    EXPECT_EQ(game.ads.size(), 1u);
    game.videoPays = true;
    Click(kMultiplied);
    EXPECT_EQ(game.ads.size(), 2u);
    Run(2);
    EXPECT_DOUBLE_EQ(Wallet() - before, 5 + 10);
    EXPECT_EQ(game.starsEvents, std::vector<int>{10});
}

TEST_F(StarsMultiplier, EveryWinFromTheUnlockLevelOnIsPaidThroughTheMultiplier) {
    // The counter read by the screen has moved on to the number of the level just won.
    const int unlock = PellunKit::Configurations::Configs::GameConfigs->StarsMultiplierUnlockLevel;
    ASSERT_GT(unlock, 0);
    game.level = unlock;
    game.stars = 4;
    Open();
    EXPECT_TRUE(Active("Production/Multiplier"));
    EXPECT_FALSE(Active("Final"));
    Run(1.6f);
    const double before = Wallet();
    Click(kPlain);
    Run(2);
    EXPECT_DOUBLE_EQ(Wallet() - before, 4);

    // Below the unlock level the screen pays nothing and goes straight on to the pack and the buttons.
    EventManager::DoFireHideAllViewsEvent();
    Frames(2);
    game.level = unlock - 1;
    Open();
    Frames(1);
    EXPECT_FALSE(Active("Production/Multiplier"));
    EXPECT_TRUE(Active("Final"));
    Run(2);
    EXPECT_DOUBLE_EQ(Wallet() - before, 4);
    EXPECT_TRUE(game.starsEvents.size() == 1);
}

}  // namespace
}  // namespace test
