/*
 * Plays a seeded stream of random events on a launched game and checks the game's state after each
 * one. Run draws an act and carries it out through the driver, then looks for logged errors,
 * negative counts and incomplete sets, and at fixed intervals has the bot prove that a level can
 * still be reached. Steps are gathered in a journal written in the script language, and that
 * journal is what a problem prints as its replay. What changes the game without going through the
 * driver object must therefore add its own journal line, or the replay drifts away from the run.
 * The random draws come from one generator, so an added or removed draw changes every later event
 * of a seed.
 */
#include "tools/drive/monkey.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "engine/app/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "level_features/boosters/level_boost.h"
#include "match/props/props_controller.h"
#include "match/tray/tray_controller.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tools/drive/bot.h"

namespace quorrel::drive {

namespace {

using Pellun::Casual::Quorrel::ZandrillController;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;

// Every kProbeEvery events the bot must find its way into a level within kProbeSeconds and make a move there.
constexpr int kProbeEvery = 250;
// This limit holds for one try; a probe that fails skips an hour ahead and gets a second try with
// the same limit.
constexpr double kProbeSeconds = 120;
// A level's kinds may be in flight for a moment (to the tray, merging, back into the ball); a count that is still
// off after this long is wrong.
constexpr double kSettleSeconds = 1.5;

// What the monkey does next, and how often, out of the sum of the weights.
enum class Act { TapAnywhere, TapButton, DoubleTap, Drag, Wait, BotMove, Trip, Relaunch, ClockJump, Ads };
struct Weighted {
    Act act;
    int weight;
};
// The weights add up to 100, so each reads as a percentage: a relaunch comes about twice in a
// hundred events. Pick sums them itself, so a changed weight needs no other edit.
constexpr std::array kActs = {
    Weighted{Act::TapAnywhere, 28}, Weighted{Act::TapButton, 24}, Weighted{Act::DoubleTap, 5},
    Weighted{Act::Drag, 10},        Weighted{Act::Wait, 8},       Weighted{Act::BotMove, 12},
    Weighted{Act::Trip, 4},         Weighted{Act::Relaunch, 2},   Weighted{Act::ClockJump, 4},
    Weighted{Act::Ads, 3},
};

// An inactive node ends the descent, so its children are not visited. A button that is not
// interactable is left out, but its children are still searched.
void CollectButtons(eng::Node& node, std::vector<eng::Button*>& out) {
    if (!node.ActiveInHierarchy()) return;
    if (auto* b = node.GetComponent<eng::Button>(); b && b->IsInteractable()) out.push_back(b);
    for (const auto& child : node.Children()) CollectButtons(*child, out);
}

ZandrillController* Game() { return eng::SceneManager::FindObjectOfType<ZandrillController>(); }

// One run of the monkey: its random stream, its journal and its tallies. An object is meant for a
// single Run, because the counters and the journal are not reset.
class Monkey {
  public:
    Monkey(Driver& driver, const MonkeyOptions& options, std::ostream& out)
        : _d(driver), _options(options), _out(out), _random(options.seed * 7919 + 17) {}

    // The journal is attached before StartAdvanced, so the replay also contains the edits to the
    // save and the relaunch that make the returning player.
    eng::Json Run() {
        _d.KeepJournal(&_journal);
        if (_options.advanced) StartAdvanced();
        int played = 0;
        // Events count from 1, so a problem line with event 0 comes from the setup before the
        // first event.
        for (_event = 1; _event <= _options.events && !_closed; ++_event) {
            Step();
            // An event that leaves the game closed is neither checked nor counted. If the game
            // fails to open at event 40, the problem line says 40 and the summary says 39 events.
            if (_closed) break;
            ++played;
            Check();
            // Probes fall on events 250, 500 and so on: 1000 events give four of them, and a run
            // shorter than 250 gives none.
            if (_event % kProbeEvery == 0) Probe();
        }
        // The driver was given a pointer to a member of this object and outlives it, so the
        // journal must be detached before the monkey goes away.
        _d.KeepJournal(nullptr);
        eng::Json summary = eng::Json::MakeObject();
        summary.Set("events", played);
        summary.Set("stuck", _stuck);
        summary.Set("problems", _problems);
        summary.Set("errors", _d.Errors());
        _out << summary.Dump() << std::endl;
        return summary;
    }

