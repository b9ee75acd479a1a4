#include "tools/drive/bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "economy/boosters/level_boosters_state.h"
#include "engine/app/application.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "match/props/prop.h"
#include "match/tray/tray_controller.h"
#include "meta/chests/chest_view.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "platform/store/local_store.h"

namespace quorrel::drive {

namespace {

using Pellun::Casual::Quorrel::LevelBoostersState;
using Pellun::Casual::Quorrel::Prop;
using Pellun::Casual::Quorrel::ZandrillController;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;

// A level that lasts longer than this has stalled.
constexpr double kLevelLimitSeconds = 20 * 60;
// Now and then a person leaves a level for a while, or closes the game in the middle of one: every
// kTripEvery levels, starting with the level counted kFirstTrip, the bot sends the game to the background for
// kTripSeconds once kTripAfter seconds of it have been played; at the level counted kRelaunchAt it closes the
// game instead and opens it again.
constexpr int kTripEvery = 6;
constexpr int kFirstTrip = 2;
constexpr int kRelaunchAt = 20;
constexpr double kTripAfter = 8;
constexpr double kTripSeconds = 45;
// How long a screen may show no way on before the bot closes it, as a person would who came upon it.
constexpr double kPatienceSeconds = 3;
// How long the bot waits for a level to begin before it gives up.
constexpr double kStartLimitSeconds = 30;

struct Seen {
    Prop* prop;
    eng::Vector2 pixel;  // top-left screen pixels
    float distance;      // from the camera
    bool clear;          // a finger a little off its centre still lands on it
};

void CollectProps(eng::Node& node, std::vector<Prop*>& out) {
    if (!node.ActiveInHierarchy()) return;
    if (auto* p = node.GetComponent<Prop>()) out.push_back(p);
    for (const auto& child : node.Children()) CollectProps(*child, out);
}

// The toys a person could tap now: in the ball, on screen, and the first thing under their centre.
std::vector<Seen> VisibleProps(ZandrillController& game) {
    std::vector<Seen> seen;
    eng::Camera* camera = game.GameRefs() ? game.GameRefs()->WorldCamera.Get() : nullptr;
    if (!camera) return seen;
    std::vector<Prop*> props;
    CollectProps(game.GetNode(), props);
    const int layer = PellunKit::Configurations::Configs::ZandrillGameConfigs->PropLayerInOrb;
    const float height = static_cast<float>(eng::Application::Height());
    const float width = static_cast<float>(eng::Application::Width());
    for (Prop* p : props) {
        if (!p->_Collider || !p->_Collider->IsActiveAndEnabled()) continue;
        eng::Vector3 screen = camera->WorldToScreenPoint(p->PropPosition());
        if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x >= width || screen.y >= height) continue;
        auto lands = [&](float dx, float dy) {
            eng::RaycastHit hit;
            if (!eng::Physics::Raycast(camera->ScreenPointToRay({screen.x + dx, screen.y + dy}), hit, 100, 1u << layer))
                return false;
            return hit.node.Get() == &p->GetNode() || hit.collider.Get() == p->_Collider.Get();
        };
        if (!lands(0, 0)) continue;
        // The toys keep settling between the look and the touch: one barely in view may have gone behind another.
        const float off = width * 0.02f;
        const bool clear = lands(off, 0) && lands(-off, 0) && lands(0, off) && lands(0, -off);
        seen.push_back({p, {screen.x, height - screen.y}, screen.z, clear});
    }
    return seen;
}

// Whether one more toy of `kind` leaves the tray able to finish a kind in it: a toy that completes a set always
// does; any other must leave free slots for the rest of the kind nearest to complete, its own included, and one
// more, since a tap among toys close together may take the neighbour of the one aimed at.
bool SafePick(Pellun::Casual::Quorrel::TrayController& tray, int kind) {
    const int toMatch = PellunKit::Configurations::Configs::ZandrillGameConfigs->PropsToMatch;
    std::map<int, int> inTray;
    for (const auto& prop : tray.Row())
        if (prop) ++inTray[prop->PropID()];
    const int filled = std::max(tray.SlotsFilled(), static_cast<int>(tray.Row().size()));
    if (inTray[kind] + 1 >= toMatch) return true;
    ++inTray[kind];
    int need = toMatch;
    for (const auto& [id, count] : inTray)
        if (count > 0) need = std::min(need, toMatch - count);
    return tray.SlotCount() - filled - 1 > need;
}

// The kind to tap: the one the tray is closest to completing, then the one most in sight, among those the tray
// can take without filling up.
const Seen* Choose(const std::vector<Seen>& seen, Pellun::Casual::Quorrel::TrayController* tray) {
    std::map<int, int> inSight;
    for (const Seen& s : seen) ++inSight[s.prop->PropID()];
    const Seen* best = nullptr;
    int bestScore = -1;
    // With one or two wells left, a touch that lands on a neighbour could fill the tray: only a toy in clear
    // view is touched then.
    const bool nearlyFull = tray && tray->SlotsFilled() >= tray->SlotCount() - 2;
    for (const Seen& s : seen) {
        const int kind = s.prop->PropID();
        if (tray && !SafePick(*tray, kind)) continue;
        if (nearlyFull && !s.clear) continue;
        const int inTray = tray ? tray->GetPropCountInTray(kind) : 0;
        const int score = inTray * 100 + std::min(inSight[kind], 3) * 10 - static_cast<int>(s.distance);
        if (score > bestScore) {
            bestScore = score;
            best = &s;
        }
    }
    // With the tray nearly full, a kind that is not in it would only fill it.
    if (best && nearlyFull && tray->GetPropCountInTray(best->prop->PropID()) == 0 && inSight[best->prop->PropID()] < 3)
        return nullptr;
    return best;
}

void TurnBall(Driver& driver) {
    const float w = static_cast<float>(eng::Application::Width());
    const float h = static_cast<float>(eng::Application::Height());
    const eng::Vector2 centre{w * 0.5f, h * 0.45f};
    // The direction comes from the frame count, not from the game's randomness, which a replay of the bot's
    // taps and drags must find where the bot left it.
    const double turn = static_cast<double>(driver.Frames()) * 0.6180339887498949;
    const float angle = static_cast<float>((turn - std::floor(turn)) * 6.283185307179586);
    const eng::Vector2 step{std::cos(angle) * w * 0.3f, std::sin(angle) * w * 0.3f};
    // A swipe, not a slow slide: a toy under the finger that turns along with the ball stays picked by a slow
    // drag and would land in the tray when the finger lifts over it.
    driver.Drag(centre - step, centre + step, 0.2);
}

ZandrillController* Game() { return eng::SceneManager::FindObjectOfType<ZandrillController>(); }

// The way on from each screen that can stand between two levels, in the order a person would look for it: the
// first that is on screen and not covered is tapped.
constexpr std::array kWaysOn = {
    "SpecialOffer/Container/ExitButton",             // the bot buys nothing: the offer, once looked at, is closed
    "Bank/Container/ExitButton",                     // and so is the piggy bank
    "LevelComplete/Production/Bank/NoThanksButton",  // a full piggy's offer after a level
    "OutOfTime/Container/GiveUp/RetryButton",
    "SpaceFull/Container/GiveUp/RetryButton",
    "LevelFail/Container/RetryButton",
    "LevelBoosters/Container/OkButton",  // every new level and retry first offers its boosters; the bot takes none
    "MiniTrayOfferView/NoThanksButton",  // a retried level offers the eighth slot; the bot plays on without
    "BoostInfo/Container/ClaimButton",   // a booster unlocking at this level is introduced once
    "PowerBallOffer/Container/DeclineButton",               // the bot watches no videos for the power ball
    "PropsPackUnlocked/ContinueButton",                     // take the new pack's toys
    "PremiumPropRvOffer/Container/RvGroup/NoThanksButton",  // the bot watches no videos for premium toys
    "GamePauseForOffer/NormalGroup/ResumeButton",           // a level held after a relaunch or the background
    "GamePauseForOffer/SecondGroup/ResumeButton",           // and after an in-level interstitial
    "RateUsView/Container/ExitButton",                      // the bot leaves rating to people
    "LevelComplete/OpenPackButton",                         // a full gift box
    "LevelComplete/ClaimButton",                            // bank the level's stars
    "LevelComplete/NextButton",
    "LevelComplete/HomeButton",                             // a chest waits at home: the way on is home
    "ChestRewardView/Container/TapToOpen",                  // open the chest
    "ChestRewardView/Container/Buttons/ClaimButton",        // the bot watches no videos for more of it
    "MiniLiveOpsRewardView/Container/Buttons/ClaimButton",  // an event's step is paid, without a video
    "MiniLiveOpsInfo/Container/ExitButton",                 // a new event is introduced once, and on a tap of its bar
    "StartButton",                                          // the home screen's play button
};
constexpr const char* kOpenPack = "LevelComplete/OpenPackButton";
constexpr const char* kFullChest = "a full chest";
constexpr std::string_view kOfferClosed = kWaysOn[0];
constexpr std::string_view kPiggyClosed = kWaysOn[1];
constexpr std::string_view kPiggyDeclined = kWaysOn[2];
constexpr std::string_view kResumeScreen = "GamePauseForOffer/";
// The home screen's buttons a curious person taps once to see what they hold.
constexpr std::array kHomeButtons = {"Top/SpecialOfferButton/Button", "Top/BankButton",
                                     "Top/MiniLiveOpsView/Container"};

// What the bot has done so far that it does only once.
struct Curiosity {
    std::array<bool, kHomeButtons.size()> looked{};
    int chestsLeft = -1;  // full chests it still opens; -1: every one
};

// A booster tutorial's overlay and the button it points at: a person taps what the hand shows.
struct TutorialWay {
    const char* overlay;
    const char* button;
};
constexpr std::array kTutorialWays = {
    TutorialWay{"LevelBoosters/Container/BoostTutorials/Magnet/View",
                "LevelBoosters/Container/Boosters/MagnetBoost/Unlocked"},
    TutorialWay{"LevelBoosters/Container/BoostTutorials/ExtendTime/View",
                "LevelBoosters/Container/Boosters/ExtendTimeBoost/Unlocked"},
    TutorialWay{"BoostTutorials/Hint/View", "HintButton"},
    TutorialWay{"BoostTutorials/Freeze/View", "FreezeButton"},
};

// Taps the button a booster tutorial points at; false when no overlay shows.
bool FollowBoostTutorial(Driver& driver) {
    std::string error;
    for (const TutorialWay& way : kTutorialWays)
        if (Driver::FindActive(way.overlay) && driver.Tap(way.button, error)) return true;
    return false;
}

// Taps a button of the platform's own overlays once it shows; false when there is none to tap.
bool TapShown(Driver& driver, const eng::Handle<eng::Button>& button) {
    eng::Node* node = button ? &button->GetNode() : nullptr;
    if (!node || !node->ActiveInHierarchy()) return false;
    auto point = driver.ScreenPointOf(*node);
    if (!point) return false;
    driver.TapAt(*point);
    return true;
}

// Closes a test ad as a person would, once its close button shows; false when there is none to close.
bool CloseAd(Driver& driver) {
    auto* card = Pellun::Platform::Local().Card();
    return card && TapShown(driver, card->CloseButton);
}

// Cancels a test purchase's sheet, as the bot buys nothing; false when none is open.
bool CancelPurchase(Driver& driver) {
    auto* sheet = Pellun::Platform::LocalStoreService().Sheet();
    return sheet && TapShown(driver, sheet->CancelButton);
}

// Taps a full chest of the home screen, as a person would before playing on; false when none is full.
bool OpenFullChest(Driver& driver) {
    if (Driver::FindActive("ChestRewardView")) return false;
    std::string error;
    for (const char* name : {"LevelChest", "StarChest"}) {
        eng::Node* node = Driver::FindActive(name);
        auto* chest = node ? node->GetComponent<ChestView>() : nullptr;
        if (chest && chest->IsChestFull() && driver.Tap(std::string(name) + "/Button", error)) return true;
    }
    return false;
}

// Taps a home-screen button not looked at yet, once the home screen stands alone; false when there is none.
bool LookAround(Driver& driver, Curiosity& curiosity) {
    if (Driver::OpenScreens() != std::vector<std::string>{"GameMenu"} || !Driver::FindActive("StartButton"))
        return false;
    std::string error;
    for (size_t i = 0; i < kHomeButtons.size(); ++i)
        if (!curiosity.looked[i] && Driver::FindActive(kHomeButtons[i]) && driver.Tap(kHomeButtons[i], error)) {
            curiosity.looked[i] = true;
            return true;
        }
    return false;
}

// Taps the way on from whatever screen is open; answers the button tapped, or null when there is none to tap.
const char* StepScreens(Driver& driver, Curiosity& curiosity) {
    std::string error;
    if (FollowBoostTutorial(driver)) return "a booster tutorial";
    if (curiosity.chestsLeft != 0 && OpenFullChest(driver)) {
        if (curiosity.chestsLeft > 0) --curiosity.chestsLeft;
        return kFullChest;
    }
    if (LookAround(driver, curiosity)) return "a home-screen button";
    for (const char* button : kWaysOn)
        if (Driver::FindActive(button) && driver.Tap(button, error)) return button;
    return nullptr;
}

// The booster tutorials each make the player use one booster; the bot measures levels without any, so it
// starts with them seen. They are read when the first level is built, so this holds from a fresh launch on.
constexpr std::array kBoostTutorialKeys = {"MagnetTutorialState", "MagnetSecondTutorialState",
                                           "ExtendTimeTutorialState", "HintTutorialState", "FreezeTutorialState"};

// What a level asks of the player, read when it begins.
struct LevelAsked {
    int number = 0;  // the level's number as the player sees it
    int row = 0;     // its row of the level table
    int kinds = 0;
    int clock = 0;  // seconds on the clock, as the difficulty set them
    int tier = 0;   // the player's difficulty tier when it began
    bool hard = false;
    std::string theme;
};

LevelAsked Asked(ZandrillController& game) {
    LevelAsked asked;
    asked.number = EventManager::DoFireGetCurrentLevelEvent() + 1;
    asked.tier = EventManager::DoFireGetCurrentDifficultyTierEvent();
    if (const auto* level = game.LevelData()) {
        asked.row = level->LevelId();
        asked.kinds = level->ObjectsCount();
        asked.clock = level->LevelTime();
        asked.hard = level->IsHardLevel();
        asked.theme = eng::EnumName(level->PropType());
    }
    return asked;
}

int BoostersOwned() {
    int owned = 0;
    const auto& config = *PellunKit::Configurations::Configs::ZandrillGameConfigs;
    for (const auto& model : config.LevelBoosters)
        owned += LevelBoostersState::GetLevelBoosterCount(model.Type, model.DefaultCount);
    return owned;
}

bool Playing(ZandrillController* game) {
    return game && game->GetNode().ActiveInHierarchy() && game->IsAlreadyLoaded() && !game->IsWaitingForBoosters() &&
           game->Flow() && !game->Flow()->IsLevelEnding();
}

}  // namespace

