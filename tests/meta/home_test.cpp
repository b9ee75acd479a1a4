// What the main panel shows of the player's progress: the 1-based level number and the bar towards the next
// hundred levels.
#include <gtest/gtest.h>

#include "meta/home/main_menu_view.h"

namespace {

TEST(MainMenuProgress, TheLevelNumberAndTheBarFollowTheLevelIndex) {
    struct Row {
        int index;
        const char* label;
        float fill;  // with a minimum fill of 0.05
    };
    for (const Row& r : {Row{0, "01", 0.06f}, Row{8, "09", 0.14f}, Row{94, "95", 1.0f}, Row{98, "99", 1.0f},
                         Row{99, "100", 0.05f}, Row{100, "101", 0.06f}}) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(MainMenuView::LevelLabel(r.index), r.label);
        EXPECT_FLOAT_EQ(MainMenuView::ProgressFill(r.index, 0.05f), r.fill);
    }
}

}  // namespace
