/*
 * Plays through both chests in a relaunched game, tapping as a player would and taking a picture
 * at each stop. Fixed waits between the steps let each screen settle before it is pictured or
 * tapped. A failed picture only raises the count and the run goes on, while a failed tap ends it,
 * because the later screens are reached through that tap.
 */
#include "tools/drive/gallery_chests.h"

#include <map>

#include "engine/core/log.h"
#include "kit/events/event_manager.h"
#include "meta/chests/chest_records.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tools/drive/gallery.h"

namespace quorrel::drive {
namespace {

constexpr const char* kTapToOpen = "ChestRewardView/Container/TapToOpen";
constexpr const char* kClaim = "ChestRewardView/Container/Buttons/ClaimButton";
constexpr const char* kMore = "ChestRewardView/Container/Buttons/RvButton";
// The page's rewards have come out and the buttons are up.
constexpr double kPageOut = 4;

// Waits out the rewarded test video a tap asked for and closes it.
bool WatchVideo(Driver& driver) {
    // Gives the card up to 5 seconds to appear (20 waits of 0.25) and leaves the loop as soon as
    // it does. The loop also ends on timeout, so the card is asked for again below.
    for (int i = 0; i < 20 && !Pellun::Platform::Local().Card(); ++i) driver.Wait(0.25);
    auto* card = Pellun::Platform::Local().Card();
    if (!card) return false;
    driver.Wait(Pellun::Platform::Local().Settings.RewardedSeconds + 0.2f);
    return Tap(driver, "CloseButton");
}

}  // namespace

std::any ChestRewardModelForGallery() {
    // The any holds the RewardModel by value, so only a cast to exactly that type reads it back.
    return RewardModel{ChestType::Level, eng::Vector3(0), nullptr, {{0, 0, 2, 0, 0, 60}, {1, 0, 0, 0, 0, 90}}, 0};
}

int ShootChests(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    const std::map<std::string, std::string> values{
        {"CurrentLevel", "12"},        {"TotalLevelsPassed", "12"},    {"Zandrill", "12"}, {"GameFirstLaunch", "0"},
        {"WaitForRemoteConfigs", "0"}, {"isAlreadyLoaded", "0"},       {"Stars", "930"},   {"CurrentLevelChestId", "0"},
        {"CurrentStarChestId", "0"},   {"ChestTutorialCompleted", "0"}};
    if (!RelaunchWith(driver, values)) return 1;
    driver.Wait(3);
    int failures = 0;
    // A missing tutorial counts on its own and does not stop the run, so with its picture failing
    // too the count stands at 2.
    if (!Driver::FindActive("ChestTutorial/View")) {
        eng::log::Error("gallery: the first-chest tutorial did not show");
        ++failures;
    }
    if (!ShootAs(driver, folder, "MainMenu-chest-tutorial", out, shots)) ++failures;
    if (!Tap(driver, "LevelChest/Button")) return failures + 1;
    driver.Wait(1.2);
    if (!ShootAs(driver, folder, "ChestRewardView-level", out, shots)) ++failures;
    if (!Tap(driver, kTapToOpen)) return failures + 1;
    driver.Wait(kPageOut);
    if (!ShootAs(driver, folder, "ChestRewardView-open", out, shots)) ++failures;
    if (!Tap(driver, kClaim)) return failures + 1;
    driver.Wait(3);
    // The star chest, full, waits alone; its second page comes by video.
    if (!ShootAs(driver, folder, "MainMenu-chest-full", out, shots)) ++failures;
    driver.Wait(2);
    if (!Tap(driver, "StarChest/Button")) return failures + 1;
    driver.Wait(1.2);
    if (!Tap(driver, kTapToOpen)) return failures + 1;
    driver.Wait(kPageOut);
    // The video is waited for only once the tap has landed. The page it brings then needs a
    // kPageOut wait of its own.
    if (!Tap(driver, kMore) || !WatchVideo(driver)) return failures + 1;
    driver.Wait(kPageOut);
    if (!ShootAs(driver, folder, "ChestRewardView-star-more", out, shots)) ++failures;
    if (!Tap(driver, kClaim)) return failures + 1;
    driver.Wait(3);
    if (!ShootAs(driver, folder, "MainMenu-chest-claimed", out, shots)) ++failures;
    driver.Wait(3);
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3);
    return failures;
}

}  // namespace quorrel::drive