bool BotIsPlaying() { return Playing(Game()); }

bool BotReachLevel(Driver& driver, double seconds) {
    Curiosity curiosity;
    curiosity.looked.fill(true);  // straight to a level, no looking around
    // and one chest at most on the way: stars enough for thousands of them would keep it from ever getting there
    curiosity.chestsLeft = 1;
    double idleSince = driver.Seconds();
    for (const double since = driver.Seconds(); !Playing(Game());) {
        if (driver.Seconds() - since > seconds) return false;
        driver.Wait(0.5);
        if (CloseAd(driver) || CancelPurchase(driver) || StepScreens(driver, curiosity)) {
            idleSince = driver.Seconds();
            continue;
        }
        // A screen still coming in may not show its way on yet: give it a moment.
        if (driver.Seconds() - idleSince < kPatienceSeconds) continue;
        idleSince = driver.Seconds();
        // A screen the bot never opens itself (the shop, the settings...) is closed as a person would: the one in
        // front first.
        std::string error;
        const std::vector<std::string> screens = Driver::OpenScreens();
        [&] {
            for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen)
                for (const char* close : {"ExitButton", "CloseButton", "ClaimButton", "NoThanksButton"})
                    if (const std::string name = *screen + "/" + close;
                        Driver::FindActive(name) && driver.Tap(name, error))
                        return;
            // The home screen's other pages lead back home through the bar at the bottom.
            eng::Node* start = Driver::FindActive("StartButton");
            if ((!start || !driver.ScreenPointOf(*start)) && Driver::FindActive("BarHome"))
                driver.Tap("BarHome", error);
        }();
    }
    return true;
}

