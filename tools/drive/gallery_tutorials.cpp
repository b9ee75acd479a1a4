/*
 * Relaunches the game twice with chosen saved values and pictures four tutorial overlays, two on
 * the pre-level screen and two inside the level. OpenAtLevel gets the game to the pre-level
 * screen, and ShootOverlay then waits for an overlay, pictures it and taps its button. The order
 * matters: the in-level overlays need the second launch to be played on from its pre-level screen.
 * Failures are added up along the way, while a step that the rest depends on ends the run early.
 */
#include "tools/drive/gallery_tutorials.h"

#include "tools/drive/gallery.h"

#include <map>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/game/interfaces.h"
#include "kit/game/level_types.h"

namespace quorrel::drive {
namespace {

using PellunKit::Configurations::Configs;

constexpr const char* kPlay = "LevelBoosters/Container/OkButton";
// The overlay's frame has closed in and the hand points.
constexpr double kSettle = 0.8;

// Starts the game again on `level` (0-based) before its pre-level screen, with the tutorials' flags as given; true
// once the screen is up.
bool OpenAtLevel(Driver& driver, int level, const std::map<std::string, std::string>& flags) {
    // The same 0-based number goes under all three progress keys, so level 7 saves "7" in each.
    const std::string n = std::to_string(level);
    std::map<std::string, std::string> values{{"CurrentLevel", n},
                                              {"TotalLevelsPassed", n},
                                              {"Zandrill", n},
                                              {"GameFirstLaunch", "0"},
                                              {"WaitForRemoteConfigs", "0"},
                                              {"isAlreadyLoaded", "1"},
                                              {"OfferedLevelBoosterKeyNormal", "-1"},
                                              {"LevelBoosterCountKeyMagnet", "2"},
                                              {"LevelBoosterCountKeyExtendTime", "2"}};
    // Applied last, so a caller's flag would win over a default with the same key.
    for (const auto& [key, value] : flags) values[key] = value;
    if (!RelaunchWith(driver, values) || !PassResumeScreen(driver)) return false;
    // Polls every 0.2 seconds for at most 40; a screen that is already up costs no wait.
    for (double end = driver.Seconds() + 40; driver.Seconds() < end && !Driver::FindActive("LevelBoosters");)
        driver.Wait(0.2);
    driver.Wait(kSettle);
    // Running out of time is not noted in the loop, so this second look decides: a screen that
    // never came, or closed while settling, gives false.
    return Driver::FindActive("LevelBoosters") != nullptr;
}

// Waits for the overlay, pictures it and taps the button it points at.
int ShootOverlay(Driver& driver, const char* overlay, const char* button, const std::string& folder,
                 const std::string& name, std::ostream& out, int& shots) {
    for (double end = driver.Seconds() + 5; driver.Seconds() < end && !Driver::FindActive(overlay);) driver.Wait(0.2);
    if (!Driver::FindActive(overlay)) {
        eng::log::Error("gallery: the {} overlay did not show", name);
        return 1;
    }
    driver.Wait(kSettle);
    // A failed picture does not stop the tap, so one overlay can add 2 to the count: one for the
    // picture, one for the tap.
    int failures = ShootAs(driver, folder, name, out, shots) ? 0 : 1;
    if (!Tap(driver, button)) ++failures;
    driver.Wait(0.3);
    return failures;
}

}  // namespace

int ShootBoostTutorials(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    int failures = 0;
    // UnlockLevel counts from 1 and OpenAtLevel from 0, hence the "- 1" below: an unlock at level
    // 8 opens level 7.
    const int magnet = Configs::Zandrill().GetLevelBoostModel(LevelBoostType::Magnet)->UnlockLevel;
    const int extend = Configs::Zandrill().GetLevelBoostModel(LevelBoostType::ExtendTime)->UnlockLevel;
    const std::map<std::string, std::string> done{{"MagnetTutorialState", "1"},
                                                  {"MagnetSecondTutorialState", "1"},
                                                  {"ExtendTimeTutorialState", "1"},
                                                  {"HintTutorialState", "1"},
                                                  {"FreezeTutorialState", "1"}};
    // Copied from the finished set so that the magnet's first tutorial is the only one pending in
    // this launch.
    std::map<std::string, std::string> flags = done;
    flags["MagnetTutorialState"] = "0";
    if (!OpenAtLevel(driver, magnet - 1, flags)) return failures + 1;
    failures += ShootOverlay(driver, "LevelBoosters/Container/BoostTutorials/Magnet/View",
                             "LevelBoosters/Container/Boosters/MagnetBoost/Unlocked", folder,
                             "LevelBoosters-tutorial-magnet", out, shots);

    // Starting from the finished set again puts the magnet back to "1". Hint and freeze are
    // reopened along with the extra time because this same launch goes on into the level where
    // they are pictured.
    flags = done;
    flags["ExtendTimeTutorialState"] = "0";
    flags["HintTutorialState"] = "0";
    flags["FreezeTutorialState"] = "0";
    if (!OpenAtLevel(driver, extend - 1, flags)) return failures + 1;
    failures += ShootOverlay(driver, "LevelBoosters/Container/BoostTutorials/ExtendTime/View",
                             "LevelBoosters/Container/Boosters/ExtendTimeBoost/Unlocked", folder,
                             "LevelBoosters-tutorial-extendtime", out, shots);
    for (double end = driver.Seconds() + 5; driver.Seconds() < end && !Driver::FindActive(kPlay);) driver.Wait(0.2);
    if (!Tap(driver, kPlay)) return failures + 1;
    // Into the level, past the extra time's count-up; the suggestions would offer these later, the gallery asks
    // for them now.
    driver.Wait(4);
    // Asked for only once the level has been entered; without a trigger neither in-level overlay
    // can be requested, so the run ends with one more failure.
    IBoostTutorialTrigger* trigger = EventManager::DoFireGetBoostTutorialTriggerDataEvent().BoostTutorialTrigger;
    if (!trigger) return failures + 1;
    trigger->ShowTutorial(LevelBoostType::Hint, LevelBoostPlacement::InGame);
    failures +=
        ShootOverlay(driver, "BoostTutorials/Hint/View", "HintButton", folder, "GameplayHud-tutorial-hint", out, shots);
    driver.Wait(2);
    trigger->ShowTutorial(LevelBoostType::Freeze, LevelBoostPlacement::InGame);
    failures += ShootOverlay(driver, "BoostTutorials/Freeze/View", "FreezeButton", folder,
                             "GameplayHud-tutorial-freeze", out, shots);
    // Out of the level and every screen closed, as the gallery leaves each of its pictures; the tutorials stay done
    // for whatever is pictured after.
    for (const auto& [key, value] : done) Driver::SetSavedValue(key, value);
    LeaveLevelAndCloseScreens(driver);
    return failures;
}

}  // namespace quorrel::drive
