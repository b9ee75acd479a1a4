#include "tools/drive/gallery_boosters.h"

#include "tools/drive/gallery.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/json.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"

namespace quorrel::drive {
namespace {

constexpr const char* kPlay = "LevelBoosters/Container/OkButton";
// A hard level below both pre-level unlocks, and a level past both (0-based).
constexpr int kHardLevel = 9;
constexpr int kOpenLevel = 16;
// The first level that offers the power ball (0-based; its unlock level counts from 1).
int PowerBallLevel() { return PellunKit::Configurations::Configs::GameConfigs->PowerBallUnlockLevel - 1; }

bool IsOpen(const std::string& screen) {
    auto open = Driver::OpenScreens();
    return std::find(open.begin(), open.end(), screen) != open.end();
}

// Starts the game again on `level` as a player on a two-win streak who was never offered its boosters; true once
// the pre-level screen shows its play button.
bool OpenAtLevel(Driver& driver, int level) {
    const std::string n = std::to_string(level);
    const std::map<std::string, std::string> values{{"CurrentLevel", n},
                                                    {"TotalLevelsPassed", n},
                                                    {"Zandrill", n},
                                                    {"GameFirstLaunch", "0"},
                                                    {"WaitForRemoteConfigs", "0"},
                                                    {"isAlreadyLoaded", "1"},
                                                    {"StreakCount", "2"},
                                                    {"OfferedLevelBoosterKeyNormal", "-1"},
                                                    {"MagnetTutorialState", "1"},
                                                    {"MagnetSecondTutorialState", "1"},
                                                    {"ExtendTimeTutorialState", "1"}};
    if (!RelaunchWith(driver, values) || !PassResumeScreen(driver)) return false;
    for (double end = driver.Seconds() + 40; driver.Seconds() < end && !Driver::FindActive(kPlay);) driver.Wait(0.2);
    driver.Wait(0.5);  // the play button's pop
    return IsOpen("LevelBoosters") && Driver::FindActive(kPlay);
}

}  // namespace

int ShootLevelBoosters(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    int failures = 0;
    if (!OpenAtLevel(driver, kHardLevel) || !ShootAs(driver, folder, "LevelBoosters-hard", out, shots)) ++failures;
    // The extra time's stock used up: its price shows in place of its count.
    Driver::SetSavedValue("LevelBoosterCountKeyExtendTime", "0");
    if (!OpenAtLevel(driver, kOpenLevel)) return failures + 1;
    if (!ShootAs(driver, folder, "LevelBoosters-unlocked", out, shots)) ++failures;
    Driver::SetSavedValue("LevelBoosterCountKeyExtendTime", "2");
    EventManager::DoFireUpdateLevelBoostsViewEvent();
    if (!Tap(driver, "LevelBoosters/Container/Boosters/MagnetBoost/Unlocked") ||
        !Tap(driver, "LevelBoosters/Container/Boosters/ExtendTimeBoost/Unlocked"))
        return failures + 1;
    driver.Wait(0.3);
    if (!ShootAs(driver, folder, "LevelBoosters-selected", out, shots)) ++failures;
    // The magnet alone, so that its picture is not dimmed by the extra time's clock.
    if (!Tap(driver, "LevelBoosters/Container/Boosters/ExtendTimeBoost/Unlocked")) return failures + 1;
    if (!Tap(driver, kPlay)) return failures + 1;
    // The start step brings the magnet in; a moment later it hangs over the ball, pulling.
    driver.Wait(1.6);
    if (!ShootAs(driver, folder, "Magnet", out, shots)) ++failures;
    driver.Wait(5);
    LeaveLevelAndCloseScreens(driver);

    // The power ball got for the coming level through its Get button and the test video: the block shows it
    // equipped.
    if (!OpenAtLevel(driver, PowerBallLevel())) return failures + 1;
    if (!Tap(driver, "LevelBoosters/Container/PowerBallAnchor/PowerBallView/GetButton")) return failures + 1;
    for (int i = 0; i < 20 && !Pellun::Platform::Local().Card(); ++i) driver.Wait(0.25);
    driver.Wait(Pellun::Platform::Local().Settings.RewardedSeconds + 0.3f);
    if (!Tap(driver, "CloseButton")) return failures + 1;
    driver.Wait(0.5);
    if (!ShootAs(driver, folder, "LevelBoosters-powerball", out, shots)) ++failures;
    // Out of the level and every screen closed, as the gallery leaves each of its pictures.
    LeaveLevelAndCloseScreens(driver);
    return failures;
}

}  // namespace quorrel::drive
