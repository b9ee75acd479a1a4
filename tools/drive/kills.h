#pragma once
// The kill harness: the real game, played by the bot in a process of its own, is killed without warning at a
// seeded moment (in a level, on a level's end screens, at home, on a chest, in the shop, in the middle of a
// purchase, during the very first launch), then started again on the same save folder. Each time it checks that
// the game starts, that the save holds exactly what the game had written before the kill (nothing lost, nothing
// half written), and that the level it resumes is won by the bot.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

#include "engine/core/json.h"
#include "tools/drive/driver.h"

namespace quorrel::drive {

struct KillsOptions {
    int count = 200;
    uint64_t seed = 1;
    std::string dataDir;  // the save folders go below it; empty: a fresh folder, removed when every kill passed
    std::string program;  // the quorrel-drive to start; empty: this one
};

// Runs `options.count` kills. Prints a line per kill and per problem, and last the summary {"kills", "phases" (how
// many kills landed in each kind of moment), "won" (levels the bot won), "purchases", "problems"}.
eng::Json RunKills(const KillsOptions& options, std::ostream& out);

// The game's side, in the killed process: plays on the save of `options` as the bot does, now and then going home
// to open a full chest or to buy something in the shop, and reports on `out`, one line each, the kind of moment of
// every frame, the hash of the saved state before and after each write, and each level won or lost. `aim` names the
// kind of moment the kill waits for, which makes trips there likelier. Returns only when the game cannot start.
int RunKillChild(Options options, const std::string& aim, std::ostream& out);

// One number for a whole saved state, keys and values as stored.
uint64_t SavedStateHash(const std::map<std::string, std::string>& values);

}  // namespace quorrel::drive
