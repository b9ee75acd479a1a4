// The benchmark's two sides: the measuring parent, and the child that it starts for launches, memory and the
// background. Every figure is wall time on this machine; the summary line is what docs/performance.md reports.
#include "tools/drive/bench.h"

#include <fmt/format.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>
#include <thread>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "engine/app/application.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "match/props/prop.h"
#include "tools/drive/bot.h"
#include "tools/drive/child_process.h"

namespace quorrel::drive {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Pellun::Casual::Quorrel::Prop;
using Pellun::Casual::Quorrel::ZandrillController;

// The level row that asks 45 kinds, three toys each.
constexpr int kBigLevel = 183;
// What a screen or level must do without a hitch: its first second.
constexpr int kOpeningFrames = 60;
constexpr int kLowestQuality = 0;
constexpr int kChildSilenceMs = 600000;
// The booster tutorials each stop the level for a booster; the bench plays without them, as the bot does.
constexpr const char* kBoostTutorialKeys[] = {"MagnetTutorialState", "MagnetSecondTutorialState",
                                              "ExtendTimeTutorialState", "HintTutorialState", "FreezeTutorialState"};

double Ms(double seconds) { return std::round(seconds * 1e5) / 100; }

// A value of /proc/self/status in MiB ("VmRSS", "VmHWM").
double StatusMiB(const std::string& key) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(key + ":")) return std::round(std::stod(line.substr(key.size() + 1)) / 1024 * 10) / 10;
    return 0;
}

// CPU seconds a process has used so far, from /proc/PID/stat.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; fields >> field && i <= 15; ++i)
        if (i >= 14) ticks += std::stod(field);  // utime and stime
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int ActiveToys() {
    auto* game = eng::SceneManager::FindObjectOfType<ZandrillController>();
    return game ? static_cast<int>(game->GetNode().GetComponentsInChildren<Prop>().size()) : 0;
}

bool LevelLoading() {
    auto* game = eng::SceneManager::FindObjectOfType<ZandrillController>();
    return game && game->GetNode().ActiveInHierarchy();
}

// What the frames of one stretch of play took.
struct Frames {
    long count = 0;
    double wall = 0, cpu = 0, worst = 0, worstOpening = 0;
    int drawCalls = 0, triangles = 0;
    long opening = -1;                                // frames left of the stretch's first second; -1 before it opens
    double processCpuAtStart = CpuSeconds(getpid());  // every thread's, the GL driver's own included

    void Open() { opening = kOpeningFrames; }
    void Take(const Driver& d) {
        const double seconds = d.LastFrameSeconds();
        if (opening > 0) {
            worstOpening = std::max(worstOpening, seconds);
            --opening;
        }
        ++count;
        wall += seconds;
        cpu += std::max(0.0, seconds - eng::Render::SubmitSeconds());
        worst = std::max(worst, seconds);
        drawCalls = std::max(drawCalls, eng::Render::DrawCalls());
        triangles = std::max(triangles, eng::Render::Triangles());
    }
    double Fps() const { return wall > 0 ? std::round(count / wall * 10) / 10 : 0; }
    eng::Json Line(const char* what) const {
        eng::Json o = eng::Json::MakeObject();
        o.Set("stretch", what);
        o.Set("frames", static_cast<int>(count));
        o.Set("fps", Fps());
        o.Set("frame_ms", Ms(count ? wall / count : 0));
        o.Set("frame_cpu_ms", Ms(count ? cpu / count : 0));
        o.Set("worst_frame_ms", Ms(worst));
        // CPU time of every thread (the software GL's too) per frame: what the frame costs the machine, which
        // depends far less on what else runs than its wall time does.
        o.Set("all_threads_cpu_ms", Ms(count ? (CpuSeconds(getpid()) - processCpuAtStart) / count : 0));
        o.Set("opening_worst_frame_ms", Ms(worstOpening));
        o.Set("draw_calls", drawCalls);
        o.Set("triangles", triangles);
        return o;
    }
};

// Puts the save of a fresh driver in the state of a returning player in the big level, or at home when `home`.
void SetReturningPlayer(bool home) {
    auto values = ReturningPlayerInLevel(kBigLevel);
    if (home) values.insert_or_assign("isAlreadyLoaded", std::string("0"));
    for (const auto& [key, value] : values) Driver::SetSavedValue(key, value);
    for (const char* key : kBoostTutorialKeys) Driver::SetSavedValue(key, "1");
}

