// The reminders that call the player back, in the real game on the virtual clock: going to the background
// schedules the away reminders, each with a text pair of its own, and the daily puzzle's reminder once it is
// unlocked; coming back clears them; what is pending outlives a relaunch, and a damaged file of them reads as none.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "platform/notifications/local_notifications.h"
#include "platform/platform_services.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Platform::LocalNotifications;
using Pellun::Platform::PendingNotification;
using quorrel::drive::Driver;

LocalNotifications& Notifications() { return Pellun::Platform::LocalNotificationService(); }

// The away reminders' text pairs, title to body.
const std::map<std::string, std::string> kAwayTexts{
    {"let’s destress", "The circular state of calm awaits 😌✌"},
    {"🚨 Fact Alert 🚨",
     "Looking for similar objects in a ball makes you age slower! Ahh well, not really.. Its still a lot of fun "
     "though!"},
    {"🐯🐯🦁🐼🐯🐼🦁🦁🐼", "Found all the matches above? let's go find more!"},
    {"🍎🍎🍓🍊🍎🍓🍓🍊🍊", "Found all the matches above? let's go find more!"},
    {"🚗🚙🚙🚕🚕🚗🚙🚕🚗", "Found all the matches above? let's go find more!"},
    {"🍇🍇🍇", "Three is all it takes!"},
    {"🐶🐶🐶", "Three is all it takes!"},
    {"🚗🚗🚗", "Three is all it takes!"},
    {"💛💛💛", "We are a perfect match, you and I. We truly are"}};

// The away reminders of the game's scene: group and delay in seconds.
const std::vector<std::pair<std::string, int>> kAwayDelays{
    {"0", 4 * 3600}, {"1", 12 * 3600}, {"2", 25 * 3600}, {"3", 48 * 3600}, {"4", 72 * 3600}};

// A player on the home screen on `level` (0-based); the daily puzzle opens on the ninth level.
void LaunchHome(Driver& d, int level) { play_test::LaunchPlayer(d, level, {{"isAlreadyLoaded", "0"}}); }

std::vector<PendingNotification> Pending() {
    return {Notifications().Pending().begin(), Notifications().Pending().end()};
}

// The away reminders come in the scene's order, each at its delay from the moment the game was left, on the
// default channel, with five different text pairs each whole; none of them is rescheduled after a restart.
void ExpectAwayReminders(const std::vector<PendingNotification>& pending, const eng::DateTime& left) {
    ASSERT_GE(pending.size(), kAwayDelays.size());
    std::set<std::string> titles;
    for (size_t i = 0; i < kAwayDelays.size(); ++i) {
        const auto& p = pending[i];
        SCOPED_TRACE(p.Notification.Title);
        EXPECT_EQ(p.Notification.Group, kAwayDelays[i].first);
        EXPECT_EQ((p.Notification.DeliveryTime - left).TotalSeconds(), kAwayDelays[i].second);
        EXPECT_EQ(p.ChannelId, "game_channel0");
        EXPECT_FALSE(p.Reschedule);
        ASSERT_TRUE(kAwayTexts.contains(p.Notification.Title));
        EXPECT_EQ(p.Notification.Body, kAwayTexts.at(p.Notification.Title));
        titles.insert(p.Notification.Title);
    }
    EXPECT_EQ(titles.size(), kAwayDelays.size());
}

TEST(NotificationsPlayTest, LeavingSchedulesTheAwayRemindersAndComingBackClearsThem) {
    Driver d{quorrel::drive::Options{}};
    LaunchHome(d, 3);
    ASSERT_FALSE(HasFatalFailure());
    d.Wait(2);
    ASSERT_EQ(Notifications().Channels().size(), 3u);
    EXPECT_TRUE(Pending().empty());

    const eng::DateTime left = eng::Clock::Now();
    d.Background();
    auto pending = Pending();
    // The daily puzzle is still locked, so only the away reminders.
    ASSERT_EQ(pending.size(), kAwayDelays.size());
    ExpectAwayReminders(pending, left);

    d.Wait(3600);
    d.Foreground();
    EXPECT_TRUE(Pending().empty());
    d.Wait(0.5);
    EXPECT_EQ(eng::Json::Parse(eng::Assets::ReadFile(LocalNotifications::Path()))["pending"].Size(), 0u);
    EXPECT_EQ(d.Errors(), 0);
}

