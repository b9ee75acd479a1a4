// The harness's side: starts the game as a child process, kills it at a planned moment, and checks the save it
// left behind before starting it again. Process control is this desktop tool's own business; the game never
// starts or kills a process.
#include "tools/drive/kills.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "engine/prefs/prefs_store.h"
#include "kit/data/database_manager.h"
#include "platform/store/local_store.h"
#include "tools/drive/child_process.h"

namespace quorrel::drive {

namespace {

namespace fs = std::filesystem;
using PellunKit::Database::DatabaseManager;

// The kinds of moment a kill is aimed at, how often, and how many frames into that kind of moment it may land.
struct Aim {
    const char* phase;  // as the child names its frames; "first-launch" counts every frame of a new save's first run
    int weight;
    long frames;
};
constexpr std::array kAims = {
    Aim{"level", 30, 3600}, Aim{"level-end", 15, 420}, Aim{"home", 5, 240},          Aim{"chest", 10, 420},
    Aim{"shop", 10, 300},   Aim{"purchase", 20, 120},  Aim{"first-launch", 10, 900},
};
// A kill whose moment does not come within this many frames lands where the game then is.
constexpr long kReachFrames = 9000;
// The resumed level must be won within this many frames (the bot's own limit for a level, and a retry).
constexpr long kWinFrames = 2 * 20 * 60 * 60;
// A child that says nothing for this long has hung.
constexpr int kSilenceMs = 120000;
constexpr const char* kStart = "2027-03-10T09:00:00";
// The saved values a kill line shows, so that a reader sees the game move on.
constexpr std::array kShown = {"CurrentLevel", "Cash", "Stars", "OwedCash"};

struct Plan {
    const Aim* aim;
    long frames;
    int delayMicros;  // after the moment is seen, so that the kill falls anywhere inside a frame, mid-write too
};

// One run of the child: what it said about its saves and its moments.
struct RunResult {
    std::set<uint64_t> accepted;  // the states the save may hold after the kill
    bool writing = false;         // a write was announced and not yet confirmed
    uint64_t pending = 0;
    long frames = 0;
    bool restored = false;
    bool won = false;
    bool reached = false;
    std::string ended;  // the game stopped by itself, hung or logged an error: what happened
    int purchases = 0;
    int wins = 0;
};

std::string ProgramPath(const KillsOptions& options) {
    return options.program.empty() ? ThisProgram() : options.program;
}

std::string Tail(const std::string& file) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    return text.size() > 1500 ? text.substr(text.size() - 1500) : text;
}

class Harness {
  public:
    Harness(const KillsOptions& options, std::ostream& out)
        : _options(options), _out(out), _random(options.seed * 104729 + 11), _program(ProgramPath(options)) {}

    eng::Json Run() {
        if (!MakeRoot()) return Summary();
        const std::string main = (fs::path(_root) / "main").string();
        bool mainFresh = true;
        for (_kill = 1; _kill <= _options.count && _problems == 0; ++_kill) {
            const Plan plan = MakePlan();
            if (std::string_view(plan.aim->phase) == "first-launch") {
                // A new player's save: killed during the very first launch, then it must start and win.
                const std::string first = (fs::path(_root) / "first-launch").string();
                std::error_code ec;
                fs::remove_all(first, ec);
                fs::create_directories(first, ec);
                _lastState.erase(first);
                if (!KillOnce(first, plan, false)) break;
                Verify(first, {nullptr, 0, plan.delayMicros});
            } else {
                if (!KillOnce(main, plan, !mainFresh)) break;
                mainFresh = false;
            }
        }
        // The last kill is checked as every other: the game starts on it and wins the level it resumes.
        if (_problems == 0 && !mainFresh) Verify(main, {nullptr, 0, 0});
        eng::Json summary = Summary();
        if (_problems == 0 && _ownsRoot) {
            std::error_code ec;
            fs::remove_all(_root, ec);
        }
        return summary;
    }

  private:
    bool MakeRoot() {
        _root = _options.dataDir;
        if (_root.empty()) {
            std::string pattern = (fs::temp_directory_path() / "quorrel-kills-XXXXXX").string();
            if (!mkdtemp(pattern.data())) return Problem("a folder for the saves cannot be made");
            _root = pattern;
            _ownsRoot = true;
        }
        std::error_code ec;
        fs::create_directories(_root, ec);
        _startState = SavedStateHash({});
        return true;
    }

