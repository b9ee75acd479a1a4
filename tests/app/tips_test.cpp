// The pause screen's tips: file order until the shuffle, then one after the other in rotation, and the tips
// of the game's own meta data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/flow/tips_controller.h"
#include "engine/assets/assets.h"
#include "kit/events/event_manager.h"
#include "tests/engine/fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::TipsController;

std::string NextTip() { return EventManager::DoFireGetHintEvent(-1).Hint; }

class Tips : public test::EngineTest {};

TEST_F(Tips, FileOrderUntilTheShuffleThenARotationThatAnIndexDoesNotMove) {
    TipsController tips;
    for (const char* t : {"A", "B", "C"}) EventManager::DoFireAddHintEvent(HintModel{t});
    EXPECT_EQ(NextTip(), "A");
    EXPECT_EQ(EventManager::DoFireGetHintEvent(2).Hint, "C");
    EXPECT_EQ(NextTip(), "B");

    Run(3.1f);
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i) order.push_back(tips.GetHint(i).Hint);
    EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), std::vector<std::string>{"A", "B", "C"}.begin()));
    // Two were handed out before the shuffle; the rotation goes on from the third place of the new order.
    std::vector<std::string> next;
    for (int i = 0; i < 4; ++i) next.push_back(NextTip());
    EXPECT_EQ(next, (std::vector<std::string>{order[2], order[0], order[1], order[2]}));
    EXPECT_EQ(tips.GetHint(1).Hint, order[1]);
    EXPECT_EQ(NextTip(), order[0]);
}

TEST_F(Tips, NoTipsOrAnIndexOutsideThemAnswerAnEmptyTip) {
    {
        TipsController tips;
        EXPECT_EQ(NextTip(), "");
        EventManager::DoFireAddHintEvent(HintModel{"Only one"});
        for (int id : {1, 7, -2}) EXPECT_EQ(tips.GetHint(id).Hint, "") << id;
        EXPECT_EQ(NextTip(), "Only one");
        EXPECT_EQ(NextTip(), "Only one");
    }
    // Gone before its shuffle: the delayed shuffle does nothing and nobody answers any more.
    Run(3.1f);
    EXPECT_EQ(NextTip(), "");
    EXPECT_EQ(NewErrors(), 0);
}

// The rows of the tips section of the shipped meta data file.
size_t TipRowsInFile() {
    std::ifstream file(eng::Assets::Root() + "/Files/metaData.csv");
    size_t rows = 0;
    bool inTips = false;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("[TIPS DATA]", 0) == 0) {
            inTips = true;
            std::getline(file, line);  // the header
            continue;
        }
        if (!inTips) continue;
        if (line.rfind("[END]", 0) == 0) break;
        ++rows;
    }
    return rows;
}

TEST(TipsInTheGame, ThePauseScreenTipsComeFromTheMetaDataFileEachOnceARound) {
    quorrel::drive::Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    d.Wait(8);
    // A round shows each tip of the file once.
    const size_t tips = TipRowsInFile();
    ASSERT_GE(tips, 12u);
    std::vector<std::string> round;
    for (size_t i = 0; i < tips; ++i) round.push_back(NextTip());
    std::set<std::string> distinct(round.begin(), round.end());
    EXPECT_EQ(distinct.size(), tips);
    EXPECT_FALSE(distinct.count(""));
    // A tip may hold commas: its cells are joined again.
    EXPECT_TRUE(distinct.count("Shuffle stirs the ball, and hidden toys come to the front."));
    EXPECT_EQ(NextTip(), round[0]);
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
