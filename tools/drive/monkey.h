#pragma once
// The monkey: a seeded stream of what careless fingers and a restless phone do to the game (taps anywhere,
// double taps, drags, waits, trips to the background, relaunches, the wall clock jumping both ways, ads that
// fail), checking after every event that nothing went wrong. Every so often the bot must still be able to get
// into a level and make a move.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "tools/drive/driver.h"

namespace quorrel::drive {

struct MonkeyOptions {
    int events = 1000;
    uint64_t seed = 1;
    // Start as a returning player well into the game (coins, boosters, a level in the middle of the table)
    // instead of a new one.
    bool advanced = false;
    // The wall clock the game was launched at, as given on the command line; it goes into the replay's options.
    std::string start;
};

// Plays `options.events` events on a launched driver. A problem (an error logged, a negative balance or count, a
// level whose kinds do not add up, no way into a level) prints a line naming it and then the script that plays
// the run again up to that point; a game that does not open again also ends the run. The last line is the summary
// {"events" (played), "stuck", "problems", "errors"}.
// When `journal` is given, it receives the script of the whole run.
eng::Json RunMonkey(Driver& driver, const MonkeyOptions& options, std::ostream& out,
                    std::vector<std::string>* journal = nullptr);

}  // namespace quorrel::drive
