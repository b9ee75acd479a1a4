// The A/B remote configuration in the real game: the first launch takes the remote experiment group and switches,
// saves them and is let out of the loading scene as soon as they are in; later launches keep what was saved; an
// empty group keeps the remote path open; a missing, damaged or odd file leaves the asset's values.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/scene/scene.h"
#include "kit/config/configs.h"
#include "platform/platform_services.h"
#include "platform/remote_config/local_remote_variables.h"
#include "services/remote_config/max_ab_test_configs_manager.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Ads::MaxAbTestConfigsManager;
using PellunKit::Configurations::Configs;
using quorrel::drive::Driver;

void WriteRemoteFile(const std::string& text) {
    std::ofstream(Pellun::Platform::LocalRemoteVariables::Path(), std::ios::trunc) << text;
}

std::string Variables(const std::string& group, const std::string& resume, const std::string& inLevel) {
    return R"({"experiment_group": ")" + group + R"(", "resume_inter": ")" + resume + R"(", "in_level_inter": ")" +
           inLevel + R"("})";
}

bool InLoading() { return eng::SceneManager::GetSceneByName("Loading") != nullptr; }

// Plays frames until the loading scene has filled the configuration anew (start-up read it once already).
void WaitForLoadedConfig(Driver& d) {
    const RemoteAppConfig* booted = Configs::RemoteAppConfigs.get();
    for (int i = 0; i < 10 && Configs::RemoteAppConfigs.get() == booted; ++i) d.Frame();
    ASSERT_NE(Configs::RemoteAppConfigs.get(), booted);
}

// Counts the updates announced, and the frame that announced the last.
struct Updates {
    int count = 0;
    long frame = -1;
};

class RemoteConfig : public ::testing::Test {
  protected:
    // Launches on `fileText` (none when empty) and waits until the configuration is in and the game has left the
    // loading scene. The asset's switches are turned against the file's, so that a switch taken from the file shows.
    void Launch(const std::string& fileText, bool assetResume = true, bool assetInLevel = false) {
        std::string error;
        ASSERT_TRUE(d.Launch(error)) << error;
        if (!fileText.empty()) WriteRemoteFile(fileText);
        Listen();
        ASSERT_NO_FATAL_FAILURE(WaitForLoadedConfig(d));
        Configs::RemoteAppConfigs->CanShowInterOnResume = assetResume;
        Configs::RemoteAppConfigs->CanShowInLevelInterstitial = assetInLevel;
        for (int i = 0; i < 600 && updates.count == 0; ++i) d.Frame();
        ASSERT_EQ(updates.count, 1);
    }
    void Relaunch(const std::string& fileText) {
        std::string error;
        ASSERT_TRUE(d.Relaunch(error)) << error;
        WriteRemoteFile(fileText);
        updates = {};
        for (int i = 0; i < 600 && updates.count == 0; ++i) d.Frame();
        ASSERT_EQ(updates.count, 1);
    }
    // Listens for the whole test: the notification outlives a relaunch.
    void Listen() {
        MaxAbTestConfigsManager::OnRemoteConfigsUpdate.AddListener([this] {
            ++updates.count;
            updates.frame = d.Frames() + 1;  // the frame running now, counted from 1
        });
    }
    void TearDown() override {
        MaxAbTestConfigsManager::OnRemoteConfigsUpdate.RemoveAllListeners();
        EXPECT_EQ(d.Errors(), 0);
    }
    const RemoteAppConfig& Remote() const { return *Configs::RemoteAppConfigs; }

    Driver d{{}};
    Updates updates;
};

