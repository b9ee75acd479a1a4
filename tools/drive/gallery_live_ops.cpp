#include "tools/drive/gallery_live_ops.h"

#include <map>

#include "engine/core/log.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "meta/live_ops/mini_live_ops_interfaces.h"
#include "meta/live_ops/mini_live_ops_rewards.h"
#include "tools/drive/gallery.h"

namespace quorrel::drive {
namespace {

using PellunKit::UIView::Views;

constexpr const char* kBar = "Top/MiniLiveOpsView/Container";
constexpr const char* kInfoClose = "MiniLiveOpsInfo/Container/ExitButton";
constexpr const char* kClaim = "MiniLiveOpsRewardView/Container/Buttons/ClaimButton";
// A popup has opened and settled.
constexpr double kOpen = 0.8;

}  // namespace

std::any LiveOpsScreenModel(Views id) {
    if (id != Views::MiniLiveOpsRewardView) return {};
    return MiniLiveOpsRewardViewModel{MiniLiveOpsRewards::GetRewardSprite(5), 50};
}

int ShootLiveOps(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    // Past the event's unlock level, three collected towards the first step, the event introduced already.
    const std::map<std::string, std::string> values{
        {"CurrentLevel", "20"},
        {"TotalLevelsPassed", "20"},
        {"Zandrill", "20"},
        {"GameFirstLaunch", "0"},
        {"WaitForRemoteConfigs", "0"},
        {"isAlreadyLoaded", "0"},
        {"CurrentLevelChestId", "3"},
        {"ChestTutorialCompleted", "1"},
        {"MiniLiveOpsInfoShown", "1"},
        {"MiniLiveOpsProgress", "3"},
        {"MiniLiveOpsSubEventId", "0"},
        {"LastSpecialOfferTimePrefTime", PellunKit::Database::DatabaseManager::DateText(eng::Clock::UtcNow())}};
    if (!RelaunchWith(driver, values)) return 1;
    driver.Wait(3);
    int failures = 0;
    if (!Driver::FindActive(kBar)) {
        eng::log::Error("gallery: the event bar did not show");
        return 1;
    }
    if (!ShootAs(driver, folder, "MainMenu-live-ops", out, shots)) ++failures;
    // Six more collected: the bar is full, and its tap shows the popup.
    for (int i = 0; i < 6; ++i) EventManager::DoFireMiniLiveOpsItemCollectedEvent();
    if (!Tap(driver, kBar)) return failures + 1;
    driver.Wait(kOpen);
    if (!ShootAs(driver, folder, "MiniLiveOpsInfo-full", out, shots)) ++failures;
    if (!Tap(driver, kInfoClose)) return failures + 1;
    driver.Wait(0.5);
    // Back on the home screen the complete step's reward waits.
    EventManager::DoFireHideAllViewsEvent();
    EventManager::DoFireLoadHomeViewEvent();
    driver.Wait(0.5 + kOpen);
    if (!ShootAs(driver, folder, "MiniLiveOpsRewardView-step", out, shots)) ++failures;
    if (!Tap(driver, kClaim)) return failures + 1;
    driver.Wait(1.75);  // the next reward grows in the middle of the screen, on its way into the bar
    if (!ShootAs(driver, folder, "MainMenu-live-ops-claim", out, shots)) ++failures;
    driver.Wait(4);  // the claim has played and the coins are in
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3);
    return failures;
}

}  // namespace quorrel::drive