    const std::vector<std::string>& Journal() const { return _journal; }

  private:
    // A returning player in the middle of the table, with boosters to spend.
    void StartAdvanced() {
        const int level = Uniform(20, 150);
        std::map<std::string, std::string> values = ReturningPlayerInLevel(level);
        values.insert_or_assign("isAlreadyLoaded", std::string(1, '0'));  // no level of that number was dealt yet
        for (const char* kind : {"Magnet", "ExtendTime", "Hint", "Freeze", "Shuffle"})
            values[fmt::format("LevelBoosterCountKey{}", kind)] = std::to_string(Uniform(0, 9));
        // The values go through Set so that each lands in the journal, and the relaunch after them
        // makes the game start from the edited save.
        for (const auto& [key, value] : values) Set(key, value);
        Relaunch();
    }

    // A game that does not open again ends the run: there is nothing left to play or check.
    void Relaunch() {
        std::string error;
        if (_d.Relaunch(error)) return;
        Problem("the game did not open again: " + error);
        _closed = true;
    }

    void Set(const std::string& key, const std::string& value) {
        // SetSavedValue is static and is not handed the journal, so the line is added here, in the
        // form the script's "set" command reads.
        Driver::SetSavedValue(key, value);
        _journal.push_back(fmt::format("set {} {}", key, value));
    }

    void Step() {
        // A game in the background runs no frames, so a tap or a wait would do nothing useful; it
        // is brought back before the next act.
        if (_d.InBackground()) _d.Foreground();
        switch (Pick()) {
            case Act::TapAnywhere:
                _d.TapAt(RandomPixel());
                break;
            case Act::TapButton:
                if (!TapAButton()) _d.TapAt(RandomPixel());
                break;
            case Act::DoubleTap: {
                const eng::Vector2 at = RandomPixel();
                // The pixel is drawn once and used twice, with no wait in between, so both taps
                // hit the same spot.
                _d.TapAt(at);
                _d.TapAt(at);
                break;
            }
            case Act::Drag:
                _d.Drag(RandomPixel(), RandomPixel(), Uniform(0.05, 0.8));
                break;
            case Act::Wait:
                _d.Wait(Uniform(0.2, 6.0));
                break;
            case Act::BotMove:
                if (!BotMove(_d)) _d.Wait(0.5);
                break;
            case Act::Trip:
                _d.Background();
                // About seven trips in ten last from 1 to 90 seconds; the others last from ten
                // minutes to six hours.
                _d.Wait(Uniform(0.0, 1.0) < 0.7 ? Uniform(1.0, 90.0) : Uniform(600.0, 6 * 3600.0));
                _d.Foreground();
                break;
            case Act::Relaunch:
                Relaunch();
                break;
            case Act::ClockJump: {
                // Forward by minutes to days, or back a little, as a phone whose clock was set by hand.
                const double seconds = Uniform(0.0, 1.0) < 0.75 ? Uniform(60.0, 3 * 86400.0) : -Uniform(60.0, 86400.0);
                _d.Skip(seconds);
                break;
            }
            case Act::Ads: {
                // "ok" stands twice, so ads work after half of these acts, and the two kinds of
                // failure get a quarter each.
                constexpr std::array kModes = {"ok", "ok", "nofill", "fail"};
                const char* mode = kModes[static_cast<size_t>(Uniform(0, static_cast<int>(kModes.size()) - 1))];
                auto& settings = Pellun::Platform::Local().Settings;
                // Both flags are written each time, so a new mode replaces the one before it and
                // "ok" clears both. The mode lasts until the next such act or the next probe.
                settings.NoFill = std::string_view(mode) == "nofill";
                settings.ShowFails = std::string_view(mode) == "fail";
                _journal.push_back(fmt::format("ads {}", mode));
                break;
            }
        }
        // The game gets a short, uneven stretch of time to react before Check looks at it. A game
        // that did not open again is left alone.
        if (!_closed) _d.Wait(Uniform(0.05, 0.6));
    }