    Plan MakePlan() {
        int total = 0;
        for (const Aim& a : kAims) total += a.weight;
        int roll = std::uniform_int_distribution<int>(0, total - 1)(_random);
        const Aim* aim = &kAims[0];
        for (const Aim& a : kAims) {
            if (roll < a.weight) {
                aim = &a;
                break;
            }
            roll -= a.weight;
        }
        return {aim, std::uniform_int_distribution<long>(1, aim->frames)(_random),
                std::uniform_int_distribution<int>(0, 4000)(_random)};
    }

    // A run on the save checked only for starting and winning: killed right after its win.
    void Verify(const std::string& folder, const Plan& plan) { KillOnce(folder, plan, true); }

    // Starts the game on `folder`, kills it as planned (a plan without aim: right after the resumed level is won),
    // and checks what it left. False when something went wrong.
    bool KillOnce(const std::string& folder, const Plan& plan, bool mustWin) {
        const std::string log = (fs::path(folder) / "game-output.log").string();
        std::error_code ec;
        fs::remove(log, ec);
        const uint64_t childSeed = _options.seed * 1000 + static_cast<uint64_t>(_kill);
        const std::string now = eng::DateTime(eng::DateTime::ParseIso(kStart)->Ticks(), eng::DateKind::Utc)
                                    .AddSeconds(std::floor(_seconds))
                                    .ToIso();
        ChildProcess child(_program,
                           {"--data-dir", folder, "--seed", std::to_string(childSeed), "--now", now, "kill-child",
                            "--aim", plan.aim ? plan.aim->phase : ""},
                           log);
        if (!child.Started()) return Problem("the game's process cannot be started");
        RunResult run;
        run.accepted.insert(_lastState.contains(folder) ? _lastState[folder] : _startState);
        const bool killed = Watch(child, plan, mustWin, run);
        child.Kill();
        _seconds += static_cast<double>(run.frames) / 60 + 30;
        _won += run.wins;
        _purchases += run.purchases;
        if (!killed) return Problem(run.ended + "\n" + Tail(log), folder);
        if (run.restored) return Problem("the game found its save damaged when it started", folder);
        const std::string phase =
            plan.aim ? (run.reached ? plan.aim->phase : fmt::format("missed {}", plan.aim->phase)) : "after-win";
        ++_phases[phase];
        if (!CheckSave(folder, run, phase)) return false;
        ++_passed;
        return true;
    }

    // Reads the child until the planned moment; false (with `run.ended`) when it stopped, hung or failed first.
    bool Watch(ChildProcess& child, const Plan& plan, bool mustWin, RunResult& run) {
        const bool firstLaunch = plan.aim && std::string_view(plan.aim->phase) == "first-launch";
        long since = 0;  // frames since the kill's moment may come
        long inAim = 0;  // of which in the kind of moment aimed at
        std::string line, phase;
        for (bool hung = false;;) {
            if (!child.ReadLine(line, hung, kSilenceMs)) {
                run.ended = hung ? "the game hung" : "the game stopped by itself";
                return false;
            }
            if (!Take(line, run, phase)) continue;
            if (!run.ended.empty()) return false;
            if (mustWin && !run.won) {
                if (run.frames > kWinFrames) {
                    run.ended = "the level it resumed was not won";
                    return false;
                }
                continue;
            }
            ++since;
            const bool due = !plan.aim || (firstLaunch && since >= plan.frames) ||
                             (phase == plan.aim->phase && ++inAim >= plan.frames) || since > kReachFrames;
            if (!due) continue;
            run.reached = plan.aim && since <= kReachFrames;
            std::this_thread::sleep_for(std::chrono::microseconds(plan.delayMicros));
            child.Kill();
            // What it wrote up to its death is still in the pipe: the frames it played past the moment seen, and
            // the writes they made.
            while (child.ReadLine(line, hung, kSilenceMs)) Take(line, run, phase);
            return run.ended.empty();
        }
    }

