#pragma once
// Setting up the real game for whole-game tests: a player past the tutorial on a chosen level, and waiting for a
// level to be under way (past its pre-level screen, whose play button it taps).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/scene/scene.h"
#include "kit/config/configs.h"
#include "kit/data/database_manager.h"
#include "meta/chests/chest_controller.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "platform/store/local_store.h"
#include "tools/drive/driver.h"

namespace play_test {

using SavedValues = std::map<std::string, std::string>;

// The store's test purchase sheet: its confirm and cancel buttons, and the store that shows it.
constexpr const char* kSheetBuy = "TestPurchaseSheet/Popup/Container/BuyButton";
constexpr const char* kSheetCancel = "TestPurchaseSheet/Popup/Container/ExitButton";
inline Pellun::Platform::LocalStore& Store() { return Pellun::Platform::LocalStoreService(); }

inline Pellun::Casual::Quorrel::ZandrillController* Game() {
    return eng::SceneManager::FindObjectOfType<Pellun::Casual::Quorrel::ZandrillController>();
}

// Whether the screen of this name is open.
inline bool IsOpen(const std::string& screen) {
    auto open = quorrel::drive::Driver::OpenScreens();
    return std::find(open.begin(), open.end(), screen) != open.end();
}

// Whether this text is shown anywhere now.
inline bool Shows(const std::string& text) {
    auto texts = quorrel::drive::Driver::Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Whether a level is being played: loaded, active, past its pre-level screen, dealt.
inline bool LevelUnderWay() {
    auto* g = Game();
    return g && g->GetNode().ActiveInHierarchy() && g->IsAlreadyLoaded() && !g->IsWaitingForBoosters() &&
           g->GetProps()->RemainingProps() > 0 && !g->GetProps()->IsSpawning();
}

inline constexpr const char* kLevelBoostersPlay = "LevelBoosters/Container/OkButton";

// When the pre-level screen is open, waits for its play button (it shows after a short delay) and taps it; true
// when it was tapped (not while something, such as an ad, lies on top of it).
inline bool PassLevelBoosters(quorrel::drive::Driver& d) {
    if (!IsOpen("LevelBoosters")) return false;
    for (double end = d.Seconds() + 5; d.Seconds() < end && !quorrel::drive::Driver::FindActive(kLevelBoostersPlay);)
        d.Wait(0.1);
    std::string error;
    return d.Tap(kLevelBoostersPlay, error);
}

inline constexpr const char* kResume = "GamePauseForOffer/NormalGroup/ResumeButton";

// When the resume screen holds a relaunched or interrupted level, taps resume once the screen has been laid out;
// true when the tap took it away.
inline bool PassResumeScreen(quorrel::drive::Driver& d) {
    if (!quorrel::drive::Driver::FindActive(kResume)) return false;
    d.Wait(0.1);
    std::string error;
    if (!d.Tap(kResume, error)) return false;
    d.Wait(0.1);
    return !quorrel::drive::Driver::FindActive(kResume);
}

// Waits until a level is being played and its start step has run, at most a minute; taps play on the pre-level
// screen and resume on the resume screen on the way.
inline bool WaitForLevel(quorrel::drive::Driver& d) {
    for (double end = d.Seconds() + 60; d.Seconds() < end; d.Wait(0.25)) {
        if (PassLevelBoosters(d) || PassResumeScreen(d)) continue;
        if (LevelUnderWay()) {
            d.Wait(1);  // the start step
            return true;
        }
    }
    return false;
}

// Picks every toy of the level being played, kind by kind, until one more win is counted.
inline void PickEveryToy(quorrel::drive::Driver& d) {
    auto* g = Game();
    ASSERT_NE(g, nullptr);
    const int wins = g->Flow()->Wins();
    while (g->Flow()->Wins() == wins && g->GetProps()->RemainingProps() > 0) {
        const int kind = g->GetProps()->RemainingPropsIds().front();
        for (auto* p : g->GetProps()->PropsOf(kind)) {
            g->GetProps()->PropSelected(p);
            if (g->Flow()->Wins() > wins) break;
            d.Wait(0.3);
        }
        d.Wait(1);
    }
    ASSERT_GT(g->Flow()->Wins(), wins);
}

// Tops the tray up with one toy of each kind not in it yet, until it is full; the space-full screen opens.
inline void FillTheTray(quorrel::drive::Driver& d) {
    auto* g = Game();
    ASSERT_NE(g, nullptr);
    for (int id : g->GetProps()->RemainingPropsIds()) {
        if (g->Flow()->SlotsFull()) break;
        std::vector<int> row = g->GetTray()->GetPropsFromTray();
        if (std::find(row.begin(), row.end(), id) != row.end()) continue;
        auto props = g->GetProps()->PropsOf(id);
        if (props.empty()) continue;
        g->GetProps()->PropSelected(props.front());
        d.Wait(0.4);
    }
    d.Wait(2);
    ASSERT_TRUE(IsOpen("SpaceFull"));
}

// Taps the active node named `name`, then lets `wait` seconds of play pass; fails with the reason the tap could not
// land.
inline ::testing::AssertionResult Tap(quorrel::drive::Driver& d, const std::string& name, double wait = 0.6) {
    std::string error;
    const bool tapped = d.Tap(name, error);
    d.Wait(wait);
    if (tapped) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << error;
}

// Waits out each test ad card that shows (an interstitial the pacing lets through) and closes it as a player does;
// `wait` seconds pass after each close.
inline void CloseAnyCard(quorrel::drive::Driver& d, double wait = 0.6) {
    for (int i = 0; i < 3 && Pellun::Platform::Local().Card(); ++i) {
        d.Wait(Pellun::Platform::Local().Settings.RewardedSeconds + 0.2f);
        ASSERT_TRUE(Tap(d, "CloseButton", wait));
    }
}

// Waits for the rewarded test video that a tap asked for, watches it to its end and closes it.
inline void WatchTestVideo(quorrel::drive::Driver& d, double wait = 0.6) {
    for (int i = 0; i < 20 && !Pellun::Platform::Local().Card(); ++i) d.Wait(0.25);
    ASSERT_NE(Pellun::Platform::Local().Card(), nullptr) << "no test video";
    d.Wait(Pellun::Platform::Local().Settings.RewardedSeconds + 0.2f);
    ASSERT_TRUE(Tap(d, "CloseButton", wait));
    ASSERT_EQ(Pellun::Platform::Local().Card(), nullptr);
}

// Waits until the screen of this name is open, at most `seconds`.
inline bool WaitForScreen(quorrel::drive::Driver& d, const std::string& screen, double seconds = 20) {
    for (double end = d.Seconds() + seconds; d.Seconds() < end && !IsOpen(screen);) d.Wait(0.1);
    return IsOpen(screen);
}

// Waits for the special offer that opens over the home screen a moment after launch (from the tenth level on, at
// most once per interval) until its close control shows, at most `seconds`; with `close`, closes it as a player does.
// False when it did not open.
inline bool WaitForLaunchOffer(quorrel::drive::Driver& d, bool close, double seconds = 5) {
    constexpr const char* kClose = "SpecialOffer/Container/ExitButton";
    for (double end = d.Seconds() + seconds; d.Seconds() < end && !quorrel::drive::Driver::FindActive(kClose);)
        d.Wait(0.1);
    if (!quorrel::drive::Driver::FindActive(kClose)) return false;
    d.Wait(0.2);  // laid out where it shows
    if (close) return Tap(d, kClose);
    return true;
}

// Waits until the level-complete screen's way on has grown in, after whatever the win pays (the stars, an offer,
// the piggy bank's payout), at most `seconds`: the continue button, or the home button where the screen sends the
// player home to something waiting there.
inline bool WaitForContinueButton(quorrel::drive::Driver& d, double seconds = 10) {
    const auto grown = [] {
        eng::Node* next = quorrel::drive::Driver::FindActive("LevelComplete/Final/NextButton");
        eng::Node* way = next ? next : quorrel::drive::Driver::FindActive("LevelComplete/Final/HomeButton");
        return way && way->LocalScale().x > 0.99f;
    };
    for (double end = d.Seconds() + seconds; d.Seconds() < end && !grown();) d.Wait(0.1);
    return grown();
}

// Goes on from the level-complete screen to the next level as a player does: by the continue button, or, where the
// screen sends the player home to something waiting there (a feature the next level opens, a reward), home and its
// play button. The caller waits for the level.
inline ::testing::AssertionResult PlayOn(quorrel::drive::Driver& d, double wait = 0.6) {
    if (quorrel::drive::Driver::FindActive("LevelComplete/Final/NextButton"))
        return Tap(d, "LevelComplete/Final/NextButton", wait);
    if (auto home = Tap(d, "LevelComplete/Final/HomeButton", 1); !home) return home;
    // The way home may pass an interstitial.
    for (int i = 0; i < 3 && Pellun::Platform::Local().Card(); ++i) {
        d.Wait(Pellun::Platform::Local().Settings.RewardedSeconds + 0.2f);
        if (auto closed = Tap(d, "CloseButton"); !closed) return closed;
    }
    for (double end = d.Seconds() + 5; d.Seconds() < end && !quorrel::drive::Driver::FindActive("StartButton");)
        d.Wait(0.1);
    d.Wait(1);  // the home screen has settled
    return Tap(d, "StartButton", wait);
}

// Wins the level under way by picking every toy and claims its stars on the level-complete screen, which is where a
// due offer opens.
inline void WinAndClaimStars(quorrel::drive::Driver& d) {
    PickEveryToy(d);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(WaitForScreen(d, "LevelComplete"));
    d.Wait(1.6);  // the star has burst in and the buttons have grown
    ASSERT_TRUE(Tap(d, "LevelComplete/ClaimButton", 3.5));
}

// A shipped configuration asset ("GameConfigs"), read from its file: a test can place its player by the levels
// the configuration names before the game, and with it the configuration holder, runs.
inline eng::Json ShippedAsset(const std::string& asset) {
    std::ifstream file(std::filesystem::canonical("/proc/self/exe").parent_path() / "content" / "Assets" /
                       (asset + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return eng::Json::Parse(text.str());
}
// A whole-number setting of the game's tuning asset, such as "BankUnlockLevel".
inline int GameSetting(const std::string& key) { return ShippedAsset("GameConfigs")[key].AsInt(); }
// A whole-number setting of the ball game's tuning asset, such as "MinLevelToShowPremiumPropsRvOffer".
inline int BallGameSetting(const std::string& key) { return ShippedAsset("ZandrillGameConfigs")[key].AsInt(); }
// The level number from which a booster kind ("Magnet") can be used.
inline int BoosterUnlockLevel(const std::string& kind) {
    const eng::Json boosters = ShippedAsset("ZandrillGameConfigs")["LevelBoosters"];
    for (size_t i = 0; i < boosters.Size(); ++i)
        if (boosters[i]["Type"].AsString() == kind) return boosters[i]["UnlockLevel"].AsInt();
    ADD_FAILURE() << "no booster of kind " << kind;
    return 0;
}

// How many data rows the section `tag` ("[LEVEL DATA]") of the shipped meta data file holds.
inline int ShippedRows(const std::string& tag) {
    std::ifstream file(std::filesystem::canonical("/proc/self/exe").parent_path() / "content" / "Files" /
                       "metaData.csv");
    int rows = -1;  // the header line comes first
    bool inSection = false;
    for (std::string line; std::getline(file, line);) {
        if (!inSection) {
            inSection = line.rfind(tag, 0) == 0;
            continue;
        }
        if (line.rfind("[END]", 0) == 0) break;
        ++rows;
    }
    return std::max(rows, 0);
}

// How many level chests a player who completed `level` levels has passed, by the level rows of the meta data file.
inline int LevelChestsPassed(int level) {
    std::ifstream file(eng::Assets::Root() + "/Files/metaData.csv");
    std::vector<ChestData> rows;
    bool inChests = false;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("[CHEST DATA]", 0) == 0) {
            inChests = true;
            continue;
        }
        if (!inChests) continue;
        if (line.rfind("[END]", 0) == 0) break;
        std::vector<std::string> cells;
        std::stringstream cellsOf(line);
        for (std::string cell; std::getline(cellsOf, cell, ',');) cells.push_back(cell);
        if (cells.size() > 3 && cells[2] == "0") rows.push_back(ChestData{ChestType::Level, std::stoi(cells[3]), {}});
    }
    int passed = 0;
    while (!rows.empty() && ChestController::LevelThreshold(rows, passed) <= level) ++passed;
    return passed;
}

// Launches the game for a player past the tutorial on level `level` (0-based), with that level in progress unless
// `extra` says otherwise ("isAlreadyLoaded" "0" opens the home screen) and its pre-level selection already made
// (so no pre-level screen at launch; "OfferedLevelBoosterKeyNormal" "-1" offers it), the in-level boosters
// introduced ("BoostInfo_Hint" "0" introduces the hint on its level again) and the booster tutorials behind it (a
// "...TutorialState" "0" brings one back), the level chests met on the way opened and the first-chest tutorial
// behind it ("ChestTutorialCompleted" "0" brings it back), and the collection event's info popup seen; `extra` sets
// or overrides saved values.
// A level in progress comes back held by the resume screen, whose resume button is tapped; the tap of such a
// player brings no premium toy's video offer (its own tests ask for it). `onRelaunch` runs as soon as the new run
// exists, before its first frame: where a test listens on that run's hub from its start.
// Returns once the relaunched game runs; the caller waits for what it needs.
inline void LaunchPlayer(quorrel::drive::Driver& d, int level, const SavedValues& extra = {},
                         const std::function<void()>& onRelaunch = {}) {
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    d.Wait(0.2);
    const int levelChests = LevelChestsPassed(level);
    SavedValues values = quorrel::drive::ReturningPlayerInLevel(level);
    values.insert(
        {// The in-level boosters were introduced already, so no info stands over a level of theirs.
         {"BoostInfo_Hint", "1"},
         {"BoostInfo_Freeze", "1"},
         {"BoostInfo_Shuffle", "1"},
         {"MagnetTutorialState", "1"},
         {"MagnetSecondTutorialState", "1"},
         {"ExtendTimeTutorialState", "1"},
         {"HintTutorialState", "1"},
         {"FreezeTutorialState", "1"},
         {"ChestTutorialCompleted", "1"},
         {"CurrentLevelChestId", std::to_string(levelChests)},
         // The current collection event was introduced already ("MiniLiveOpsInfoShown" "0" introduces it again).
         {"MiniLiveOpsInfoShown", "1"},
         // The special offer was just shown, so that it neither opens at launch nor after the resume
         // screen (its own tests ask for it).
         {"LastSpecialOfferTimePrefTime", PellunKit::Database::DatabaseManager::DateText(eng::Clock::UtcNow())}});
    for (const auto& [key, value] : extra) values[key] = value;
    for (const auto& [key, value] : values) ASSERT_TRUE(quorrel::drive::Driver::SetSavedValue(key, value)) << key;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    if (onRelaunch) onRelaunch();
    if (values["isAlreadyLoaded"] != "1" || level == 0) return;
    for (int i = 0; i < 600 && !quorrel::drive::Driver::FindActive(kResume); ++i) d.Wait(1.0 / 60);
    // The configuration of the new run is read by now: no draw at a resume leads to the video offer (a draw may
    // be 0, so the chance lies below it).
    PellunKit::Configurations::Configs::ZandrillGameConfigs->ProbabilityToShowRvOfferOnResume = -1;
    ASSERT_TRUE(PassResumeScreen(d)) << "the relaunched level is held by the resume screen";
}

// The same, then waits until the level is under way.
inline void StartAtLevel(quorrel::drive::Driver& d, int level, const SavedValues& extra = {}) {
    LaunchPlayer(d, level, extra);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(WaitForLevel(d));
}

}  // namespace play_test
