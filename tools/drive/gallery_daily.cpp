#include "tools/drive/gallery_daily.h"

#include <map>

#include "engine/core/log.h"
#include "engine/time/date.h"
#include "kit/events/event_manager.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tools/drive/gallery.h"

namespace quorrel::drive {

namespace {
using PellunKit::UIView::Views;

// A level past the daily puzzle's unlock and before the special offers (0-based).
constexpr int kLevel = 8;

// Starts the game again at `localNoon` (a day, at noon of the device's time) on the home screen, as a player on
// `kLevel` who has won `won` this month; true once the home screen is up.
bool OpenHomeOn(Driver& driver, int year, int month, int day, const std::string& won, const std::string& inProgress) {
    const std::string n = std::to_string(kLevel);
    const std::map<std::string, std::string> values{{"CurrentLevel", n},
                                                    {"TotalLevelsPassed", n},
                                                    {"Zandrill", n},
                                                    {"GameFirstLaunch", "0"},
                                                    {"WaitForRemoteConfigs", "0"},
                                                    {"isAlreadyLoaded", "0"},
                                                    {"ChallengeMonth", std::to_string(month)},
                                                    {"DailyChallengesCompleted", won},
                                                    {"ChallengeInProgress", inProgress},
                                                    {"LastChallengeCompleted", "0"},
                                                    {"GameLives", "5"}};
    for (const auto& [key, value] : values) Driver::SetSavedValue(key, value);
    const eng::DateTime noon = eng::DateTime::FromParts(year, month, day, 12, 0, 0, eng::DateKind::Local);
    eng::Clock::UseVirtual(noon.ToUniversalTime());
    std::string error;
    if (!driver.Relaunch(error)) {
        eng::log::Error("gallery: {}", error);
        return false;
    }
    for (double end = driver.Seconds() + 20; driver.Seconds() < end && !Driver::FindActive("GameMenu");)
        driver.Wait(0.2);
    driver.Wait(1);
    return Driver::FindActive("GameMenu") != nullptr;
}

bool Tap(Driver& driver, const std::string& name, double wait) {
    std::string error;
    const bool tapped = driver.Tap(name, error);
    if (!tapped) eng::log::Error("gallery: {}", error);
    driver.Wait(wait);
    return tapped;
}

// The calendar page of the home screen, as it stands after the page's slide.
bool ShootCalendar(Driver& driver, const std::string& folder, const std::string& name, std::ostream& out, int& shots) {
    if (!Tap(driver, "BarDaily", 1.4)) return false;
    return ShootAs(driver, folder, name, out, shots);
}
}  // namespace

int ShootDailyChallenge(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    int failures = 0;
    // Four rows: February 2026 starts on a Sunday. Today is picked, four days are won.
    if (!OpenHomeOn(driver, 2026, 2, 14, "2,5,9,11", "0") ||
        !ShootCalendar(driver, folder, "DailyChallenge-feb2026", out, shots))
        ++failures;
    // Five rows, with the home screen's teaser first: March 2026 starts on a Sunday too but has 31 days.
    if (!OpenHomeOn(driver, 2026, 3, 20, "1,2,3,4,7,10,15,18,19", "0") ||
        !ShootAs(driver, folder, "MainMenu-daily", out, shots) ||
        !ShootCalendar(driver, folder, "DailyChallenge-mar2026", out, shots))
        ++failures;
    // Six rows: August 2026 starts on a Saturday. Today is won, so the day left in progress is picked, with the
    // video badge on the play button.
    if (!OpenHomeOn(driver, 2026, 8, 31, "3,4,30,31", "12") ||
        !ShootCalendar(driver, folder, "DailyChallenge-aug2026", out, shots))
        ++failures;
    // Every day so far is solved.
    if (!OpenHomeOn(driver, 2026, 8, 3, "1,2,3", "0") ||
        !ShootCalendar(driver, folder, "DailyChallenge-all-done", out, shots))
        ++failures;
    // Today's puzzle of the five-row month played: its pre-level screen, then the level with its header.
    if (OpenHomeOn(driver, 2026, 3, 20, "1,2,3,4,7,10,15,18,19", "0") && Tap(driver, "BarDaily", 1.4) &&
        Tap(driver, "DailyChallenge/Content/Card/Playable/PlayButton", 0.2)) {
        for (double end = driver.Seconds() + 20; driver.Seconds() < end && !Driver::FindActive("LevelBoosters");)
            driver.Wait(0.2);
        driver.Wait(1.6);  // the popup and its play button have grown in, the showcase has loaded
        if (!ShootAs(driver, folder, "LevelBoosters-daily", out, shots)) ++failures;
        if (Tap(driver, "LevelBoosters/Container/OkButton", 3)) {
            if (!ShootAs(driver, folder, "GameplayHud-daily", out, shots)) ++failures;
        } else {
            ++failures;
        }
        LeaveLevelAndCloseScreens(driver);
        Pellun::Platform::Local().HideBanner("Gameplay");  // the home screen has none
    } else {
        ++failures;
    }
    // After the tenth win of the month: the completion screen, then the milestone's gift opened.
    EventManager::DoFireHideAllViewsEvent();
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::DailyChallengeComplete));
    driver.Wait(2);  // the last gift box's label has faded in
    if (!ShootAs(driver, folder, "DailyChallengeComplete-wins", out, shots)) ++failures;
    EventManager::DoFireHideAllViewsEvent();
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::DailyChallengeRewardView));
    driver.Wait(0.8);
    if (Tap(driver, "DailyChallengeRewardView/Container/OpenButton", 1.8)) {
        if (!ShootAs(driver, folder, "DailyChallengeRewardView-open", out, shots)) ++failures;
    } else {
        ++failures;
    }
    EventManager::DoFireHideAllViewsEvent();
    driver.Wait(0.3);
    return failures;
}

}  // namespace quorrel::drive