TEST_F(RemoteConfig, TheFirstLaunchTakesTheRemoteValuesAndLeavesTheLoadingSceneAsSoonAsTheyAreIn) {
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    WriteRemoteFile(Variables("B", "0", "1"));
    Listen();
    ASSERT_NO_FATAL_FAILURE(WaitForLoadedConfig(d));
    Configs::RemoteAppConfigs->CanShowInterOnResume = true;  // the asset says yes
    long written = -1;
    for (int i = 0; i < 600 && updates.count == 0; ++i) {
        d.Frame();
        if (written < 0 && Driver::SavedValue("experiment_group") == "B") written = d.Frames();
    }
    ASSERT_EQ(updates.count, 1);
    EXPECT_EQ(updates.frame, written + 1) << "announced one frame after the values were written";
    EXPECT_EQ(Remote().AbTestExperimentGroup, "B");
    EXPECT_FALSE(Remote().CanShowInterOnResume);
    EXPECT_TRUE(Remote().CanShowInLevelInterstitial);
    EXPECT_EQ(Driver::SavedValue("resume_inter"), "0");
    EXPECT_EQ(Driver::SavedValue("in_level_inter"), "1");
    // The loading scene stops waiting at once: its bar goes, and the main scene follows after the usual pause,
    // long before the time-out would have ended the wait.
    EXPECT_EQ(Driver::SavedValue("WaitForRemoteConfigs"), "0");
    d.Frame();
    EXPECT_EQ(Driver::FindActive("LoadingBar"), nullptr);
    const double timeout = Configs::AppConfigs->RemoteConfigsRecieveTimeout;
    ASSERT_LT(d.Seconds() + Configs::AppConfigs->AppLoadingTime + 0.5, timeout);
    d.Wait(Configs::AppConfigs->AppLoadingTime + 0.5);
    EXPECT_FALSE(InLoading());
    EXPECT_EQ(Configs::RemoteAppConfigs->AbTestExperimentGroup, "B") << "the values hold in the main scene";

    // The next launch keeps the group and the switches it came with, whatever the service says now.
    ASSERT_NO_FATAL_FAILURE(Relaunch(Variables("C", "1", "0")));
    EXPECT_EQ(Remote().AbTestExperimentGroup, "B");
    EXPECT_FALSE(Remote().CanShowInterOnResume);
    EXPECT_TRUE(Remote().CanShowInLevelInterstitial);
    EXPECT_EQ(Driver::SavedValue("experiment_group"), "B");
    EXPECT_EQ(Driver::SavedValue("resume_inter"), "0");
    EXPECT_EQ(Driver::SavedValue("in_level_inter"), "1");
}

TEST_F(RemoteConfig, WhileTheGroupIsEmptyEveryUpdateTakesTheRemoteSwitchesAgain) {
    ASSERT_NO_FATAL_FAILURE(Launch(Variables("", "1", "1"), false, false));
    EXPECT_TRUE(Remote().CanShowInterOnResume);
    EXPECT_TRUE(Remote().CanShowInLevelInterstitial);
    EXPECT_EQ(Driver::SavedValue("experiment_group"), "");

    // Each flag text as it reads; a text that is no number leaves the switch as it was.
    struct Case {
        std::string text;
        bool before;
        bool after;
    };
    for (const Case& c :
         {Case{"1.7", false, true}, Case{"", true, false}, Case{"-", true, false}, Case{"0", true, false},
          Case{"2", true, false}, Case{"1", false, true}, Case{"yes", true, true}, Case{"yes", false, false}}) {
        SCOPED_TRACE("\"" + c.text + "\"");
        Configs::RemoteAppConfigs->CanShowInterOnResume = c.before;
        Configs::RemoteAppConfigs->CanShowInLevelInterstitial = c.before;
        WriteRemoteFile(Variables("", c.text, c.text));
        const int before = updates.count;
        Pellun::Platform::RemoteVariables().LoadVariables();
        for (int i = 0; i < 10 && updates.count == before; ++i) d.Frame();
        ASSERT_EQ(updates.count, before + 1);
        EXPECT_EQ(Remote().CanShowInterOnResume, c.after);
        EXPECT_EQ(Remote().CanShowInLevelInterstitial, c.after);
        // What is saved reads back as the switch that holds.
        EXPECT_EQ(Pellun::Casual::Ads::ReadSwitch(Driver::SavedValue("resume_inter"), !c.after), c.after);
    }
}

// A file that gives nothing: none at all, one cut short, one with a number for a text, one that holds no object.
class RemoteConfigFile : public RemoteConfig, public ::testing::WithParamInterface<const char*> {};

TEST_P(RemoteConfigFile, LeavesTheAssetsValuesAndStillEndsTheWait) {
    ASSERT_NO_FATAL_FAILURE(Launch(GetParam(), true, false));
    EXPECT_EQ(Remote().AbTestExperimentGroup, "");
    EXPECT_TRUE(Remote().CanShowInterOnResume);
    EXPECT_FALSE(Remote().CanShowInLevelInterstitial);
    // The asset's switches are saved as the values this install received.
    EXPECT_EQ(Driver::SavedValue("resume_inter"), "1");
    EXPECT_EQ(Driver::SavedValue("in_level_inter"), "0");
    EXPECT_EQ(Driver::SavedValue("WaitForRemoteConfigs"), "0") << "the wait ended with the update";
}

INSTANTIATE_TEST_SUITE_P(Files, RemoteConfigFile,
                         ::testing::Values("", R"({"experiment_group": "B")",
                                           R"({"experiment_group": "B", "resume_inter": 0})", R"(["B"])"));

}  // namespace