    Act Pick() {
        int total = 0;
        for (const Weighted& w : kActs) total += w.weight;
        // The roll walks down the table, losing the weight of each row it passes. A roll of 30 is
        // not below 28, becomes 2, and 2 is below 24, so TapButton is chosen. The roll starts
        // below the total, so the last return is not reached.
        int roll = Uniform(0, total - 1);
        for (const Weighted& w : kActs) {
            if (roll < w.weight) return w.act;
            roll -= w.weight;
        }
        return Act::Wait;
    }

    bool TapAButton() {
        std::vector<eng::Button*> buttons;
        for (size_t i = 0; i < eng::SceneManager::SceneCount(); ++i)
            for (auto& root : eng::SceneManager::GetSceneAt(i)->Roots()) CollectButtons(*root, buttons);
        // A button with no point on the screen is dropped and another is drawn, so the loop ends
        // with a tap or an empty list. The tap comes last because it may change the scene and
        // leave the collected pointers stale.
        while (!buttons.empty()) {
            const size_t i = static_cast<size_t>(Uniform(0, static_cast<int>(buttons.size()) - 1));
            if (auto point = _d.ScreenPointOf(buttons[i]->GetNode())) {
                _d.TapAt(*point);
                return true;
            }
            buttons.erase(buttons.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return false;
    }

    // After every event: no error logged, nothing counted below zero, and the level's kinds add up.
    void Check() {
        // The driver's count only matters where it has grown, so an old error is not reported
        // again. Several errors logged during one event make one problem.
        if (_d.Errors() > _errorsSeen) {
            _errorsSeen = _d.Errors();
            Problem("an error was logged");
        }
        for (Currency c : {Currency::Cash, Currency::Stars, Currency::BankCash})
            if (CurrencyManager::GetCurrency(c) < 0)
                Problem(fmt::format("{} stands at {}", eng::EnumName(c), CurrencyManager::GetCurrency(c)));
        // A query nobody answers (between scenes) answers zero or none.
        if (const int lives = EventManager::DoFireGetCurrentGameLivesEvent(); lives < 0)
            Problem(fmt::format("{} lives", lives));
        for (LevelBoostType type : {LevelBoostType::Magnet, LevelBoostType::ExtendTime, LevelBoostType::Hint,
                                    LevelBoostType::Freeze, LevelBoostType::Shuffle})
            if (ILevelBoost* boost = EventManager::DoFireGetLevelBoostEvent(type).LevelBoost;
                boost && boost->Count() < 0)
                Problem(fmt::format("{} boosters of {}", boost->Count(), eng::EnumName(type)));
        // The second reading starts afresh, and the problem carries its text, since the first may
        // have caught toys in flight.
        if (const std::string off = KindsOff(); !off.empty()) {
            _d.Wait(kSettleSeconds);
            if (const std::string still = KindsOff(); !still.empty()) Problem(still);
        }
    }

    // Each kind of the level in play has whole sets of copies between the ball and the tray; empty when so.
    static std::string KindsOff() {
        // The pointer is used only after BotIsPlaying has said that a level is in play. While toys
        // are still loading or spawning, the counts are incomplete, so the level passes unchecked.
        ZandrillController* game = Game();
        if (!BotIsPlaying()) return {};
        auto* props = game->GetProps();
        auto* tray = game->GetTray();
        if (!props || !tray || props->IsLoadingProps() || props->IsSpawning()) return {};
        const int match = PellunKit::Configurations::Configs::Zandrill().PropsToMatch;
        for (int kind : props->RemainingPropsIds()) {
            const int copies = props->PropsInBall(kind) + tray->GetPropCountInTray(kind);
            // With sets of 3, two copies in the ball and one in the tray pass, while two and none
            // do not. Zero is tested separately because it divides evenly, yet a kind still listed
            // as remaining must have copies.
            if (copies == 0 || copies % match != 0)
                return fmt::format("kind {} has {} in the ball and {} in the tray", kind, props->PropsInBall(kind),
                                   tray->GetPropCountInTray(kind));
        }
        return {};
    }

    // The bot finds its way into a level and makes a move; a player out of lives comes back an hour later.
    void Probe() {
        if (_d.InBackground()) _d.Foreground();
        // Ads work again for the probe, so a failure mode left by an earlier act cannot be what
        // blocks the bot. The journal line repeats this in the replay.
        Pellun::Platform::Local().Settings = {};
        _journal.push_back("ads ok");
        bool in = BotReachLevel(_d, kProbeSeconds);
        if (!in) {
            _d.Skip(3600);
            in = BotReachLevel(_d, kProbeSeconds);
        }
        // A move is tried only once a level is reached. In the message, "in a level: true" thus
        // means that the bot got in but could not move.
        if (!in || !BotMove(_d)) {
            ++_stuck;
            std::string screens;
            for (const std::string& screen : Driver::OpenScreens()) screens += " " + screen;
            Problem(fmt::format("the bot found no way into a level (in a level: {}, screens:{})", in, screens));
        }
    }

    void Problem(const std::string& what) {
        ++_problems;
        eng::Json line = eng::Json::MakeObject();
        line.Set("event", _event);
        line.Set("problem", what);
        _out << line.Dump() << "\n";
        // The marker lines start with #, which the script runner skips, so they may be saved along
        // with the steps. The whole journal so far is printed for every problem, so later replays
        // contain the earlier ones.
        _out << "# replay: quorrel-drive " << ReplayOptions() << " script FILE, with FILE these lines:\n";
        for (const std::string& step : _journal) _out << step << "\n";
        _out << "# end of replay\n";
    }

    std::string ReplayOptions() const {
        // The advanced flag is not mentioned because the journal already holds the "set" lines and
        // the relaunch that it caused.
        std::string options =
            fmt::format("--seed {} --size {}x{}", _options.seed, eng::Application::Width(), eng::Application::Height());
        if (!_options.start.empty()) options += fmt::format(" --now {}", _options.start);
        return options;
    }

    eng::Vector2 RandomPixel() {
        // The integer range includes both ends, hence the minus one: a width of 540 gives columns
        // 0 to 539.
        return {static_cast<float>(Uniform(0, eng::Application::Width() - 1)),
                static_cast<float>(Uniform(0, eng::Application::Height() - 1))};
    }
    // The argument types pick the overload: two ints draw a whole number with both ends included,
    // two doubles draw a fraction below the upper end. Mixing the types does not compile.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(_random); }

    Driver& _d;
    const MonkeyOptions& _options;
    std::ostream& _out;
    std::mt19937_64 _random;
    std::vector<std::string> _journal;
    int _event = 0;
    int _stuck = 0;
    int _problems = 0;
    int _errorsSeen = 0;
    bool _closed = false;  // the game did not open again
};

}  // namespace

// The journal is copied out after the run whether or not there were problems, and it replaces what
// the caller's vector held.
eng::Json RunMonkey(Driver& driver, const MonkeyOptions& options, std::ostream& out,
                    std::vector<std::string>* journal) {
    Monkey monkey(driver, options, out);
    eng::Json summary = monkey.Run();
    if (journal) *journal = monkey.Journal();
    return summary;
}

}  // namespace quorrel::drive
