/*
 * Checks the three saved switches: sound, vibration and hint. One table of cases drives each
 * switch through its default, a change and an odd stored value, reading the stored number through
 * DatabaseManager as well as through the getter. The fixture opens the preferences and resets the
 * JSON manager, so that the defaults can be seen before something is stored.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/prefs/prefs.h"
#include "kit/data/database_json_manager.h"
#include "kit/data/database_manager.h"
#include "kit/feedback/settings_database.h"
#include "tests/engine/fixture.h"

namespace {

using PellunKit::Database::DatabaseManager;

class SettingsDatabaseTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        ASSERT_TRUE(eng::Prefs::Open(error, _data.string())) << error;
        PellunKit::Database::DatabaseJsonManager::Reset();
    }
};

TEST_F(SettingsDatabaseTest, SwitchesKeepTheirDefaultsAndSaveAsOneOrZero) {
    struct Case {
        const char* key;
        bool fresh;
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {SettingsDatabase::SoundStatus, true, SettingsDatabase::Sound, SettingsDatabase::SetSound},
        {SettingsDatabase::VibrationStatus, false, SettingsDatabase::Vibration, SettingsDatabase::SetVibration},
        {SettingsDatabase::TimeStatus, true, SettingsDatabase::Hint, SettingsDatabase::SetHint},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.get(), c.fresh) << c.key;
        // Flips away from the default, as setting the default again would not show whether the
        // setter works.
        c.set(!c.fresh);
        EXPECT_EQ(c.get(), !c.fresh) << c.key;
        EXPECT_EQ(DatabaseManager::GetInt(c.key, -1), c.fresh ? 0 : 1) << c.key;
        DatabaseManager::SetInt(c.key, 2);  // only 1 is on
        EXPECT_FALSE(c.get()) << c.key;
    }
    // Each switch has its own key.
    SettingsDatabase::SetSound(true);
    // Vibration gets the opposite of the other two, so sharing a key with either of them would
    // make a check below fail.
    SettingsDatabase::SetVibration(false);
    SettingsDatabase::SetHint(true);
    EXPECT_TRUE(SettingsDatabase::Sound());
    EXPECT_FALSE(SettingsDatabase::Vibration());
    EXPECT_TRUE(SettingsDatabase::Hint());
}

}  // namespace
