// The analytics pipeline over the local services and the file they write: numbering and time stamps, which
// events may carry milestones, the retention events, the ad and coin-spending payloads, and the start-up once the
// ad-mediation service is up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "kit/analytics/analytics_data.h"
#include "kit/data/currency_manager.h"
#include "kit/data/database_manager.h"
#include "platform/analytics/local_analytics.h"
#include "platform/consent/local_consent.h"
#include "platform/platform_services.h"
#include "services/analytics/ad_analytics_data.h"
#include "services/analytics/adjust_init.h"
#include "services/analytics/analytics_adapter.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_init.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/monetization_analytics_controller.h"
#include "tests/kit/kit_fixture.h"

namespace {

using namespace Pellun::Casual::Analytics;
namespace Ads = Pellun::Casual::Ads;
using Pellun::Platform::AnalyticsLog;
using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Database::DatabaseManager;

Pellun::Platform::LocalAnalytics& Local() { return Pellun::Platform::LocalAnalyticsServices(); }

struct Line {
    std::string service, event;
    eng::Json parameters;
};

// What the services wrote, oldest first; only `service`'s lines when it is given.
std::vector<Line> Lines(const std::string& service = "") {
    std::vector<Line> lines;
    std::ifstream file(AnalyticsLog::Path());
    for (std::string text; std::getline(file, text);) {
        eng::Json j = eng::Json::Parse(text);
        if (service.empty() || j["service"].AsString() == service)
            lines.push_back({j["service"].AsString(), j["event"].AsString(), j["parameters"]});
    }
    return lines;
}

// With an empty name this lists the events of all services in the order written.
std::vector<std::string> Events(const std::string& service) {
    std::vector<std::string> names;
    for (const Line& l : Lines(service)) names.push_back(l.event);
    return names;
}

// A payload that says which forms were asked for, in order.
class ProbePayload : public AnalyticsData {
  public:
    eng::Json& GetDDNAData() override {
        asked += "E";
        // The dictionary is a member handed out by reference, so it is rebuilt on each request;
        // otherwise keys from an earlier send could still be in it.
        _DataDict = eng::Json::MakeObject();
        _DataDict.Set("probe", 1);
        return _DataDict;
    }
    std::string GetFirebaseData() override {
        asked += "N";
        return name;
    }
    std::string GetAdjustData() override {
        asked += "A";
        return token;
    }
    std::string asked, name = "milestone_name", token = "milestone_token";
};

class AnalyticsPipelineTest : public test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        Pellun::Platform::ResetServices();
        FirebaseInit::Reset();
        // The content folder is looked up beside the test binary through /proc/self/exe, so the
        // tests do not depend on the working directory. This path exists on Linux only.
        eng::Assets::SetRoot((std::filesystem::canonical("/proc/self/exe").parent_path() / "content").string());
        std::string error;
        ASSERT_TRUE(Configs::Load(error)) << error;
    }
    void TearDown() override {
        Pellun::Platform::ResetServices();
        // The retention test turns consent off, so it is granted again here for the tests that
        // follow.
        Pellun::Platform::LocalConsentModule().SetAnalyticsConsentGranted(true);
        FirebaseInit::Reset();
        KitTest::TearDown();
    }
    // The pipeline as the composition root builds it.
    void BuildPipeline() {
        // The adapter is built on a reference to the controller, so the controller comes first
        // here and must go last. To rebuild, reset the adapter and then the controller, as the
        // numbering test does; the members are declared in the order that gives the same result on
        // destruction.
        controller = std::make_unique<AnalyticsController>();
        adapter = std::make_unique<AnalyticsAdapter>(*controller);
    }
    // The three services that take game events, started.
    void StartServices() {
        // The named-event service becomes ready only after a frame, so a test that sent events
        // straight after InitializeFirebase would lose them. The attribution service is started
        // directly, without its scene component.
        DeltaDNAInit::InitializeDDNA();
        FirebaseInit::InitializeFirebase();
        Local().Attribution.Start({});
        Frames(1);  // the named-event service's check answers
        ASSERT_TRUE(FirebaseInit::IsInitialized());
    }
    // The purchase event is used because it goes to the event service alone and appears there as
    // "transaction", so numbering can be checked without milestone lines.
    static void Send(std::shared_ptr<AnalyticsData> data) {
        EventManager::DoFireInAppPurchasedAnalyticsEvent(AnalyticsDataModel{std::move(data)});
    }

    std::unique_ptr<AnalyticsController> controller;
    std::unique_ptr<AnalyticsAdapter> adapter;
};