// Turns the ball with a finger across its middle; the direction goes round from one turn to the next.
void Spin(Driver& d, int turn) {
    const float w = static_cast<float>(eng::Application::Width());
    const float h = static_cast<float>(eng::Application::Height());
    const float angle = static_cast<float>(turn) * 2.39996f;
    const eng::Vector2 centre{w * 0.5f, h * 0.45f}, step{std::cos(angle) * w * 0.3f, std::sin(angle) * w * 0.3f};
    d.Drag(centre - step, centre + step, 0.3);
}

class Bench {
  public:
    Bench(const Options& options, const BenchOptions& bench, std::ostream& out)
        : _options(options),
          _bench(bench),
          _out(out),
          _program(bench.program.empty() ? ThisProgram() : bench.program) {}

    eng::Json Run() {
        eng::Json summary = eng::Json::MakeObject();
        Options options = _options;
        options.draw = true;
        // The game applies its device tier's settings as scenes load; the bench holds the lowest level for every
        // frame drawn, so it is set again after the frame's work and before its drawing.
        options.endOfFrame = [] { eng::Render::SetQualityLevel(kLowestQuality); };
        options.afterFrame = [this] {
            if (_frames) _frames->Take(*_driver);
        };
        Driver d(options);
        _driver = &d;
        std::string error;
        if (!d.Launch(error)) return Stop(summary, "the game did not start: " + error);
        SetReturningPlayer(false);
        d.Wait(0.2);
        if (!d.Relaunch(error)) return Stop(summary, "the game did not open again: " + error);

        Frames level;
        if (!PlayBigLevel(d, level, summary)) return summary;
        Frames home;
        if (!ShowHome(d, home)) return Stop(summary, "the home screen did not open");
        summary.Set("draw_calls", level.drawCalls);
        summary.Set("triangles", level.triangles);
        summary.Set("fps", level.Fps());
        summary.Set("frame_cpu_ms", Ms(level.count ? level.cpu / level.count : 0));
        summary.Set("frame_ms", Ms(level.count ? level.wall / level.count : 0));
        summary.Set("level_opening_worst_frame_ms", Ms(level.worstOpening));
        summary.Set("home_fps", home.Fps());
        summary.Set("home_draw_calls", home.drawCalls);
        summary.Set("home_triangles", home.triangles);
        summary.Set("home_frame_cpu_ms", Ms(home.count ? home.cpu / home.count : 0));
        summary.Set("home_opening_worst_frame_ms", Ms(home.worstOpening));
        summary.Set("peak_rss_mib", StatusMiB("VmHWM"));
        const int errors = d.Errors();
        _frames = nullptr;
        d.Close();
        _driver = nullptr;

        Launches(summary);
        Memory(summary);
        Background(summary);
        summary.Set("errors", errors + _problems);
        _out << summary.Dump() << std::endl;
        return summary;
    }

  private:
    eng::Json Stop(eng::Json& summary, const std::string& why) {
        summary.Set("stopped", why);
        summary.Set("errors", 1);
        _out << summary.Dump() << std::endl;
        return summary;
    }

    void Problem(const std::string& what) {
        ++_problems;
        eng::Json o = eng::Json::MakeObject();
        o.Set("problem", what);
        _out << o.Dump() << std::endl;
    }

    // Reaches the big level, then turns the ball and taps toys for the level run.
    bool PlayBigLevel(Driver& d, Frames& level, eng::Json& summary) {
        _frames = &level;
        for (const double since = d.Seconds(); !BotIsPlaying();) {
            if (d.Seconds() - since > 60) {
                Stop(summary, "the big level did not begin");
                return false;
            }
            if (level.opening < 0 && LevelLoading()) level.Open();
            if (!BotStep(d)) d.Wait(0.25);
        }
        if (level.opening < 0) level.Open();
        // The toys come into the ball over its first second or so; the run starts once they are all in.
        for (int still = 0, toys = ActiveToys(); still < 30 && level.count < 600; ++still) {
            d.Frame();
            if (ActiveToys() != toys) still = 0, toys = ActiveToys();
        }
        summary.Set("toys", ActiveToys());
        // Only the run counts; the opening's worst frame is kept.
        const double openingWorst = level.worstOpening;
        const long openingLeft = level.opening;
        level = {};
        level.worstOpening = openingWorst;
        level.opening = openingLeft;

        // The bare physics is the time spent inside the library's own step calls over the run: the library alone
        // on the very bodies of the frames measured, as the game turns, pushes and taps them.
        const double libraryAtStart = eng::Physics::LibrarySeconds();
        const long frames = std::lround(_bench.levelSeconds * 60);
        const long start = d.Frames();
        for (int move = 0; d.Frames() - start < frames && BotIsPlaying(); ++move) {
            if (move % 3 == 0)
                Spin(d, move);
            else
                BotMove(d);
        }
        const double bare = eng::Physics::LibrarySeconds() - libraryAtStart;
        summary.Set("bare_physics_ms", Ms(bare / std::max(1L, level.count)));
        _out << level.Line("level").Dump() << std::endl;
        return true;
    }