bool BotStep(Driver& driver) {
    if (CloseAd(driver)) return true;
    Curiosity curiosity;
    curiosity.looked.fill(true);
    return StepScreens(driver, curiosity) || BotMove(driver);
}

bool BotMove(Driver& driver) {
    ZandrillController* game = Game();
    if (!Playing(game)) return false;
    if (FollowBoostTutorial(driver)) return true;
    // The tutorial asks for a turn of the ball; a person would do as it says.
    auto* tutorial = game->GetTutorial();
    if (tutorial && tutorial->IsGameplayTutorialActive() && tutorial->Gameplay().IsRotationStepActive()) {
        TurnBall(driver);
        return true;
    }
    std::vector<Seen> seen = VisibleProps(*game);
    if (const Seen* pick = Choose(seen, game->GetTray()))
        driver.TapAt(pick->pixel);
    else
        TurnBall(driver);
    return true;
}

eng::Json RunBot(Driver& driver, int levels, std::ostream& out) {
    int won = 0, lost = 0, played = 0, winsSeen = 0, lossesSeen = 0, packs = 0, chests = 0;
    int offers = 0, piggy = 0, resumes = 0, trips = 0, relaunches = 0;
    // Gift boxes and chests opened, offers and piggy banks looked at and levels resumed on the way are counted.
    auto count = [&](std::string_view tapped) {
        if (tapped == kOpenPack) ++packs;
        if (tapped == kFullChest) ++chests;
        if (tapped == kOfferClosed) ++offers;
        if (tapped == kPiggyClosed || tapped == kPiggyDeclined) ++piggy;
        if (tapped.starts_with(kResumeScreen)) ++resumes;
    };
    for (const char* key : kBoostTutorialKeys) Driver::SetSavedValue(key, "1");
    Curiosity curiosity;
    LevelAsked asked;
    int interrupted = -1;  // the last level counted that was left in the middle
    bool wasPlaying = false;
    double levelStart = driver.Seconds(), notPlayingSince = driver.Seconds();
    std::string stopped;
    while (played < levels) {
        driver.Wait(0.9);
        if (CloseAd(driver)) continue;
        ZandrillController* game = Game();
        auto* flow = game ? game->Flow() : nullptr;
        if (flow && (flow->Wins() > winsSeen || flow->TimeOuts() + flow->FullTrays() > lossesSeen)) {
            const bool win = flow->Wins() > winsSeen;
            winsSeen = flow->Wins();
            lossesSeen = flow->TimeOuts() + flow->FullTrays();
            (win ? won : lost) += 1;
            ++played;
            eng::Json line = eng::Json::MakeObject();
            line.Set("level", played);
            line.Set("number", asked.number);
            line.Set("row", asked.row);
            line.Set("kinds", asked.kinds);
            line.Set("theme", asked.theme);
            line.Set("hard", asked.hard);
            line.Set("tier", asked.tier);
            line.Set("clock", asked.clock);
            line.Set("left", win ? flow->SecondsLeftAtLastWin() : 0);
            line.Set("result", win ? "won" : "lost");
            line.Set("seconds", driver.Seconds() - levelStart);
            out << line.Dump() << std::endl;
            wasPlaying = false;
            notPlayingSince = driver.Seconds();
            continue;
        }
        const bool playing = Playing(game);
        if (!playing) {
            if (wasPlaying) notPlayingSince = driver.Seconds();
            wasPlaying = false;
            if (const char* tapped = StepScreens(driver, curiosity)) {
                count(tapped);
                notPlayingSince = driver.Seconds();
                continue;
            }
            if (driver.Seconds() - notPlayingSince > kStartLimitSeconds) {
                stopped = "no level to play";
                break;
            }
            continue;
        }
        if (!wasPlaying) {
            levelStart = driver.Seconds();
            asked = Asked(*game);
        }
        wasPlaying = true;
        if (driver.Seconds() - levelStart > kLevelLimitSeconds) {
            stopped = "the level stalled";
            break;
        }
        // A screen over the running level (a booster's introduction, an offer) is answered before play goes on.
        if (const char* tapped = StepScreens(driver, curiosity)) {
            count(tapped);
            continue;
        }
        const bool tripDue = played >= kFirstTrip && (played - kFirstTrip) % kTripEvery == 0;
        if ((tripDue || played == kRelaunchAt) && interrupted != played && driver.Seconds() - levelStart > kTripAfter) {
            interrupted = played;
            if (played == kRelaunchAt) {
                std::string error;
                if (!driver.Relaunch(error)) {
                    stopped = "the game did not open again: " + error;
                    break;
                }
                // The game counts its levels afresh from its new start.
                winsSeen = lossesSeen = 0;
                ++relaunches;
            } else {
                driver.Background();
                driver.Wait(kTripSeconds);
                driver.Foreground();
                ++trips;
            }
            wasPlaying = false;
            notPlayingSince = driver.Seconds();
            continue;
        }
        BotMove(driver);
    }
    // The last level's screens are part of it: go through them to the next level or the home screen.
    for (double since = driver.Seconds(); stopped.empty() && driver.Seconds() - since < kStartLimitSeconds;) {
        driver.Wait(0.9);
        if (CloseAd(driver)) continue;
        if (Playing(Game()) || Driver::FindActive("StartButton")) break;
        if (const char* tapped = StepScreens(driver, curiosity)) count(tapped);
    }
    eng::Json summary = eng::Json::MakeObject();
    summary.Set("levels", played);
    summary.Set("won", won);
    summary.Set("lost", lost);
    summary.Set("packs", packs);
    summary.Set("chests", chests);
    summary.Set("offers", offers);
    summary.Set("piggy", piggy);
    summary.Set("trips", trips);
    summary.Set("relaunches", relaunches);
    summary.Set("resumes", resumes);
    // What a player who never buys, never watches a video and never uses a booster holds at the end.
    summary.Set("coins", static_cast<int>(CurrencyManager::GetCurrency(Currency::Cash)));
    summary.Set("stars", static_cast<int>(CurrencyManager::GetCurrency(Currency::Stars)));
    summary.Set("boosters", BoostersOwned());
    if (!stopped.empty()) summary.Set("stopped", stopped);
    summary.Set("errors", driver.Errors());
    out << summary.Dump() << std::endl;
    return summary;
}

}  // namespace quorrel::drive
