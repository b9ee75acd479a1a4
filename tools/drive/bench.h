#pragma once
// The benchmark: the real game at 540x960 with the real renderer, in a level of 135 toys being turned and tapped
// and on the home screen, at the lowest quality level; real launches, memory over many levels and the CPU used in
// the background, each in a process of its own.
#include <iosfwd>
#include <string>

#include "engine/core/json.h"
#include "tools/drive/driver.h"

namespace quorrel::drive {

struct BenchOptions {
    double levelSeconds = 20;      // of turning and tapping in the big level
    double homeSeconds = 3;        // on the home screen
    int launches = 3;              // real launches timed; the quickest counts
    int memoryLevels = 100;        // played by the bot in the memory run; memory is also read after 20
    double backgroundSeconds = 5;  // wall seconds watched in the background
    std::string program;           // the quorrel-drive to start; empty: this one
};

// Runs every measurement, prints a line for each, and last the summary {"draw_calls", "triangles" (the worst
// frame of the level run), "fps" (frames drawn and finished per wall second in the level run), "frame_cpu_ms"
// (the game's own work in a frame of it, GL's left out), "bare_physics_ms" (the time spent inside the physics
// library's own steps of the level's bodies, per frame of the same run), "first_frame_ms", "first_level_ms" (from
// process start), "peak_rss_mib", and more: the toys, the worst frames after a screen opens, the home screen's figures,
// memory after 20 and after all levels, the background's CPU share, "errors"}.
eng::Json RunBench(const Options& options, const BenchOptions& bench, std::ostream& out);

// The measured side of a bench run in a process of its own: `aim` is "launch" (reports the first frame and the
// first level playable), "memory" (plays `levels` levels and reports memory after 20 and after all of them) or
// "background" (goes to the background in the real frame loop and says so).
int RunBenchChild(Options options, const std::string& aim, int levels, std::ostream& out);

}  // namespace quorrel::drive