    // Takes one line of the child's report; true for a frame's line (`phase` then names its moment), and for a
    // line that ends the run (`run.ended` then says why).
    static bool Take(const std::string& line, RunResult& run, std::string& phase) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "pending") {
            if (run.writing) run.accepted = {run.pending};  // a new write began, so the one before it is done
            words >> run.pending;
            run.writing = true;
            run.accepted.insert(run.pending);
        } else if (word == "saved") {
            uint64_t hash = 0;
            words >> hash;
            run.accepted = {hash};
            run.writing = false;
        } else if (word == "start") {
            int restored = 0;
            words >> restored;
            run.restored = restored != 0;
        } else if (word == "won") {
            ++run.wins;
            run.won = true;
        } else if (word == "bought") {
            ++run.purchases;
        } else if (word == "errors") {
            run.ended = "the game logged an error";
            return true;
        } else if (word == "cannot-start") {
            run.ended = "the game did not start:" + line.substr(word.size());
            return true;
        } else if (word == "frame") {
            ++run.frames;
            words >> phase;
            return true;
        }
        return false;
    }

    // The save after the kill opens whole, and holds one of the states the game had written or was writing.
    bool CheckSave(const std::string& folder, const RunResult& run, const std::string& phase) {
        const fs::path copy = fs::path(_root) / "checked";
        std::error_code ec;
        fs::remove_all(copy, ec);
        fs::create_directories(copy, ec);
        for (const char* name : {"prefs.db", "prefs.db-wal"})
            if (fs::exists(fs::path(folder) / name, ec)) fs::copy_file(fs::path(folder) / name, copy / name, ec);
        eng::PrefsStore store;
        std::string error;
        if (!store.Open((copy / "prefs.db").string(), error)) return Problem("the save cannot be opened: " + error);
        if (store.WasRestored()) return Problem("the kill left the save damaged", folder);
        const uint64_t state = SavedStateHash(store.Values());
        eng::Json line = eng::Json::MakeObject();
        line.Set("kill", _kill);
        line.Set("at", phase);
        line.Set("frames", run.frames);
        for (const char* key : kShown)
            if (const std::string* v = store.Find(DatabaseManager::Encrypt(key)))
                line.Set(key, DatabaseManager::Encrypt(*v));
        // The store's ledger is kept below the game's scrambling.
        if (const std::string* ledger = store.Find(Pellun::Platform::LocalStore::kLedgerKey))
            line.Set("ledger", *ledger);
        _out << line.Dump() << std::endl;
        if (!run.accepted.contains(state))
            return Problem(fmt::format("the save holds neither the last state written nor the one being written ({} "
                                       "not among {})",
                                       state, fmt::join(run.accepted, ", ")),
                           folder);
        _lastState[folder] = state;
        return true;
    }

    bool Problem(const std::string& what, const std::string& folder = "") {
        ++_problems;
        eng::Json line = eng::Json::MakeObject();
        line.Set("kill", _kill);
        line.Set("problem", what);
        if (!folder.empty()) line.Set("save", folder);  // kept for a look: `quorrel-drive --data-dir SAVE bot`
        _out << line.Dump() << std::endl;
        return false;
    }

    eng::Json Summary() {
        eng::Json phases = eng::Json::MakeObject();
        for (const auto& [phase, n] : _phases) phases.Set(phase, n);
        eng::Json summary = eng::Json::MakeObject();
        summary.Set("kills", _passed);
        summary.Set("phases", phases);
        summary.Set("won", _won);
        summary.Set("purchases", _purchases);
        summary.Set("problems", _problems);
        // Every drive command ends on "errors"; here an error the game logged already ends its run as a problem.
        summary.Set("errors", _problems);
        _out << summary.Dump() << std::endl;
        return summary;
    }

    const KillsOptions& _options;
    std::ostream& _out;
    std::mt19937_64 _random;
    std::string _program;
    std::string _root;
    bool _ownsRoot = false;
    uint64_t _startState = 0;
    std::map<std::string, uint64_t> _lastState;  // by folder
    std::map<std::string, int> _phases;
    double _seconds = 0;  // the game's wall clock moves on by what was played, and a while between runs
    int _kill = 0;
    int _passed = 0;  // kills whose save checked out, the runs after a win included
    int _won = 0;
    int _purchases = 0;
    int _problems = 0;
};

}  // namespace

eng::Json RunKills(const KillsOptions& options, std::ostream& out) { return Harness(options, out).Run(); }

}  // namespace quorrel::drive