TEST(NotificationsPlayTest, TheDailyPuzzleReminderComesOnceThePuzzleIsUnlocked) {
    Driver d{quorrel::drive::Options{}};
    LaunchHome(d, 8);
    ASSERT_FALSE(HasFatalFailure());
    d.Wait(2);
    const eng::DateTime left = eng::Clock::Now();
    d.Background();
    auto pending = Pending();
    ASSERT_EQ(pending.size(), kAwayDelays.size() + 1);
    ExpectAwayReminders(pending, left);
    const auto& daily = pending.back().Notification;
    EXPECT_EQ(daily.Title, "New daily puzzle available!");
    EXPECT_EQ(daily.Body, "Give your brain it’s daily dose of exercise 🧠 💪");
    EXPECT_EQ(daily.Group, "5");
    EXPECT_EQ((daily.DeliveryTime - left).TotalSeconds(), 86400);

    // Every departure schedules the whole set again, after coming back cleared the last one.
    d.Foreground();
    d.Wait(1);
    d.Background();
    EXPECT_EQ(Pending().size(), kAwayDelays.size() + 1);
    d.Foreground();
    EXPECT_EQ(d.Errors(), 0);
}

// A player who left and closed the game comes back at the next launch: the reminder that came due in between was
// delivered, and the others are dropped.
TEST(NotificationsPlayTest, PendingRemindersOutliveARelaunch) {
    Driver d{quorrel::drive::Options{}};
    LaunchHome(d, 8);
    ASSERT_FALSE(HasFatalFailure());
    d.Wait(2);
    d.Background();
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), kAwayDelays.size() + 1);
    d.Wait(5 * 3600);

    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    std::vector<std::string> delivered, expired, logged;
    Notifications().OnNotificationDelivered.AddListener([&](const auto& n) { delivered.push_back(n.Title); });
    Notifications().OnNotificationExpired.AddListener([&](const auto& n) { expired.push_back(n.Title); });
    eng::log::SetSink([&](eng::LogLevel, const std::string& m) {
        if (m.starts_with("Notification Delivered:")) logged.push_back(m);
    });
    d.Wait(5);
    eng::log::SetSink(nullptr);
    EXPECT_EQ(delivered, std::vector<std::string>{pending[0].Notification.Title});
    EXPECT_EQ(logged, std::vector<std::string>{"Notification Delivered:" + pending[0].Notification.Title});
    EXPECT_EQ(expired.size(), pending.size() - 1);
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(d.Errors(), 0);
}

TEST(NotificationsPlayTest, ADamagedFileReadsAsNoneWithAWarning) {
    Driver d{quorrel::drive::Options{}};
    LaunchHome(d, 3);
    ASSERT_FALSE(HasFatalFailure());
    d.Wait(1);
    for (const char* damage : {"{\"pending\": [{\"id\": 1", "{\"pending\": [{\"id\": 1, \"deliver\": 5}]}"}) {
        SCOPED_TRACE(damage);
        std::ofstream(LocalNotifications::Path(), std::ios::trunc) << damage;
        std::vector<std::string> warnings;
        std::string error;
        ASSERT_TRUE(d.Relaunch(error)) << error;
        eng::log::SetSink([&](eng::LogLevel level, const std::string& m) {
            if (level == eng::LogLevel::Warning) warnings.push_back(m);
        });
        d.Wait(3);
        eng::log::SetSink(nullptr);
        EXPECT_TRUE(Pending().empty());
        EXPECT_TRUE(std::ranges::any_of(
            warnings, [](const std::string& m) { return m.find("pending notifications") != std::string::npos; }));
        // Scheduling writes a sound file over the damaged one.
        d.Background();
        EXPECT_EQ(eng::Json::Parse(eng::Assets::ReadFile(LocalNotifications::Path()))["pending"].Size(),
                  kAwayDelays.size());
        d.Foreground();
    }
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
