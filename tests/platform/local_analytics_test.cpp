// The local analytics services: one line of JSON per accepted event, in order, with each service's own rule for
// events before its start; the file rotates at its size, and a folder that cannot be written loses events
// quietly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "platform/analytics/local_analytics.h"
#include "platform/platform_services.h"
#include "tests/engine/fixture.h"

namespace {

using namespace Pellun::Platform;

// Sends events through the four analytics services and reads the shared log file back as lines,
// which Lines returns oldest first, or as an empty list when the file cannot be opened. The
// services are reset around each test, because their started state decides whether an event is
// written, kept or dropped. Comparing whole lines checks order, number and JSON form together. The
// last test leaves the log aside and follows the device id through the preferences.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LocalAnalyticsTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetServices();
    }
    void TearDown() override {
        ResetServices();
        EngineTest::TearDown();
    }
    LocalAnalytics& services = LocalAnalyticsServices();
};

TEST_F(LocalAnalyticsTest, EachServiceWritesWhatItAcceptsInOrder) {
    eng::Json params = eng::Json::MakeObject();
    // One number and one string: the expected line keeps 3 and "3" apart, and the keys in the
    // order they were set.
    params.Set("userLevel", 3);
    params.Set("missionID", "3");

    EventAnalytics().RecordEvent("missionStarted", params);  // before the start: dropped
    GameAnalytics().AddDesignEvent("first_session");         // before Initialize: refused
    Attribution().TrackEvent("tok1");                        // kept until the start
    NamedEventAnalytics().LogEvent("level_1");               // collection is off
    // The kept attribution event waits in memory, as even that one has not created the file.
    EXPECT_FALSE(std::filesystem::exists(AnalyticsLog::Path()));

    EventAnalyticsSettings settings;
    settings.ClientVersion = "1.0.0";
    // The key must stay out of the file: the expected start line holds only version, environment
    // and user.
    settings.EnvironmentKeyLive = "secret-live-key";
    EventAnalytics().Start(settings, "device-1");
    EventAnalytics().RecordEvent("missionStarted", params);
    GameAnalytics().Initialize();
    GameAnalytics().AddProgressionEvent(ProgressionStatus::Complete, {"3", "90", "13"});
    GameAnalytics().AddDesignEvent("retry:level_5", 5);
    GameAnalytics().AddAdEvent(GameAdAction::Show, GameAdType::Interstitial, "MAX", "LevelEnd");
    // Starting writes the start line first, then the kept tok1, so tok1 lands ahead of tok2.
    Attribution().Start({});
    Attribution().TrackEvent("tok2");
    bool ready = false;
    NamedEventAnalytics().CheckAndFixDependencies(
        [&](DependencyStatus s) { ready = s == DependencyStatus::Available; });
    // The answer comes in a later frame, not inside the call; `ready` is captured by reference and
    // must live until then.
    EXPECT_FALSE(ready);
    Frames(2);
    ASSERT_TRUE(ready);
    NamedEventAnalytics().SetCollectionEnabled(true);
    // Same name as the early event, yet one level_1 line is expected: what was logged with
    // collection off is not written later.
    NamedEventAnalytics().LogEvent("level_1");

    std::vector<std::string> expected = {
        R"({"service":"events","event":"start","parameters":{"clientVersion":"1.0.0","environment":"live","userId":"device-1"}})",
        R"({"service":"events","event":"missionStarted","parameters":{"userLevel":3,"missionID":"3"}})",
        R"({"service":"game","event":"start","parameters":{}})",
        R"({"service":"game","event":"progression","parameters":{"status":"Complete","progression":["3","90","13"]}})",
        R"({"service":"game","event":"retry:level_5","parameters":{"value":5}})",
        R"({"service":"game","event":"ad","parameters":{"action":"Show","adType":"Interstitial","network":"MAX","placement":"LevelEnd"}})",
        R"({"service":"attribution","event":"start","parameters":{"environment":"production"}})",
        R"({"service":"attribution","event":"tok1","parameters":{}})",
        R"({"service":"attribution","event":"tok2","parameters":{}})",
        R"({"service":"named","event":"level_1","parameters":{}})",
    };
    // Exact equality also catches a dropped event that turns up late, such as a second
    // missionStarted.
    EXPECT_EQ(Lines(AnalyticsLog::Path()), expected);
}

TEST_F(LocalAnalyticsTest, TheFileRotatesAndAFailedWriteDoesNotStopPlay) {
    services.Log.SetRotateSize(400);
    GameAnalytics().Initialize();
    // A line takes over 50 bytes, so twenty pass 400 and force a rotation.
    for (int i = 0; i < 20; ++i) GameAnalytics().AddDesignEvent("event_" + std::to_string(i));
    EXPECT_LE(std::filesystem::file_size(AnalyticsLog::Path()), 400u);
    auto rotated = Lines(AnalyticsLog::RotatedPath());
    auto current = Lines(AnalyticsLog::Path());
    // Stops here if empty, since back() on an empty vector is undefined.
    ASSERT_FALSE(rotated.empty());
    // Nothing is lost between the two files, and the newest event is last.
    EXPECT_NE(current.back().find("event_19"), std::string::npos);
    // If the current file holds 7 lines, event_13 to event_19, the rotated one must end with
    // event_12, as 19 - 7 = 12.
    EXPECT_NE(rotated.back().find("event_" + std::to_string(19 - static_cast<int>(current.size()))), std::string::npos);

    // The file's place taken by a folder: the write fails, once reported, and the game goes on.
    std::filesystem::remove(AnalyticsLog::Path());
    // The file had to be removed first, as a folder cannot be created over it.
    std::filesystem::create_directory(AnalyticsLog::Path());
    const int errors = eng::log::ErrorCount();
    EXPECT_NO_THROW(GameAnalytics().AddDesignEvent("lost"));
    // A second event checks that the first failure left the service usable.
    EXPECT_NO_THROW(GameAnalytics().AddDesignEvent("lost too"));
    // A failed write must not count as an error.
    EXPECT_EQ(eng::log::ErrorCount(), errors);
}

TEST_F(LocalAnalyticsTest, TheDeviceIdIsRandomPerInstallAndKept) {
    std::string error;
    // The id is kept in the preferences, so they are opened before it is asked for.
    ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
    const std::string id = DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DeviceUniqueIdentifier(), id);
    // Clearing the preferences stands for a new install, so the next id must differ.
    eng::Prefs::DeleteAll();
    EXPECT_NE(DeviceUniqueIdentifier(), id);
    eng::Prefs::Close();
}

}  // namespace