TEST_F(AnalyticsPipelineTest, EventsAreNumberedFromOneAcrossRunsAndStampedWithWholeGameSeconds) {
    BuildPipeline();
    auto probe = std::make_shared<ProbePayload>();
    Send(probe);  // before the service has started: dropped, but it uses up a number
    EXPECT_TRUE(Lines().empty());
    StartServices();
    Run(1.5f);
    Send(probe);
    Run(0.75f);  // 2.25 s of game time in all
    Send(probe);
    eng::Time::SetTimeScale(0.5f);
    // Two real seconds at half speed add one game second: 2.25 + 1 = 3.25, stamped as 3. Counting
    // real time would give 4.
    Run(2);  // one more game second
    Send(probe);
    eng::Time::SetTimeScale(1);

    const auto events = Lines("events");
    ASSERT_EQ(events.size(), 4u);  // the start and three events
    // Pairs of sequence number and whole seconds. The numbers begin at 2 because the dropped event
    // took 1, and the times 1.5, 2.25 and 3.25 are cut down to 1, 2 and 3.
    const std::vector<std::pair<int, int>> expected{{2, 1}, {3, 2}, {4, 3}};
    for (size_t i = 0; i < expected.size(); ++i) {
        // The first line is the service's own start, so the sent events are one place further on.
        const eng::Json& p = events[i + 1].parameters;
        EXPECT_EQ(events[i + 1].event, "transaction");
        EXPECT_EQ(p["sequenceId"].AsInt(), expected[i].first);
        EXPECT_EQ(p["timeInApp"].AsInt(), expected[i].second);
        // The same payload sent again carries each key once.
        std::set<std::string> keys;
        // Going through the entries one by one would expose a repeated key, which a lookup by name
        // would hide.
        for (const auto& [key, value] : p.AsObject()) EXPECT_TRUE(keys.insert(key).second) << key;
        EXPECT_EQ(keys, (std::set<std::string>{"probe", "sequenceId", "timeInApp"}));
    }

    // A new run goes on from the saved number and time.
    adapter.reset();
    controller.reset();
    BuildPipeline();
    Send(probe);
    const eng::Json next = Lines("events").back().parameters;
    // Four numbers were used in the first run, counting the dropped one, so the new run starts at
    // 5. No time was run since, so the saved 3.25 seconds still give 3.
    EXPECT_EQ(next["sequenceId"].AsInt(), 5);
    EXPECT_EQ(next["timeInApp"].AsInt(), 3);
}

