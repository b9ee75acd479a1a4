// Analytics in the real game: coins spent and videos watched reach the analytics file, numbered on from one run to
// the next, and the game-analytics service hears of the paid-out video.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "platform/ads/local_ads.h"
#include "platform/analytics/local_analytics.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using PellunKit::Configurations::Configs;
using PellunKit::UIView::Views;
using quorrel::drive::Driver;

constexpr const char* kBuy = "BuyLevelBooster/Container/CoinGroup/BuyButton";
constexpr const char* kVideo = "BuyLevelBooster/Container/AdGroup/Active/WatchAdButton";
constexpr const char* kClose = "BuyLevelBooster/Container/ExitButton";

// The lines of one service in the analytics file, oldest first.
std::vector<eng::Json> Lines(const std::string& service) {
    std::vector<eng::Json> lines;
    std::ifstream file(Pellun::Platform::AnalyticsLog::Path());
    for (std::string text; std::getline(file, text);) {
        eng::Json j = eng::Json::Parse(text);
        if (j["service"].AsString() == service) lines.push_back(j);
    }
    return lines;
}

// The event-analytics events in the file, each with its parameters, checked to be numbered 1, 2, 3, ... without a
// gap or a repeat whatever run sent them.
std::vector<std::pair<std::string, eng::Json>> Events() {
    std::vector<std::pair<std::string, eng::Json>> events;
    for (const eng::Json& line : Lines("events")) {
        if (line["event"].AsString() == "start") continue;  // the service starting, not a game event
        events.emplace_back(line["event"].AsString(), line["parameters"]);
        EXPECT_EQ(events.back().second["sequenceId"].AsInt(), static_cast<int>(events.size()));
    }
    return events;
}

const eng::Json* Find(const std::vector<std::pair<std::string, eng::Json>>& events, const std::string& name) {
    for (const auto& [event, parameters] : events)
        if (event == name) return &parameters;
    return nullptr;
}

void OpenHintPurchase(Driver& d) {
    EventManager::DoFireShowViewEvent(
        UIViewDataModel(Views::BuyLevelBooster, Configs::Zandrill().GetLevelBoostModel(LevelBoostType::Hint)));
    d.Wait(0.6);
    ASSERT_TRUE(play_test::IsOpen("BuyLevelBooster"));
}

TEST(AnalyticsPlay, SpendingAndVideosAreNumberedOnAcrossARelaunch) {
    Driver d{{}};
    play_test::StartAtLevel(d, 12, {{"Cash", "1000"}});
    ASSERT_FALSE(HasFatalFailure());
    const int price = Configs::Zandrill().GetLevelBoostModel(LevelBoostType::Hint)->Price;
    OpenHintPurchase(d);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play_test::Tap(d, kBuy));
    ASSERT_TRUE(play_test::Tap(d, kClose, 0.8));  // on to the video page
    d.Wait(Pellun::Platform::Local().Settings.LoadSeconds + 1.2f);
    ASSERT_TRUE(play_test::Tap(d, kVideo, 0.3));
    play_test::WatchTestVideo(d);
    ASSERT_FALSE(HasFatalFailure());

    auto events = Events();
    ASSERT_FALSE(HasFatalFailure());
    const eng::Json* sale = Find(events, "transaction");
    const eng::Json* video = Find(events, "adShow");
    ASSERT_TRUE(sale && video);
    EXPECT_EQ((*sale)["userLevel"].AsInt(), 13);
    EXPECT_EQ((*sale)["transactionName"].AsString(), "Hint_Purchased");
    EXPECT_EQ((*sale)["currentSoftBalance"].AsInt(), 1000 - price);
    EXPECT_GT((*sale)["timeInApp"].AsInt(), 0);
    EXPECT_EQ((*video)["sequenceId"].AsInt(), (*sale)["sequenceId"].AsInt() + 1);
    EXPECT_EQ((*video)["adType"].AsString(), "RewardedVideo");
    const std::string placement = (*video)["placement"].AsString();
    bool heard = false;
    for (const eng::Json& line : Lines("game"))
        heard = heard || line["event"].AsString() == "rewarded_video_watched:" + placement;
    EXPECT_TRUE(heard) << "the game-analytics service hears of the paid-out video";

    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    ASSERT_TRUE(play_test::WaitForLevel(d));
    OpenHintPurchase(d);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play_test::Tap(d, kBuy));
    const size_t before = events.size();
    events = Events();  // numbering goes on after the relaunch
    ASSERT_GT(events.size(), before);
    EXPECT_EQ(events.back().first, "transaction");
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