    // Closes the game and opens it again at home, then stays on the home screen for a while.
    bool ShowHome(Driver& d, Frames& home) {
        _frames = nullptr;
        SetReturningPlayer(true);
        d.Wait(0.2);
        std::string error;
        if (!d.Relaunch(error)) return false;
        _frames = &home;
        for (const double since = d.Seconds(); !Driver::FindActive("StartButton");) {
            if (d.Seconds() - since > 30) return false;
            d.Frame();
        }
        home = {};
        home.Open();
        d.Wait(_bench.homeSeconds);
        _out << home.Line("home").Dump() << std::endl;
        return true;
    }

    // Times real launches of a copy of the tool on a returning player's save: from process start to the first
    // frame shown, and to the level playable.
    void Launches(eng::Json& summary) {
        const fs::path folder = Folder();
        double firstFrame = std::numeric_limits<double>::infinity(), firstLevel = firstFrame;
        for (int i = 0; i < _bench.launches; ++i) {
            const std::string save = (folder / ("launch-" + std::to_string(i))).string();
            {
                Options options = _options;
                options.dataDir = save;
                Driver d(options);
                std::string error;
                if (!d.Launch(error)) return Problem("the launch save cannot be made: " + error);
                SetReturningPlayer(false);
                d.Wait(0.2);
            }
            const auto start = Clock::now();
            ChildProcess child(_program, ChildArgs(save, "launch"), (folder / "launch.log").string());
            if (!child.Started()) return Problem("the game's process cannot be started");
            std::string line;
            bool hung = false;
            double frame = -1, playable = -1;
            while (playable < 0 && child.ReadLine(line, hung, kChildSilenceMs)) {
                const double at = std::chrono::duration<double>(Clock::now() - start).count();
                if (line == "first-frame") frame = at;
                if (line == "first-level") playable = at;
            }
            if (frame < 0 || playable < 0) return Problem("a launch did not reach its level");
            firstFrame = std::min(firstFrame, frame);
            firstLevel = std::min(firstLevel, playable);
            eng::Json o = eng::Json::MakeObject();
            o.Set("launch", i + 1);
            o.Set("first_frame_ms", Ms(frame));
            o.Set("first_level_ms", Ms(playable));
            _out << o.Dump() << std::endl;
        }
        summary.Set("first_frame_ms", Ms(firstFrame));
        summary.Set("first_level_ms", Ms(firstLevel));
    }

    // Memory after 20 levels and after all of them, played by the bot in a process of its own.
    void Memory(eng::Json& summary) {
        const fs::path folder = Folder();
        ChildProcess child(_program, ChildArgs((folder / "memory").string(), "memory"),
                           (folder / "memory.log").string());
        if (!child.Started()) return Problem("the game's process cannot be started");
        std::string line;
        bool hung = false;
        eng::Json last;
        while (child.ReadLine(line, hung, kChildSilenceMs)) {
            eng::Json o;
            try {
                o = eng::Json::Parse(line);
            } catch (const std::exception&) {
                continue;
            }
            if (!o.Contains("rss_mib")) continue;
            _out << line << std::endl;
            summary.Set(fmt::format("rss_{}_levels_mib", o["levels"].AsInt()), o["rss_mib"]);
            last = o;
        }
        if (!last.IsObject() || last["levels"].AsInt() < _bench.memoryLevels)
            Problem("the memory run did not play its levels");
    }