TEST_F(AnalyticsPipelineTest, OnlyACompletedLevelAndAShownAdAskForTheMilestoneForms) {
    BuildPipeline();
    StartServices();
    struct Case {
        // Each row holds the hub function that fires the event, so all six go through the same
        // checks.
        void (*fire)(AnalyticsDataModel);
        const char* event;
        bool milestones;
    };
    const std::vector<Case> cases{
        {EventManager::DoFireLevelStartAnalyticsEvent, "missionStarted", false},
        {EventManager::DoFireLevelCompleteAnalyticsEvent, "missionCompleted", true},
        {EventManager::DoFireLevelFailAnalyticsEvent, "missionFailed", false},
        {EventManager::DoFireLevelAbandonedAnalyticsEvent, "missionAbandoned", false},
        {EventManager::DoFireAdShownAnalyticsEvent, "adShow", true},
        {EventManager::DoFireInAppPurchasedAnalyticsEvent, "transaction", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // The counts are taken before firing, because lines from earlier rows stay in the file.
        const size_t named = Lines("named").size(), attributed = Lines("attribution").size();
        auto probe = std::make_shared<ProbePayload>();
        c.fire(AnalyticsDataModel{probe});
        EXPECT_EQ(Lines("events").back().event, c.event);
        // The event form has to be requested first: for an ad payload, that request is what counts
        // the ad, and the name and token depend on the new count.
        EXPECT_EQ(probe->asked, c.milestones ? "ENA" : "E");
        EXPECT_EQ(Lines("named").size(), named + (c.milestones ? 1 : 0));
        EXPECT_EQ(Lines("attribution").size(), attributed + (c.milestones ? 1 : 0));
    }
    EXPECT_EQ(Events("named"), (std::vector<std::string>{"milestone_name", "milestone_name"}));

    // Empty forms send nothing to those services.
    auto quiet = std::make_shared<ProbePayload>();
    // An empty string means that there is no milestone. The event service still gets its line, but
    // the other two counts must not grow.
    quiet->name = quiet->token = "";
    EventManager::DoFireAdShownAnalyticsEvent(AnalyticsDataModel{quiet});
    EXPECT_EQ(Lines("named").size(), 2u);
    EXPECT_EQ(Lines("attribution").size(), 3u);  // the start and two tokens
}

// Each row runs on its own install date. From day seven only the seven-day event is sent, and a
// three-day event that was never sent is not made up for. Without consent nothing is sent, yet the
// day-three flag is set, so that event will not come later either.
TEST_F(AnalyticsPipelineTest, RetentionIsSentOncePerInstallOnDayThreeToSixOrFromDaySeven) {
    struct Case {
        const char* name;
        int daysAgo;  // -1: no install date yet
        bool day3Before;
        bool consent;
        std::vector<std::string> tracked;
        bool day3After, day7After;
    };
    const std::vector<Case> cases{
        {"first start", -1, false, true, {}, false, false},
        {"day two", 2, false, true, {}, false, false},
        {"day three", 3, false, true, {"d3_retained"}, true, false},
        {"day six, already sent", 6, true, true, {}, true, false},
        {"day seven, day three never sent", 7, false, true, {"d7_retained"}, false, true},
        {"day nine after day three", 9, true, true, {"d7_retained"}, true, true},
        {"day four without consent", 4, false, false, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes first in each row, so no event waiting from the row before is counted
        // and the consent set next stays in force.
        Pellun::Platform::ResetServices();
        Pellun::Platform::LocalConsentModule().SetAnalyticsConsentGranted(c.consent);
        // The time is stored under the key with a suffix, so removing the install date needs the
        // full name.
        DatabaseManager::RemoveKey("AppInstallDate" + std::string(DatabaseManager::kTimeSuffix));
        DatabaseManager::SetBool("Day3EventLogged", c.day3Before);
        DatabaseManager::SetBool("Day7EventLogged", false);
        const eng::DateTime now = eng::Clock::Now();
        // The date lies an exact number of days back, so the rows for days three and seven test
        // the first moment at which each event is due.
        if (c.daysAgo >= 0) DatabaseManager::SetTime("AppInstallDate", now - eng::TimeSpan::FromDays(c.daysAgo));

        // Constructing the controller does the work, so a temporary is enough to stand for one
        // start of the game.
        for (int run = 0; run < 2; ++run) AdjustController{};  // the second run sends nothing more

        // The attribution service has not been started, so its events are still waiting. One entry
        // after two runs shows that the stored flag stopped the second.
        EXPECT_EQ(Local().Attribution.Waiting(), c.tracked);
        EXPECT_EQ(DatabaseManager::GetBool("Day3EventLogged", false), c.day3After);
        EXPECT_EQ(DatabaseManager::GetBool("Day7EventLogged", false), c.day7After);
        if (c.daysAgo < 0) {
            EXPECT_EQ(DatabaseManager::GetTime("AppInstallDate", {}), now) << "the first start is the install date";
        }
    }
}

// Hub answers for the ad payload.
int LevelThree() { return 2; }
// The three answers show up in the payload below: level index 2 becomes userLevel 3 and missionID
// "3", while the attempt and the level type go in as they are.
int SecondAttempt() { return 2; }
LevelType Daily() { return LevelType::DailyChallenge; }

TEST_F(AnalyticsPipelineTest, AnAdShownCarriesTheGameStateAndCountsTowardsItsMilestones) {
    BuildPipeline();
    StartServices();
    MonetizationAnalyticsController monetization;
    EventManager::OnGetCurrentLevel += PellunKit::Events::Bind(&LevelThree);
    EventManager::GetLevelAttempts += PellunKit::Events::Bind(&SecondAttempt);
    EventManager::OnGetCurrentLevelType += PellunKit::Events::Bind(&Daily);
    // Adding the difference brings the balance to 120.7 whatever it was before. The payload shows
    // 120, so the fraction is dropped; rounding would give 121.
    CurrencyManager::AddCurrency(Currency::Cash, 120.7 - CurrencyManager::GetCurrency(Currency::Cash));

    EventManager::DoFireAdShownEvent({Ads::AdType::RewardedVideo, "FreeCoins"});
    const eng::Json p = Lines("events").back().parameters;
    // Comparing the whole text also fixes the order of the keys. additionalData is a JSON text
    // inside a string, in which missionID is a string and missionAttempt a number.
    EXPECT_EQ(p.Dump(),
              R"({"userLevel":3,"currentSoftBalance":120,"adType":"RewardedVideo","placement":"FreeCoins",)"
              R"("additionalData":"{\"missionID\":\"3\",\"missionAttempt\":2,\"level_type\":\"DailyChallenge\"}",)"
              R"("sequenceId":1,"timeInApp":0})");
    EXPECT_EQ(DatabaseManager::GetInt("RvWatchedCount", 0), 1);
    EXPECT_EQ(DatabaseManager::GetInt("IntersWatchedCount", 0), 0);

    // The n-th ad of its kind: its milestone name, then its token.
    struct Case {
        Ads::AdType type;
        int n;
        std::string name, token;
    };
    const std::vector<Case> cases{
        {Ads::AdType::Interstitial, 4, "", ""},
        {Ads::AdType::Interstitial, 5, "inter_5", "inters_5"},
        {Ads::AdType::Interstitial, 15, "inter_15", "inters_15"},
        {Ads::AdType::Interstitial, 25, "inter_25", "inters_25"},
        {Ads::AdType::Interstitial, 50, "inter_50", ""},
        {Ads::AdType::Interstitial, 500, "inter_500", ""},
        {Ads::AdType::RewardedVideo, 5, "rv_5", "rewarded_5"},
        {Ads::AdType::RewardedVideo, 15, "rv_15", "rewarded_15"},
        {Ads::AdType::RewardedVideo, 25, "rv_25", "rewarded_25"},
        {Ads::AdType::RewardedVideo, 30, "", ""},
        {Ads::AdType::RewardedVideo, 500, "rv_500", "rewarded_500"},
        {Ads::AdType::RewardedVideo, 525, "", ""},
        {Ads::AdType::Banner, 6, "", ""},  // not counted, and no rewarded token at the rewarded count of 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.type) + " " + std::to_string(c.n));
        // A banner row uses the rewarded key on purpose: the count is set to 6 - 1 = 5, a rewarded
        // milestone, and the banner must still give no name and no token.
        const char* key = c.type == Ads::AdType::Interstitial ? "IntersWatchedCount" : "RvWatchedCount";
        DatabaseManager::SetInt(key, c.n - 1);
        AdAnalyticsData ad;
        ad.AdType = c.type;
        // This call counts the ad, so it has to come before the two below. With 4 stored it
        // becomes 5, and only then do "inter_5" and "inters_5" apply.
        ad.GetDDNAData();
        EXPECT_EQ(ad.GetFirebaseData(), c.name);
        EXPECT_EQ(ad.GetAdjustData(), c.token);
        if (c.type != Ads::AdType::Banner) {
            EXPECT_EQ(DatabaseManager::GetInt(key, 0), c.n);
        }
    }
}

TEST_F(AnalyticsPipelineTest, CoinsSpentAreATransactionWithTheBalanceLeft) {
    BuildPipeline();
    StartServices();
    MonetizationAnalyticsController monetization;
    CurrencyManager::AddCurrency(Currency::Cash, 100 - CurrencyManager::GetCurrency(Currency::Cash));
    // 100 - 40 = 60 is the balance in the payload, so the event is built after the coins are
    // taken. The true flag marks the spending as a sink; the name and the 3 become the product
    // received.
    CurrencyManager::DeductCurrency(Currency::Cash, 40, true, "Hint_Purchased", 3);
    CurrencyManager::DeductCurrency(Currency::Cash, 10);  // not a sink

    const auto events = Lines("events");
    // One start and one transaction: the second deduction leaves out the flag and must not add an
    // event.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].event, "transaction");
    EXPECT_EQ(events[1].parameters.Dump(),
              R"({"userLevel":1,"currentSoftBalance":60,"placement":"Game","transactionName":"Hint_Purchased",)"
              R"("transactionType":"SALE",)"
              R"("productsReceived":{"items":[{"name":"Hint_Purchased","type":"PREMIUM","amount":3}]},)"
              R"("productsSpent":{"virtualCurrencies":[{"name":"Coin","type":"PREMIUM","amount":40}]},)"
              R"("sequenceId":1,"timeInApp":0})");
    EXPECT_TRUE(Lines("named").empty());
    EXPECT_EQ(Events("attribution"), std::vector<std::string>{"start"});
}

class AnalyticsStartupTest : public AnalyticsPipelineTest {
  protected:
    // The start-up's scene object, as the loading scene has it.
    void CreateManager() {
        eng::Node* node = eng::Node::Create("AnalyticsManager");
        node->AddComponent<AnalyticsManager>();
        adjust = node->AddComponent<AdjustInit>();
    }
    AdjustInit* adjust = nullptr;
};

TEST_F(AnalyticsStartupTest, TheServicesStartInOrderOnceTheMediationServiceIsUp) {
    CreateManager();
    Frames(2);
    EXPECT_TRUE(Lines().empty()) << "nothing starts before the mediation service";
    EXPECT_FALSE(Local().Attribution.IsStarted());

    // Raising the signal by hand plays the part of the mediation service becoming ready. No frame
    // runs before the next checks, so what they find was written during the signal itself.
    Pellun::Platform::AdMediation().OnInitialized.Invoke();
    FirebaseEventLogger{}.LogEvent("too_early");
    // Game analytics (with the install's first start), then event analytics, in the notification's frame.
    EXPECT_EQ(Events(""), (std::vector<std::string>{"start", "first_session", "start"}));
    EXPECT_EQ(Lines()[0].service, "game");
    EXPECT_EQ(Lines()[2].service, "events");
    EXPECT_FALSE(Local().Attribution.IsStarted()) << "the attribution service starts in the next frame";
    EXPECT_FALSE(FirebaseInit::IsInitialized());

    Frames(1);
    EXPECT_TRUE(Local().Attribution.IsStarted());
    EXPECT_TRUE(FirebaseInit::IsInitialized());
    EXPECT_EQ(Events("social"), std::vector<std::string>{"activateApp"});
    FirebaseEventLogger{}.LogEvent("in_time");
    EXPECT_EQ(Events("named"), std::vector<std::string>{"in_time"}) << "the early one was dropped";

    // The ad hooks: a shown interstitial, and a rewarded video only when it paid out.
    EventManager::DoFireInterstitialShownEvent(PellunKit::Events::AdPlacementEventData("LevelEnd"));
    EventManager::DoFireRewardedVideoAdShownEvent({"Revive", false});
    EventManager::DoFireRewardedVideoAdShownEvent({"FreeCoins", true});
    const auto game = Events("game");
    // The first two game lines, the start and the first session, were checked above and are
    // skipped.
    EXPECT_EQ(
        std::vector<std::string>(game.begin() + 2, game.end()),
        (std::vector<std::string>{"interstitial_shown:LevelEnd", "ad", "rewarded_video_watched:FreeCoins", "ad"}));
    EXPECT_EQ(Lines("game").back().parameters.Dump(),
              R"({"action":"RewardReceived","adType":"RewardedVideo","network":"MAX","placement":"FreeCoins"})");
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(AnalyticsStartupTest, AFailedNamedEventCheckLogsOnceAndKeepsNamedEventsOff) {
    // The status is set before the manager exists, so the check already finds it when it runs.
    Local().NamedEvents.SetDependencyStatus(Pellun::Platform::DependencyStatus::UnavailableMissing);
    CreateManager();
    Frames(1);
    Pellun::Platform::AdMediation().OnInitialized.Invoke();
    // Thirty frames give a repeated check time to show itself: a single new error means that the
    // failure was logged once and not in every frame.
    Frames(30);
    EXPECT_FALSE(FirebaseInit::IsInitialized());
    EXPECT_EQ(NewErrors(), 1);
    FirebaseEventLogger{}.LogEvent("inter_5");
    EXPECT_TRUE(Lines("named").empty());
    EXPECT_TRUE(Local().Attribution.IsStarted()) << "the other services start all the same";
}

TEST_F(AnalyticsStartupTest, TheAttributionStartWaitsForItsReleaseWhicheverComesFirst) {
    // Released before the component began to wait: it starts in the first frame of the wait.
    CreateManager();
    // The release comes before the component has had a frame. It must be remembered, since nobody
    // calls it again before the start is checked.
    AdjustInit::InitializeAdjust();
    EXPECT_FALSE(Local().Attribution.IsStarted());
    Frames(1);
    EXPECT_TRUE(Local().Attribution.IsStarted());
    EXPECT_EQ(Events("attribution"), std::vector<std::string>{"start"});

    // Waiting first: nothing until the release, then the next frame.
    Pellun::Platform::ResetServices();
    eng::Node::Destroy(&adjust->GetNode());
    // The old node is given a frame to go before a new manager is made, so that only the new
    // component waits in the second half.
    Frames(1);
    CreateManager();
    // Ten frames without a start show that the release from the first half does not carry over to
    // the new wait.
    Frames(10);
    EXPECT_FALSE(Local().Attribution.IsStarted());
    AdjustInit::InitializeAdjust();
    EXPECT_FALSE(Local().Attribution.IsStarted());
    Frames(1);
    EXPECT_TRUE(Local().Attribution.IsStarted());
}

}  // namespace
