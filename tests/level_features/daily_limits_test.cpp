// Limited rewarded videos in the real game: the service's counts and waits on the wall clock, kept across
// launches, and a screen's button and countdown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "kit/config/view_config.h"
#include "kit/events/event_manager.h"
#include "level_features/daily_limits/daily_limit_consumption.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::DailyLimitConsumption;
using Pellun::Casual::Quorrel::LevelEndData;
using Pellun::Casual::Quorrel::LevelEndType;
using PellunKit::Events::DailyLimitEventData;
using quorrel::drive::Driver;

LevelEndData Item(int limit, int refill, LevelEndType type = LevelEndType::OutOfTime) {
    LevelEndData item;
    item.Type = type;
    item.DailyLimit = limit;
    item.RefillTime = refill;
    return item;
}

bool CanConsume(LevelEndData& item) {
    return EventManager::DoFireCanConsumeLimitedItemEvent(DailyLimitEventData(&item));
}
void Consume(LevelEndData& item) { EventManager::DoFireConsumeLimitedItemEvent(DailyLimitEventData(&item)); }
int Remaining(LevelEndData& item) {
    return EventManager::DoFireGetRemainingLimitedItemsEvent(DailyLimitEventData(&item));
}
int RefillIn(LevelEndData& item) {
    return EventManager::DoFireGetLimitRefillRemainingTimeEvent(DailyLimitEventData(&item));
}

// A screen that offers a limited video: records what its limit part tells it.
class LimitedScreen : public eng::Component, public IDailyLimitConsumption {
  public:
    LevelEndData item = Item(2, 5);
    std::vector<int> ticks;
    std::vector<int> remaining;
    std::vector<bool> buttonStates;
    std::unique_ptr<DailyLimitConsumption> limit;

    void Awake() override { limit = std::make_unique<DailyLimitConsumption>(this, this); }
    IDailyLimit* GetDailyLimit() override { return &item; }
    void UpdateRemainingLimitedItems(int n) override { remaining.push_back(n); }
    void UpdateRefillTimer(int s) override { ticks.push_back(s); }
    void UpdateLimitedButtonState(bool state) override { buttonStates.push_back(state); }
};

class DailyLimits : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(d.Launch(error)) << error;
        d.Wait(8);  // the first launch's loading, into the tutorial
    }
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    Driver d{{}};
};

TEST_F(DailyLimits, TheUseThatReachesTheLimitStartsTheWaitAndTheRefillComesOnTheSecond) {
    LevelEndData item = Item(3, 3600);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(CanConsume(item)) << i;
        EXPECT_EQ(Remaining(item), 3 - i);
        Consume(item);
    }
    EXPECT_EQ(Driver::SavedValue("OutOfTimeDailyLimitConsumed"), "3");
    EXPECT_FALSE(CanConsume(item));
    EXPECT_EQ(RefillIn(item), 3600);

    // The count and the wait are kept across launches and run on the wall clock, also while the game is closed.
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    d.Wait(3);
    d.Skip(3598 - 3);
    EXPECT_FALSE(CanConsume(item));
    EXPECT_EQ(Remaining(item), 0);
    int left = RefillIn(item);
    EXPECT_GE(left, 1);
    EXPECT_LE(left, 10);
    d.Skip(left - 1);
    EXPECT_EQ(RefillIn(item), 1);
    EXPECT_FALSE(CanConsume(item));  // a part of a second short, after truncation
    d.Skip(1);
    EXPECT_EQ(RefillIn(item), 0);
    EXPECT_TRUE(CanConsume(item));  // exactly the refill time refills
    EXPECT_EQ(Driver::SavedValue("OutOfTimeDailyLimitConsumed"), "0");
    EXPECT_EQ(Remaining(item), 3);

    // The other revive video keeps a count of its own.
    LevelEndData other = Item(3, 3600, LevelEndType::OutOfSlots);
    Consume(other);
    EXPECT_EQ(Remaining(other), 2);
    EXPECT_EQ(Remaining(item), 3);
}

TEST_F(DailyLimits, AnItemWithNoUsesWaitsForeverUnlessItHasNoWait) {
    LevelEndData closed = Item(0, 60);
    EXPECT_FALSE(CanConsume(closed));
    d.Skip(3600);
    EXPECT_FALSE(CanConsume(closed));  // no saved limit time reads as now
    EXPECT_EQ(RefillIn(closed), 60);
    LevelEndData open = Item(0, 0, LevelEndType::OutOfSlots);
    EXPECT_TRUE(CanConsume(open));
    // A record with no item asks about nothing.
    EXPECT_FALSE(EventManager::DoFireCanConsumeLimitedItemEvent(DailyLimitEventData()));
    EXPECT_EQ(EventManager::DoFireGetRemainingLimitedItemsEvent(DailyLimitEventData()), 0);
}

TEST_F(DailyLimits, AScreenGreysItsButtonCountsDownWhileShownAndOpensAgainAtTheRefill) {
    auto* screen = eng::Node::Create("LimitedScreen")->AddComponent<LimitedScreen>();
    d.Frame();
    screen->limit->Show();
    EXPECT_TRUE(screen->limit->CanConsume);
    EXPECT_EQ(screen->remaining, std::vector<int>{2});
    screen->limit->DailyItemConsumed();
    screen->limit->DailyItemConsumed();
    EXPECT_FALSE(screen->limit->CanConsume);
    EXPECT_EQ(screen->remaining, (std::vector<int>{2, 1}));
    EXPECT_EQ(screen->buttonStates, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(screen->ticks, std::vector<int>{5});

    // Hidden two seconds in: the countdown stops; shown again, it asks the service afresh.
    d.Wait(2.05);
    EXPECT_EQ(screen->ticks, (std::vector<int>{5, 4, 3}));
    screen->limit->Hide();
    d.Wait(2);
    EXPECT_EQ(screen->ticks.size(), 3u);
    screen->limit->Show();
    EXPECT_EQ(screen->ticks.back(), 1);
    EXPECT_FALSE(screen->buttonStates.back());

    // At 0 the countdown completes and the check opens the button with the item's full count.
    d.Wait(1.05);
    EXPECT_EQ(screen->ticks.back(), 0);
    EXPECT_TRUE(screen->limit->CanConsume);
    EXPECT_TRUE(screen->buttonStates.back());
    EXPECT_EQ(screen->remaining.back(), 2);
    size_t ticks = screen->ticks.size();
    d.Wait(2);
    EXPECT_EQ(screen->ticks.size(), ticks);

    // A screen destroyed during a countdown takes the countdown with it.
    screen->limit->DailyItemConsumed();
    screen->limit->DailyItemConsumed();
    EXPECT_FALSE(screen->limit->CanConsume);
    eng::Node::Destroy(&screen->GetNode());
    d.Wait(2);
}

TEST_F(DailyLimits, WithNoServiceTheButtonStaysGreyAndNothingLoops) {
    // The real service is taken away: every query answers the hub's default.
    auto* screen = eng::Node::Create("LimitedScreen")->AddComponent<LimitedScreen>();
    d.Frame();
    EventManager::OnCanConsumeLimitedItem.ClearAllListeners();
    EventManager::OnGetLimitRefillRemainingTime.ClearAllListeners();
    screen->limit->Show();
    EXPECT_FALSE(screen->limit->CanConsume);
    EXPECT_EQ(screen->ticks, std::vector<int>{0});
    EXPECT_EQ(screen->buttonStates, std::vector<bool>{false});
}

}  // namespace
