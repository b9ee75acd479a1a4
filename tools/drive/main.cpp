// quorrel-drive: plays the game offscreen on a virtual clock, for tests and for looking at it.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/boot.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "tools/drive/bench.h"
#include "tools/drive/bot.h"
#include "tools/drive/content_check.h"
#include "tools/drive/driver.h"
#include "tools/drive/gallery.h"
#include "tools/drive/kills.h"
#include "tools/drive/monkey.h"
#include "tools/drive/script.h"

namespace {
// A failure before the script runs is still one JSON line; the message may hold quotes or backslashes (paths).
int Fail(const std::string& message) {
    // The line uses the same "errors" key that the run summaries carry, so a caller that reads
    // "errors" from standard output handles a failed launch and a failed run alike.
    eng::Json o = eng::Json::MakeObject();
    o.Set("errors", 1);
    o.Set("message", message);
    std::cout << o.Dump() << std::endl;
    return 1;
}
}  // namespace

// Options are parsed first, then --size and --now are turned into values, and then the chosen
// subcommand runs. check-content, kills, bench and the two child modes return on their own;
// script, gallery, monkey and bot share the driver launched further down. The exit code is 2 for a
// malformed --size or --now, and otherwise 0 for a clean result and 1 for a run with errors or
// problems, except that the child modes hand back their own code.
int main(int argc, char** argv) {
    quorrel::drive::Options options;
    std::string now, size;
    CLI::App cli("Plays Quorrel offscreen on a virtual clock; never touches your own save unless given --data-dir.",
                 "quorrel-drive");
    cli.add_option("--data-dir", options.dataDir, "Save folder to play on (default: a fresh one, removed afterwards)");
    cli.add_option("--seed", options.seed, "Seed of the game's randomness");
    cli.add_option("--now", now, "Wall clock at start, such as 2027-03-10T09:00:00 (UTC)");
    cli.add_option("--size", size, "Screen size in pixels, such as 540x960");
    cli.add_option("--scene", options.scene, "Play one game type by itself, without the menus")
        ->check(CLI::IsMember({"Zandrill", "TestGame"}));
    cli.add_flag("--debug", options.debug, "Switch the developer tools on (the hidden debug buttons)");
    // Exactly one subcommand must be given, so one of the branches below applies. The options
    // above belong to the program and not to a subcommand, so they go before its name, as in
    // "--seed 7 monkey --events 500".
    cli.require_subcommand(1);

    std::string scriptFile;
    auto* script = cli.add_subcommand(
        "script",
        "Run a script: wait, tap, drag, shot, texts, screens, get, set, skip, background, foreground, relaunch, "
        "ads");
    script->add_option("file", scriptFile, "Script file, or - for standard input")->required();

    std::string galleryFolder;
    auto* gallery = cli.add_subcommand("gallery", "Write a picture of every screen to DIR/<screen>.png");
    gallery->add_option("dir", galleryFolder, "Folder for the pictures")->required();

    int botLevels = 1;
    auto* bot = cli.add_subcommand("bot", "Play levels as a person could: tap visible toys, turn the ball");
    bot->add_option("--levels", botLevels, "How many levels to play")->check(CLI::Range(1, 1000));

    quorrel::drive::MonkeyOptions monkeyOptions;
    auto* monkey = cli.add_subcommand(
        "monkey", "Random taps, drags, waits, trips, relaunches, clock jumps and failing ads, checked after each one");
    monkey->add_option("--events", monkeyOptions.events, "How many events")->check(CLI::Range(1, 10000000));
    monkey->add_flag("--advanced", monkeyOptions.advanced, "Start from a returning player's save well into the game");

    quorrel::drive::KillsOptions killsOptions;
    auto* kills = cli.add_subcommand(
        "kills",
        "Kill the game at random moments of play and check after each that it starts, lost nothing saved and "
        "wins the level it resumes");
    kills->add_option("--count", killsOptions.count, "How many kills")->check(CLI::Range(1, 100000));
    // The game's side of a kill, started by `kills` itself.
    auto* killChild = cli.add_subcommand("kill-child", "")->group("");
    // An empty group name keeps a subcommand out of the help text while it can still be called.
    std::string killAim;
    killChild->add_option("--aim", killAim);

    quorrel::drive::BenchOptions benchOptions;
    auto* bench = cli.add_subcommand(
        "bench",
        "Measure the game at its lowest quality: a level of 135 toys turned and tapped, the home screen, real "
        "launches, memory over many levels and the CPU used in the background; the last line sums it up");
    bench->add_option("--level-seconds", benchOptions.levelSeconds, "Seconds of play in the big level")
        ->check(CLI::Range(1.0, 600.0));
    bench->add_option("--launches", benchOptions.launches, "Real launches timed")->check(CLI::Range(1, 20));
    bench->add_option("--levels", benchOptions.memoryLevels, "Levels played for the memory figures")
        ->check(CLI::Range(1, 1000));
    bench->add_option("--background-seconds", benchOptions.backgroundSeconds, "Seconds watched in the background")
        ->check(CLI::Range(0.5, 600.0));
    // The measured side of a bench run, started by `bench` itself.
    auto* benchChild = cli.add_subcommand("bench-child", "")->group("");
    std::string benchAim;
    int benchLevels = 100;
    benchChild->add_option("--aim", benchAim);
    benchChild->add_option("--levels", benchLevels);

    std::string contentFolder;
    auto* checkContent = cli.add_subcommand(
        "check-content", "Check every asset, template, reference and table the game ships; one line per problem");
    checkContent->add_option("--content", contentFolder, "Content folder to check (default: the one beside the game)");

    // The macro returns from main by itself on a bad command line and also after --help. The
    // variables bound above hold the user's values only from here on.
    CLI11_PARSE(cli, argc, argv);
    // Without --size, the width and height that Options starts with stay in force.
    if (!size.empty() && !quorrel::ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "quorrel-drive: --size takes a size such as 540x960, not '%s'.\n", size.c_str());
        return 2;
    }
    if (!now.empty()) {
        auto parsed = eng::DateTime::ParseIso(now);
        if (!parsed) {
            std::fprintf(stderr, "quorrel-drive: --now takes a time such as 2027-03-10T09:00:00, not '%s'.\n",
                         now.c_str());
            return 2;
        }
        // Only the kind is replaced and the ticks are kept, so 09:00 as typed means 09:00 UTC and
        // does not depend on the time zone of the machine.
        options.now = eng::DateTime(parsed->Ticks(), eng::DateKind::Utc);
    }
    // This applies to the modes below; check-content raises the level once more for itself.
    eng::log::SetConsoleLevel(eng::LogLevel::Warning);
    if (*monkey) {
        // A run must play the same again from its replay, so its wall clock starts at a given moment.
        if (now.empty()) {
            // The text is filled in as well as the parsed time, because it is copied into the
            // monkey's options below and printed as --now in the replay's command.
            now = "2027-03-10T09:00:00";
            options.now = eng::DateTime(eng::DateTime::ParseIso(now)->Ticks(), eng::DateKind::Utc);
        }
        // The monkey has no seed option of its own: one --seed drives both the game and the stream
        // of events, so a single number names the run.
        monkeyOptions.seed = options.seed;
        monkeyOptions.start = now;
    }

    if (*checkContent) {
        options.contentDir = contentFolder;
        // Only the check's own lines speak: a loader's log line would repeat what a line already says.
        eng::log::SetConsoleLevel(eng::LogLevel::Error);
        eng::Json summary = quorrel::drive::RunContentCheck(options, std::cout);
        eng::Application::Exit();
        return summary["errors"].AsInt() == 0 ? 0 : 1;
    }

    if (*kills) {
        killsOptions.seed = options.seed;
        killsOptions.dataDir = options.dataDir;
        // No driver is launched here, since the games that get killed run in processes of their
        // own. Success is judged by "problems", the key of this summary, and not by "errors" as in
        // the other modes.
        return quorrel::drive::RunKills(killsOptions, std::cout)["problems"].AsInt() == 0 ? 0 : 1;
    }
    // This call comes back only when the game could not start; otherwise the process ends by being
    // killed.
    if (*killChild) return quorrel::drive::RunKillChild(options, killAim, std::cout);
    if (*bench) {
        const eng::Json summary = quorrel::drive::RunBench(options, benchOptions, std::cout);
        eng::Application::Exit();
        return summary["errors"].AsInt() == 0 ? 0 : 1;
    }
    // The child returns a ready exit code instead of a summary, so there is nothing to judge here.
    if (*benchChild) {
        const int code = quorrel::drive::RunBenchChild(options, benchAim, benchLevels, std::cout);
        eng::Application::Exit();
        return code;
    }

    // The remaining four modes play on this one launched game. It is built only now because the
    // modes above must return before a game is launched here.
    quorrel::drive::Driver driver(options);
    std::string error;
    if (!driver.Launch(error)) return Fail(error);
    eng::Json summary;
    if (*script) {
        if (scriptFile == "-") {
            summary = quorrel::drive::RunScript(driver, std::cin, std::cout);
        } else {
            // The file is opened after the launch, so a wrong path is reported as the one JSON
            // line of Fail and gives exit code 1, not 2.
            std::ifstream in(scriptFile);
            if (!in) return Fail("cannot read " + scriptFile);
            summary = quorrel::drive::RunScript(driver, in, std::cout);
        }
    } else if (*gallery) {
        summary = quorrel::drive::RunGallery(driver, galleryFolder, std::cout);
    } else if (*monkey) {
        summary = quorrel::drive::RunMonkey(driver, monkeyOptions, std::cout);
    } else if (*bot) {
        summary = quorrel::drive::RunBot(driver, botLevels, std::cout);
    }
    // The summary was filled in before this point, so what happens while closing no longer changes
    // the exit code. The driver is closed before the application is shut down.
    driver.Close();
    eng::Application::Exit();
    // The monkey's problems (a negative count, kinds that do not add up, no way into a level) fail it too.
    const bool problems = summary.Contains("problems") && summary["problems"].AsInt() > 0;
    // The condition reads as (no errors and no problems) ? 0 : 1. A monkey run with 0 errors and 2
    // problems therefore gives 1, while a summary without a "problems" key is judged by its errors
    // alone.
    return summary["errors"].AsInt() == 0 && !problems ? 0 : 1;
}