    // The CPU a copy of the game uses while it waits in the background in its real frame loop.
    void Background(eng::Json& summary) {
        const fs::path folder = Folder();
        ChildProcess child(_program, ChildArgs((folder / "background").string(), "background"),
                           (folder / "background.log").string());
        if (!child.Started()) return Problem("the game's process cannot be started");
        std::string line;
        bool hung = false;
        while (line != "background")
            if (!child.ReadLine(line, hung, kChildSilenceMs)) return Problem("the game did not go to the background");
        const double cpu = CpuSeconds(child.Pid());
        const auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(_bench.backgroundSeconds));
        const double used = CpuSeconds(child.Pid()) - cpu;
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        child.Kill();
        summary.Set("background_cpu_share", std::round(used / wall * 10000) / 10000);
    }

    std::vector<std::string> ChildArgs(const std::string& save, const std::string& aim) const {
        return {"--data-dir",
                save,
                "--size",
                fmt::format("{}x{}", _options.width, _options.height),
                "bench-child",
                "--aim",
                aim,
                "--levels",
                std::to_string(_bench.memoryLevels)};
    }

    // The bench's own folder for the saves and logs of its children, removed at the end.
    fs::path Folder() {
        if (_folder.empty()) {
            std::string pattern = (fs::temp_directory_path() / "quorrel-bench-XXXXXX").string();
            if (mkdtemp(pattern.data())) _folder = pattern;
        }
        return _folder;
    }

  public:
    ~Bench() {
        std::error_code ec;
        if (!_folder.empty()) fs::remove_all(_folder, ec);
    }

  private:
    Options _options;
    BenchOptions _bench;
    std::ostream& _out;
    std::string _program;
    Driver* _driver = nullptr;
    Frames* _frames = nullptr;
    fs::path _folder;
    int _problems = 0;
};

// Frames no quicker than a display shows them, so that what waits on the clock waits as long as it would.
class RealPace {
  public:
    void operator()(const Driver& d) const {
        const auto due = _start + std::chrono::duration<double>(static_cast<double>(d.Frames()) / 60);
        std::this_thread::sleep_until(due);
    }

  private:
    Clock::time_point _start = Clock::now();
};

int ChildLaunch(Options options, std::ostream& out) {
    options.draw = true;
    Driver* driver = nullptr;
    RealPace pace;
    options.afterFrame = [&] { pace(*driver); };
    Driver d(options);
    driver = &d;
    std::string error;
    if (!d.Launch(error)) return 1;
    d.Frame();
    out << "first-frame" << std::endl;
    for (long patience = 0; !BotIsPlaying(); ++patience) {
        if (patience > 60 * 60) return 1;
        d.Frame();
        if (patience % 15 == 14) BotStep(d);
    }
    out << "first-level" << std::endl;
    d.Close();
    return d.Errors() == 0 ? 0 : 1;
}

// Closes the game and opens it again at the home screen, in the same process.
bool ReopenAtHome(Driver& d) {
    Driver::SetSavedValue("isAlreadyLoaded", "0");
    d.Wait(0.2);
    std::string error;
    if (!d.Relaunch(error)) return false;
    for (const double since = d.Seconds(); !Driver::FindActive("StartButton"); d.Frame())
        if (d.Seconds() - since > 30) return false;
    d.Wait(1);
    return true;
}

int ChildMemory(Options options, int levels, std::ostream& out) {
    Driver d(options);
    std::string error;
    if (!d.Launch(error)) return 1;
    std::ostringstream lines;
    int played = 0;
    for (const int until : {std::min(20, levels), levels}) {
        if (until <= played) continue;
        eng::Json summary = RunBot(d, until - played, lines);
        played += summary["levels"].AsInt();
        // Memory is compared at the same place each time: the home screen of the game opened again, in the same
        // process, so that whatever the levels left behind is still there. A level in play holds what its own size
        // asks, and the next level after 100 has twice the kinds of the one after 20.
        if (!ReopenAtHome(d)) break;
        eng::Json o = eng::Json::MakeObject();
        o.Set("levels", played);
        o.Set("rss_mib", StatusMiB("VmRSS"));
        o.Set("errors", summary["errors"]);
        out << o.Dump() << std::endl;
        if (summary["levels"].AsInt() < until - played) break;
    }
    d.Close();
    return 0;
}

int ChildBackground(Options options, std::ostream& out) {
    Driver d(options);
    std::string error;
    if (!d.Launch(error)) return 1;
    d.Wait(2);
    d.Background();
    out << "background" << std::endl;
    // The real frame loop, as the game runs it; the parent ends this process.
    eng::Application::Run();
    return 0;
}

}  // namespace

eng::Json RunBench(const Options& options, const BenchOptions& bench, std::ostream& out) {
    return Bench(options, bench, out).Run();
}

int RunBenchChild(Options options, const std::string& aim, int levels, std::ostream& out) {
    if (aim == "launch") return ChildLaunch(std::move(options), out);
    if (aim == "memory") return ChildMemory(std::move(options), levels, out);
    if (aim == "background") return ChildBackground(std::move(options), out);
    return 2;
}

}  // namespace quorrel::drive
